/*
 * Moves through a script by index and turns the current step into the set of options a player may
 * choose. Every move ends in `SkipDataSteps`, so between calls the index rests on a playable step
 * or at the script's end. `Start` must run first, since until then the runner holds an empty
 * script and counts as completed. Option filtering asks the `TutorialWorld` for ids and tokens
 * afresh on each call and stores nothing.
 */
#include "tutorials/runner/Tutorial.h"

#include "library/GameOptions.h"
#include "tutorials/runner/TutorialWorld.h"

#include <algorithm>
#include <vector>

namespace kestrovan {
namespace {

/// The filter reads no more of a token list than this, however many records the library gives.
constexpr std::size_t k_maxTokenRecords = 16;

// The step's optional data for the cells of a country.
constexpr std::uint32_t k_faceDownCells = 1;
constexpr std::uint32_t k_cellsNotFaceDown = 2;

// Filter values other than 1 and 2, including 0, let every token through.
bool PassesFaceDownFilter(const GameData::TokenData& token, std::uint32_t filter) {
    switch (filter) {
    case k_faceDownCells: return token.token_facedown != 0;
    case k_cellsNotFaceDown: return token.token_facedown != 1;
    default: return true;
    }
}

// The limit applies before `keep`, so a match in the 17th record is not found. Ids stay in list
// order.
std::vector<std::uint16_t> CollectTokens(const TutorialWorld& world, TokenList list, auto&& keep) {
    const std::vector<GameData::TokenData> tokens = world.GetTokenList(list);
    std::vector<std::uint16_t> ids;
    for (const GameData::TokenData& token : std::span(tokens).first(std::min(tokens.size(), k_maxTokenRecords))) {
        if (keep(token))
            ids.push_back(static_cast<std::uint16_t>(token.token_instance_id));
    }
    return ids;
}

/// Token and country ids fit in 16 bits, and the records hold them as signed 16-bit numbers.
bool IsSameInstance(std::int16_t recorded, std::int32_t id) {
    // Both sides are cut to unsigned 16 bits because an id of 40000 is recorded as -25536;
    // compared directly, the two would differ.
    return static_cast<std::uint16_t>(recorded) == static_cast<std::uint16_t>(id);
}

} // namespace

// Scripts refer to these rows by position, so reordering them moves the panels of existing steps.
const std::array<TutorialPanelLayout, Tutorial::k_panelLayoutCount> Tutorial::m_TutorialPanelLayouts{{
    {0, 1, 0, 1, 204, -180, 400, 280},
    {0.5f, 0.5f, 0.5f, 0.5f, 0, 32, 600, 480},
    {0, 0.5f, 0, 0.5f, 360, 32, 600, 480},
    {1, 0.5f, 1, 0.5f, -360, 32, 600, 480},
    {1, 0.5f, 1, 0.5f, -164, 90, 320, 180},
    {0, 0.5f, 0, 0.5f, 164, -90, 320, 240},
    {0.5f, 0.5f, 0.5f, 0.5f, 0, 32, 600, 640},
    {0, 0.5f, 0, 0.5f, 360, 32, 600, 640},
    {1, 0.5f, 1, 0.5f, -360, 32, 600, 640},
    {0.5f, 0.5f, 0.5f, 0.5f, 0, 32, 680, 840},
    {0, 0.5f, 0, 0.5f, 340, 32, 640, 840},
    {1, 0.5f, 1, 0.5f, -340, 32, 640, 840},
    {0.5f, 0, 0.5f, 0, 0, 292, 948, 512},
}};

// Copies the span and not the steps, so choosing another script later does not disturb this run,
// but the step table must outlive it.
void Tutorial::Start() {
    m_TutorialSteps = s_CurrentTutorialSteps;
    m_CurrentStep = 0;
    SkipDataSteps();
}

void Tutorial::Advance() {
    if (IsCompleted())
        return;
    ++m_CurrentStep;
    SkipDataSteps();
}

// With a data step at index 1, backing up from 2 lands on 1 and skips forward to 2 again. At index
// 0 it stays put.
void Tutorial::Backup() {
    if (IsCompleted())
        return;
    if (m_CurrentStep > 0)
        --m_CurrentStep;
    SkipDataSteps();
}

void Tutorial::SkipDataSteps() {
    // The completion test must come first, as it guards the index; a script that ends in data
    // steps thus runs to completion.
    while (!IsCompleted() && m_TutorialSteps[static_cast<std::size_t>(m_CurrentStep)].IsDataOnly())
        ++m_CurrentStep;
}

const TutorialStep* Tutorial::GetCurrentStep() const {
    return IsCompleted() ? nullptr : &m_TutorialSteps[static_cast<std::size_t>(m_CurrentStep)];
}

const TutorialPanelLayout* Tutorial::GetTutorialPanelLayout() const {
    const TutorialStep* step = GetCurrentStep();
    if (!step || step->m_TutorialPanelLayoutIndex < 0 || step->m_TutorialPanelLayoutIndex >= k_panelLayoutCount)
        return nullptr;
    return &m_TutorialPanelLayouts[static_cast<std::size_t>(step->m_TutorialPanelLayoutIndex)];
}

// For the three token lists, several options may stay visible, one for each token that passes;
// otherwise a single id does.
void Tutorial::UpdateGameOptions(GameOptions& options, const TutorialWorld& world) const {
    const TutorialStep* step = GetCurrentStep();
    if (!step) {
        options.UnhideAllOptions();
        return;
    }
    if (step->m_StepType != TutorialStepType::UserAction) {
        options.HideAllOptions();
        return;
    }
    const auto hint = static_cast<SelectionHint>(step->m_SelectionHint);
    // The step's own type field holds a token list number in these cases, so the country type, 2,
    // is given explicitly.
    const auto countryID = [&] { return world.GetInstanceID(2, step->m_SelectionInstanceName); };
    std::vector<std::uint16_t> ids;
    switch (static_cast<TokenList>(step->m_SelectionInstanceType)) {
    case TokenList::CellsWithCountries: {
        const std::int32_t country = countryID();
        ids = CollectTokens(world, TokenList::CellsWithCountries, [&](const GameData::TokenData& token) {
            return IsSameInstance(token.assigned_country_instance_id, country) &&
                   PassesFaceDownFilter(token, step->m_SelectionOptionalData);
        });
        break;
    }
    case TokenList::AvailablePlots:
        ids = CollectTokens(world, TokenList::AvailablePlots, [&](const GameData::TokenData& token) {
            // Only plots not yet assigned to a country qualify. Widening both sides to 64 bits
            // keeps a negative subtype from equalling a large unsigned value.
            return token.assigned_country_instance_id == 0 && token.token_type == TokenType::Plot &&
                   std::int64_t{token.token_subtype} == std::int64_t{step->m_SelectionOptionalData};
        });
        break;
    case TokenList::TroopsWithPlaces: {
        const std::int32_t place = countryID();
        ids = CollectTokens(world, TokenList::TroopsWithPlaces, [&](const GameData::TokenData& token) {
            return IsSameInstance(token.assigned_country_instance_id, place);
        });
        break;
    }
    // Other values are ordinary instance types, which `GetSelectionID` resolves.
    default: options.HideAllOtherOptions(hint, step->GetSelectionID(world)); return;
    }
    options.HideAllOtherOptions(hint, ids);
}

} // namespace kestrovan

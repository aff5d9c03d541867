/*
 * Keeps a copy of the list of choices that the library sends through a listener, answers questions
 * about it, and sends a choice back as a position in it. Choosing by hint or instance builds a
 * Filter, which FindPosition turns into a position for Select, where the checks and the library
 * call are. Hiding an option sets a flag in the copy and removes nothing, so positions keep their
 * meaning for the library. Initialize registers the listener, and Update lets a caller poll for
 * changes.
 */
#include "library/GameOptions.h"

#include "engine/core/Engine.h"
#include "library/KestrovanLib.h"
#include "library/TutorialDriver.h"

#include <algorithm>
#include <utility>

namespace kestrovan {
namespace {

using InstanceIDs = std::span<const std::uint16_t>;

// The result points at the argument itself, so it is good only while that variable lives. The
// callers pass their own parameter, which outlasts the search.
InstanceIDs Only(const std::uint16_t& instanceID) {
    return {&instanceID, 1};
}

} // namespace

/// Picks options by hint and by instance. A condition that is left out holds for every option.
struct GameOptions::Filter {
    std::optional<SelectionHint> hint;
    // Absent and empty differ: without a list every instance passes, while an empty list matches
    // none.
    std::optional<InstanceIDs> instanceIDs;

    bool operator()(const GameOption& option) const {
        return (!hint || option.selectionHint == *hint) &&
               (!instanceIDs || std::ranges::find(*instanceIDs, option.selectionID) != instanceIDs->end());
    }
};

void GameOptions::Initialize() {
    // Done before the listener is registered, so that it cannot wipe a list that has already
    // arrived.
    Reset();
    // The listener stays registered after this service is gone, because nothing may call the library after its
    // shutdown.
    m_library.SetGameOptionsListener(
        [self = engine::Handle<GameOptions>(this)](std::int32_t, std::optional<std::string_view> prompt, auto options) {
            // The handle tests false once this service is gone, and a late list is then dropped.
            if (self)
                self->OnGameOptionsEndList(prompt, options);
        });
}

void GameOptions::OnGameOptionsEndList(std::optional<std::string_view> prompt, std::span<const GameOption> options) {
    // An empty list leaves the flag as it is, so one raised by a choice stays up until Update
    // reads it.
    if (!options.empty())
        m_bNewGameOptions = true;
    // The options and the prompt are copied, so nothing here depends on the caller's memory
    // afterwards. The hidden flags set by ShowOnly go with the old list.
    m_GameOption.assign(options.begin(), options.end());
    m_OptionPrompt = prompt ? std::optional<std::string>(*prompt) : std::nullopt;
}

void GameOptions::Reset() {
    m_GameOption.clear();
    // After a reset the prompt is present but empty, unlike the absent one of a list that came
    // without a prompt.
    m_OptionPrompt = std::string();
    m_bNewGameOptions = false;
}

void GameOptions::ResendGameOptionsList() {
    // Emptying the list after the call instead could throw away a list delivered during it.
    Reset();
    m_library.ResendGameOptionsList();
}

bool GameOptions::Update() {
    // Reading lowers the flag, so several changes between two calls are reported as one.
    return std::exchange(m_bNewGameOptions, false);
}

TutorialDriver* GameOptions::FindRunningTutorial() const {
    TutorialDriver* tutorial = m_engine.GetInstances().Find<TutorialDriver>();
    return tutorial && tutorial->IsTutorialRunning() ? tutorial : nullptr;
}

// All choices end here. A position outside the list is refused before the library hears of it:
// with three options, 0 to 2 pass and 3 does not.
bool GameOptions::Select(std::int32_t position, std::optional<std::uint32_t> data) {
    if (position < 0 || position >= GetOptionCount())
        return false;
    const GameOption& option = m_GameOption[static_cast<std::size_t>(position)];
    // Copied, because the option lies in the list that Reset clears, and the hint is needed after
    // that.
    const SelectionHint hint = option.selectionHint;
    // A running tutorial advances on any choice, so a hidden one would send the game where its script does not go.
    if (const TutorialDriver* running = FindRunningTutorial()) {
        if (option.isHidden)
            return false;
        // A hint other than the expected one is only logged, and the choice still goes through.
        const std::optional<SelectionHint> expected = running->GetTutorialUserActionHint();
        if (expected && *expected != hint)
            m_engine.GetLog().Warning("GameOptions: the tutorial expects the hint {:#06x}, but {:#06x} is chosen",
                                      static_cast<std::uint32_t>(*expected), static_cast<std::uint32_t>(hint));
    }

    // The list is emptied first, because the library may send the next one from inside the selection call.
    Reset();
    // Reset has lowered the flag, so it is raised after it. Update then reports the emptied list
    // even if no new one has come yet.
    m_bNewGameOptions = true;
    if (data)
        m_library.SelectGameOptionWithData(position, *data);
    else
        m_library.SelectGameOption(position);

    // Looked up afresh and without asking whether a tutorial runs, unlike the check above. Putting
    // a card back does not count as a step.
    TutorialDriver* tutorial = m_engine.GetInstances().Find<TutorialDriver>();
    if (tutorial && hint != SelectionHint::PutBackCard)
        tutorial->HandleTutorialGameOptionSelection();
    // True means that the choice was handed to the library, which gives no result of its own.
    return true;
}

// When nothing matches, this is the position past the end, which Select refuses. While a tutorial runs, the options
// that it hides are passed over, so that a visible one further down is found.
std::int32_t GameOptions::FindPosition(const Filter& filter) const {
    const bool bSkipHidden = FindRunningTutorial() != nullptr;
    // If options 0 and 2 match and 0 is hidden, the result is 2 while a tutorial runs and 0
    // otherwise.
    const auto found = std::ranges::find_if(
        m_GameOption, [&](const GameOption& option) { return !(bSkipHidden && option.isHidden) && filter(option); });
    return static_cast<std::int32_t>(found - m_GameOption.begin());
}

bool GameOptions::SelectOption(std::int32_t optionIndex) {
    return Select(optionIndex, std::nullopt);
}

bool GameOptions::SelectOptionWithData(std::int32_t optionIndex, std::uint32_t selectionData) {
    return Select(optionIndex, selectionData);
}

bool GameOptions::SelectOptionByInstanceID(std::uint16_t instanceID) {
    return SelectOption(FindPosition({.instanceIDs = Only(instanceID)}));
}

bool GameOptions::SelectOptionByHint(SelectionHint hint) {
    return SelectOption(FindPosition({hint}));
}

bool GameOptions::SelectOptionByInstanceIDAndHint(std::uint16_t instanceID, SelectionHint hint) {
    return SelectOption(FindPosition({hint, Only(instanceID)}));
}

bool GameOptions::SelectOptionByHintWithData(SelectionHint hint, std::uint32_t selectionData) {
    return SelectOptionWithData(FindPosition({hint}), selectionData);
}

bool GameOptions::SelectOptionByHintAndInstanceIDList(SelectionHint hint, InstanceIDs instanceIDs) {
    return SelectOption(FindPosition({hint, instanceIDs}));
}

// Hidden options are left out here even when no tutorial runs, whereas FindPosition would then
// still find them.
bool GameOptions::IsSelectable(const Filter& filter) const {
    return std::ranges::any_of(m_GameOption,
                               [&](const GameOption& option) { return !option.isHidden && filter(option); });
}

bool GameOptions::IsSelectableHint(SelectionHint hint) const {
    return IsSelectable({hint});
}

bool GameOptions::IsSelectableInstanceID(std::uint16_t instanceID) const {
    return IsSelectable({.instanceIDs = Only(instanceID)});
}

bool GameOptions::IsSelectableInstanceIDWithHint(std::uint16_t instanceID, SelectionHint hint) const {
    return IsSelectable({hint, Only(instanceID)});
}

// An instance that is offered with two hints gives two entries, and one that is not in the list
// gives an empty result.
std::vector<SelectionHint> GameOptions::GetSelectionHints(std::uint16_t instanceID) const {
    std::vector<SelectionHint> hints;
    for (const GameOption& option : m_GameOption) {
        if (!option.isHidden && option.selectionID == instanceID)
            hints.push_back(option.selectionHint);
    }
    return hints;
}

std::vector<std::uint16_t> GameOptions::GetSelectionIDsForHint(SelectionHint hint, bool bAllowHidden) const {
    std::vector<std::uint16_t> instanceIDs;
    for (const GameOption& option : m_GameOption) {
        if ((bAllowHidden || !option.isHidden) && option.selectionHint == hint)
            instanceIDs.push_back(option.selectionID);
    }
    return instanceIDs;
}

void GameOptions::ShowOnly(const Filter& filter) {
    // Every flag is written anew, so calls do not add up: the last filter alone decides what is
    // visible.
    for (GameOption& option : m_GameOption)
        option.isHidden = !filter(option);
}

void GameOptions::UnhideAllOptions() {
    // A filter without conditions matches every option.
    ShowOnly({});
}

void GameOptions::HideAllOptions() {
    // The list is given but empty, so no option matches and all are hidden.
    ShowOnly({.instanceIDs = InstanceIDs()});
}

void GameOptions::HideAllOtherOptions(SelectionHint hint, std::uint16_t instanceID) {
    ShowOnly({hint, Only(instanceID)});
}

void GameOptions::HideAllOtherOptions(SelectionHint hint, InstanceIDs instanceIDs) {
    ShowOnly({hint, instanceIDs});
}

} // namespace kestrovan

/*
 * Turns a tutorial's step table into the arguments of the library's start and launches the game
 * from them. StartTutorial looks the script up by number, and CreateLibraryStart sorts its steps
 * by type into setup steps, opponent steps, deck draws, dice, player names and a way of choosing
 * sides. Values keep the table's order within each list. The running tutorial's steps and index go
 * into static members of Tutorial, and the save file names into static-style members of the screen
 * manager, so a later start replaces them.
 */
#include "tutorials/start/TutorialStart.h"

#include "board/TutorialRunner.h"
#include "engine/core/Engine.h"
#include "library/KestrovanLib.h"
#include "shell/SaveSlots.h"
#include "shell/ScreenManager.h"
#include "tutorials/driver/TutorialHostSource.h"
#include "tutorials/runner/Tutorial.h"

namespace kestrovan {
namespace {

constexpr std::uint16_t k_firstAvatar = 1;
constexpr std::uint16_t k_secondAvatar = 2;
constexpr std::int8_t k_opponentLevel = 3;

AppPlayerData MakePlayer(std::int32_t id, PlayerType type, std::int8_t level, std::string_view name) {
    return {.id = id,
            .userAvatars = {k_firstAvatar, k_secondAvatar},
            .userRatings = {0, 0},
            .playerType = type,
            .aiDifficultyLevel = level,
            .networkPlayerState = 0,
            .networkPlayerTimer = 0,
            .name = DisplayName(name)};
}

// The ID takes precedence over the name: a step with ID 7 gets hash 0 even if it also carries a
// name, and the name is hashed only when the ID is 0.
TutorialAIStep MakeScriptedStep(const TutorialStep& step) {
    return {.selectionHint = static_cast<SelectionHint>(step.m_SelectionHint),
            .selectionID = step.m_SelectionID,
            .selectionOptionalData = step.m_SelectionOptionalData,
            .selectionInstanceType = static_cast<InstanceType>(step.m_SelectionInstanceType),
            .selectionInstanceNameHash =
                step.m_SelectionID != 0 ? 0 : TutorialStart::CreateSelectionNameHash(step.m_SelectionInstanceName)};
}

// The count never passes N, so callers can take the first count elements as a span. With room for
// 256, a 257th value leaves the count at 256 and adds one to overflow, which draws and dice share.
template <class Value, std::size_t N>
void Append(std::array<Value, N>& values, std::size_t& count, std::size_t& overflow, Value value) {
    if (count < N)
        values[count++] = value;
    else
        ++overflow;
}

// The dice of a die step: the first always, the second only when it is a die.
constexpr std::uint16_t k_lowestDie = 1;
constexpr std::uint16_t k_highestDie = 6;

} // namespace

const TutorialEntryTable TutorialStart::m_TutorialEntries;

TutorialLibraryStart TutorialStart::CreateLibraryStart(std::span<const TutorialStep> steps, std::uint16_t gameType) {
    TutorialLibraryStart start;
    for (const TutorialStep& step : steps) {
        if (step.m_StepType == TutorialStepType::DieRollResult) {
            Append(start.randomDieResults, start.dieCount, start.overflow,
                   static_cast<std::uint8_t>(step.m_SelectionHint));
            // The ID doubles as the second die here. A hint of 4 with ID 6 appends 4 and then 6,
            // while a hint of 4 with ID 0 appends only 4.
            if (step.m_SelectionID >= k_lowestDie && step.m_SelectionID <= k_highestDie)
                Append(start.randomDieResults, start.dieCount, start.overflow,
                       static_cast<std::uint8_t>(step.m_SelectionID));
        } else if (step.m_StepType == TutorialStepType::DrawCardFromDeck) {
            Append(start.drawDeckOrder, start.drawCount, start.overflow, step.m_SelectionID);
        }
    }
    std::array<std::string_view, 2> names{"Player", "Opponent"};
    auto chooseSides = EChooseSidesMethod::CREATORJIHADIST;
    for (const TutorialStep& step : steps) {
        switch (step.m_StepType) {
        case TutorialStepType::SetupAction: start.setupSteps.push_back(MakeScriptedStep(step)); break;
        case TutorialStepType::OpponentAction: start.aiSteps.push_back(MakeScriptedStep(step)); break;
        case TutorialStepType::ScenarioParameters:
            // Only a step with the ScenarioPlayer flag and an instance type of 1 or 2 names a
            // player; this check also keeps the index below within the two names. Type 2 replaces
            // "Opponent", and a player with no such step keeps the default.
            if ((step.m_StepFlags & TutorialStep::ScenarioPlayer) == 0 ||
                (step.m_SelectionInstanceType != 1 && step.m_SelectionInstanceType != 2))
                break;
            names[static_cast<std::size_t>(step.m_SelectionInstanceType - 1)] = step.m_SelectionInstanceName;
            // A hint of 0 leaves the earlier choice in place, so the last nonzero hint in the
            // table wins.
            if (step.m_SelectionHint != 0)
                chooseSides = static_cast<EChooseSidesMethod>(step.m_SelectionHint);
            break;
        default: break;
        }
    }
    start.players = {MakePlayer(k_firstOfflinePlayerID, PlayerType::Human, 0, names[0]),
                     MakePlayer(k_secondOfflinePlayerID, PlayerType::AI, k_opponentLevel, names[1])};
    start.parameters = {.scenario = gameType,
                        .additionalCardFlags = 0,
                        .chooseSidesMethod = chooseSides,
                        .deckCount = 1,
                        .jihadistIdeology = 0,
                        .usResolve = 0};
    return start;
}

void TutorialStart::StartTutorial(engine::Engine& engine, std::int32_t tutorialIndex) {
    const std::int32_t slot = SaveSlots::GetTutorialSlot();
    // Without a slot nothing has been changed yet, so the current file names and tutorial stay as
    // they were.
    if (slot < 0)
        return;
    ScreenManager& screens = ScreenManager::instance(engine);
    screens.s_shortFilename = SaveSlots::GetShortFileName(engine, slot);
    screens.s_fullFilename = SaveSlots::GetFullFileName(engine, slot);
    const TutorialEntry* entry = m_TutorialEntries.Find(tutorialIndex);
    if (!entry)
        return;
    Tutorial::s_CurrentTutorialSteps = entry->m_TutorialSteps;
    Tutorial::s_CurrentTutorialIndex = entry->m_TutorialIndex;
    const TutorialLibraryStart start = CreateLibraryStart(entry->m_TutorialSteps, entry->m_TutorialGameType);
    if (start.overflow > 0)
        engine.GetLog().Error(
            "Tutorial {} has {} more draws and dice than the library's start takes; they are left out", tutorialIndex,
            start.overflow);
    // The spans point into the arrays of start, which must therefore outlive the library call
    // below. They cover just the filled part, so unused zeros are not passed as draws or dice.
    const TutorialScript script{.setupSteps = start.setupSteps,
                                .aiSetupStepCount = 0,
                                .aiSteps = start.aiSteps,
                                .drawDeckOrder = std::span(start.drawDeckOrder).first(start.drawCount),
                                .randomDieResults = std::span(start.randomDieResults).first(start.dieCount)};
    engine.GetServices().Get<KestrovanLib>().StartTutorial(start.parameters, start.players, k_randomSeed, script);
    TutorialHostSource::Register(engine);
    // Set before the game screen is asked for, so the mark is already pending when loading begins.
    TutorialStartMark::Of(engine.GetServices()).bPending = true;
    screens.LoadIntoGameScreen(-1);
}

} // namespace kestrovan

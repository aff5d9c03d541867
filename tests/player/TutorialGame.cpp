#include "tests/player/TutorialGame.h"

#include "app/Application.h"
#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "engine/backend/Backend.h"
#include "engine/storage/SettingsStore.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "library/events/GameEvent.h"
#include "library/records/RecordBytes.h"
#include "shell/ScreenManager.h"
#include "tests/player/Player.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tutorials/scripts/TutorialScriptTable.h"
#include "tutorials/start/TutorialStart.h"

#include <fmt/format.h>

#include <chrono>
#include <deque>
#include <sstream>

namespace player {
namespace {

using kestrovan::GameEventID;
using kestrovan::KestrovanGame;
using kestrovan::TutorialStep;

/// The player has chosen the fastest animations.
constexpr int k_fastestAnimations = 2;
// Events and sent decisions share this limit; the oldest line goes first.
constexpr std::size_t k_recentEvents = 20;
/// The tutorial that goes on as an ordinary game after its scripted opening.
constexpr std::int32_t k_openingEntry = 13;
/// The frames for which a player's step may show no option, while the runner hides the others of a new list.
constexpr int k_noOptionFrames = 30;
// Passing this only adds a note to the description and does not fail the run.
constexpr double k_slowSeconds = 120;
/// The frames after a gesture in which the animations that end are the gesture's own.
constexpr std::uint64_t k_gestureAnimationFrames = 90;
// Looked for inside each log line below error level, so it must match the logged wording letter
// for letter. A match counts as a failure.
constexpr std::string_view k_noEffectLine = "HandleEventTutorialAISelectedOption had not effect!";
// The value of the start screen's name that, after the exit call, marks a tutorial as finished.
constexpr std::string_view k_offlineGames = "Offline Games";

/// The events that the client handles, by their names for the report.
constexpr std::pair<GameEventID, std::string_view> k_eventNames[] = {
    {GameEventID::OutputEventPause, "Pause"},
    {GameEventID::OutputEventAnimationCard, "AnimationCard"},
    {GameEventID::OutputEventAnimationToken, "AnimationToken"},
    {GameEventID::ControlCount, "ControlCount"},
    {GameEventID::CountryStatus, "CountryStatus"},
    {GameEventID::UpdateGWOT, "UpdateGWOT"},
    {GameEventID::AssignToken, "AssignToken"},
    {GameEventID::CardInPlayStatus, "CardInPlayStatus"},
    {GameEventID::TrackPrestige, "TrackPrestige"},
    {GameEventID::TrackFunding, "TrackFunding"},
    {GameEventID::PlayerReserves, "PlayerReserves"},
    {GameEventID::PatriotAct, "PatriotAct"},
    {GameEventID::MajorJihadResult, "MajorJihadResult"},
    {GameEventID::CovertAction, "CovertAction"},
    {GameEventID::Disrupt, "Disrupt"},
    {GameEventID::GameOver, "GameOver"},
    {GameEventID::OperationsDisplay, "OperationsDisplay"},
    {GameEventID::Reassessment, "Reassessment"},
    {GameEventID::AssignSides, "AssignSides"},
    {GameEventID::CountryTest, "CountryTest"},
    {GameEventID::PlotResolution, "PlotResolution"},
    {GameEventID::LoadProgress, "LoadProgress"},
    {GameEventID::CommitRequest, "CommitRequest"},
    {GameEventID::WarOfIdeasRoll, "WarOfIdeasRoll"},
    {GameEventID::RecruitRoll, "RecruitRoll"},
    {GameEventID::TravelRoll, "TravelRoll"},
    {GameEventID::PlotRoll, "PlotRoll"},
    {GameEventID::JihadRoll, "JihadRoll"},
    {GameEventID::EndTurn, "EndTurn"},
    {GameEventID::PrestigeRoll, "PrestigeRoll"},
    {GameEventID::ShuffledDiscardIntoDeck, "ShuffledDiscardIntoDeck"},
    {GameEventID::PauseForRevealedCards, "PauseForRevealedCards"},
    {GameEventID::LeakEvent, "LeakEvent"},
    {GameEventID::TutorialAISelectedOption, "TutorialAISelectedOption"},
    {GameEventID::SelectPosture, "SelectPosture"},
    {GameEventID::TroopWithdrawal, "TroopWithdrawal"},
    {GameEventID::DisruptPrestigeGained, "DisruptPrestigeGained"},
    {GameEventID::UsedReserves, "UsedReserves"},
    {GameEventID::OutputMessage, "OutputMessage"},
    {GameEventID::PlayerSelectedOption, "PlayerSelectedOption"},
    {GameEventID::UseCardSound, "UseCardSound"},
    {GameEventID::MissionAccomplished, "MissionAccomplished"},
    {GameEventID::AchievementData, "AchievementData"},
};

/// The event with what of it a tutorial's waits look at.
std::string DescribeEvent(GameEventID id, std::string_view name, std::span<const std::byte> record) {
    using namespace kestrovan;
    // Each branch reads the record only when the id names that type and otherwise yields nullopt,
    // which passes on to the next branch. A record that cannot be read leaves the bare name. Of
    // operations_event only the low byte is shown, so 0x0203 would print as step 3.
    std::string text(name);
    if (const auto card = id == GameEventID::OutputEventAnimationCard
                              ? ReadRecord<GameEvent::OutputEventAnimationCard>(record)
                              : std::nullopt)
        text += fmt::format(" card {} to {}", card->card_instance_id,
                            static_cast<int>(card->animation_destination_location));
    else if (const auto token = id == GameEventID::OutputEventAnimationToken
                                    ? ReadRecord<GameEvent::OutputEventAnimationToken>(record)
                                    : std::nullopt)
        text += fmt::format(" token {} to {}", token->token_instance_id, token->animation_destination_location);
    else if (const auto display =
                 id == GameEventID::OperationsDisplay ? ReadRecord<GameEvent::OperationsDisplay>(record) : std::nullopt)
        text += fmt::format(" {:#x} step {} target {} source {}", display->operations_type,
                            static_cast<std::uint32_t>(display->operations_event) & 0xFF,
                            display->target_country_instance_id, display->source_country_instance_id);
    else if (const auto test =
                 id == GameEventID::CountryTest ? ReadRecord<GameEvent::CountryTest>(record) : std::nullopt)
        text += fmt::format(" country {}", test->countryID);
    else if (const auto ai = id == GameEventID::TutorialAISelectedOption
                                 ? ReadRecord<GameEvent::TutorialAISelectedOption>(record)
                                 : std::nullopt)
        text += fmt::format(" {:#x} id {}", static_cast<std::uint16_t>(ai->selection_hint), ai->selection_id);
    else if (const auto chosen = id == GameEventID::PlayerSelectedOption
                                     ? ReadRecord<GameEvent::PlayerSelectedOption>(record)
                                     : std::nullopt)
        text += fmt::format(" player {} {:#x} id {}", chosen->selection_player_index,
                            static_cast<std::uint16_t>(chosen->selection_hint), chosen->selection_id);
    return text;
}

// Tells the calls that send a choice to the library from the other recorded calls. Only the start
// is compared, so whatever follows the name in the recorded text does not matter.
bool IsDecisionCall(std::string_view call) {
    return call.starts_with("SelectGameOption") || call.starts_with("CommitTemporaryMoveBuffer") ||
           call.starts_with("RevertTemporaryMoveBuffer");
}

/// The script of the entry, with the file and line of each step.
const kestrovan::LoadedTutorialScript* FindScript(std::int32_t entry) {
    const kestrovan::TutorialEntry* found = kestrovan::TutorialStart::m_TutorialEntries.Find(entry);
    if (!found)
        return nullptr;
    // The entry has only a view of its steps, without their sources, so the table that owns them
    // has to be searched for.
    for (const kestrovan::TutorialScriptTable* table :
         {&kestrovan::TutorialSteps0::m_TutorialSteps, &kestrovan::TutorialSteps1::m_TutorialSteps,
          &kestrovan::TutorialSteps2::m_TutorialSteps, &kestrovan::TutorialSteps3::m_TutorialSteps,
          &kestrovan::TutorialSteps_StrategyUS3::m_TutorialSteps}) {
        // Compares the address of the first step, not the contents: the entry and its table must
        // share the same storage. The result points into the table and is not the caller's to
        // free.
        if (table->Steps().data() == found->m_TutorialSteps.data())
            return &table->Get();
    }
    // Steps that belong to none of these tables count as no script, and PlayTutorial reports that
    // just like an unknown entry.
    return nullptr;
}

/// The kinds of gesture that the script asks of the player, each of which a run must have made at least once.
std::vector<std::pair<std::string, int TutorialCounts::*>>
FindAskedGestures(const kestrovan::LoadedTutorialScript& script) {
    using kestrovan::TutorialStepType;
    // The mask keeps the other flags of a step out of the comparison below.
    constexpr std::uint32_t k_buttonBits =
        TutorialStep::HideTutorialButtonCheck | TutorialStep::ShowTutorialPreviousButton;
    bool bConfirm = false, bPrevious = false, bMagnify = false, bDrag = false, bClick = false;
    for (const TutorialStep& step : script.steps) {
        if (step.m_StepType == TutorialStepType::TextPopup) {
            // Only a step that hides the check and shows no Previous button needs no confirm. With
            // neither bit set the masked value is 0, with both it is the two together, and each
            // differs from the hide bit alone.
            bConfirm = bConfirm || (step.m_StepFlags & k_buttonBits) != TutorialStep::HideTutorialButtonCheck;
            bPrevious = bPrevious || (step.m_StepFlags & TutorialStep::ShowTutorialPreviousButton) != 0;
            bMagnify = bMagnify || (step.m_StepFlags & TutorialStep::WaitForMagnify) != 0;
        } else if (step.m_StepType == TutorialStepType::UserAction) {
            // The step keeps its hint as a plain 16-bit number, hence the cast. Picking up a card
            // is done by dragging; a user action with another hint counts as a click.
            const bool bCard = step.m_SelectionHint == static_cast<std::uint16_t>(kestrovan::SelectionHint::PickUpCard);
            bDrag = bDrag || bCard;
            bClick = bClick || !bCard;
        }
    }
    // Each kind is paired with a pointer to its counter, so that the caller can read the count and
    // name the gesture in one loop. Kinds that the script does not ask for are left out, and a
    // count of 0 is fine for them.
    std::vector<std::pair<std::string, int TutorialCounts::*>> asked;
    if (bConfirm)
        asked.emplace_back("confirm", &TutorialCounts::confirms);
    if (bPrevious)
        asked.emplace_back("Previous", &TutorialCounts::previous);
    if (bMagnify)
        asked.emplace_back("magnify", &TutorialCounts::magnifies);
    if (bDrag)
        asked.emplace_back("drag", &TutorialCounts::drags);
    if (bClick)
        asked.emplace_back("click", &TutorialCounts::clicks);
    return asked;
}

/// A window's size comes from the settings, which the client reads as it starts.
void SetWindowSize(const std::filesystem::path& settingsFile) {
    // This store is separate from the application's, and its log lines are dropped.
    engine::Log log([](engine::LogLevel, std::string_view) {});
    engine::SettingsStore settings(settingsFile, log);
    settings.SetInt("Screen_Width", 1280);
    settings.SetInt("Screen_Height", 720);
    // The sizes reach the client only through the file, so they must be saved before the
    // application is constructed.
    settings.Save();
}

/// Watches one run: the library's events and decisions, the step and how long it has been current, and the end.
class TutorialWatch {
public:
    TutorialWatch(engine::Engine& engine, test::StandIn& standIn, const TutorialGame& game,
                  const kestrovan::LoadedTutorialScript* script, TutorialOutcome& outcome)
        : m_engine(engine), m_standIn(standIn), m_game(game), m_script(script), m_outcome(outcome) {}

    // TutorialPlayer reads this through its callback. It only ever grows, so a caller can compare
    // two readings to see whether a decision went out in between.
    std::size_t GetDecisionCalls() const { return m_decisionCalls; }

    /// Called at the end of every frame, after the player; true once the run is over, one way or another.
    bool OnFrame(TutorialPlayer& tutorialPlayer) {
        // Looked up anew each frame, since there may be no game before the tutorial starts or
        // after it is left.
        KestrovanGame* game = KestrovanGame::Find(m_engine);
        // Handlers are registered once for each game object. Without the comparison every frame
        // would add another set, and one event would be counted many times.
        if (game && game != m_watchedGame.Get())
            WatchEvents(*game);
        // The handlers have counted since the previous call; the count starts over here for the
        // next frame.
        bool bActive = m_eventsThisFrame > 0;
        m_eventsThisFrame = 0;
        for (const std::string& call : m_standIn.TakeCalls()) {
            if (IsDecisionCall(call)) {
                ++m_decisionCalls;
                bActive = true;
                Remember("sent " + call);
            }
            // Latched, because the call shows up in one frame while the start screen may be
            // reached in a later one.
            m_bExitCalled = m_bExitCalled || call.starts_with("ExitCurrentGame");
        }
        for (std::string& breach : m_standIn->TakeBreaches())
            m_outcome.breaches.push_back(std::move(breach));
        // Copied each frame and frozen once the exit call is seen, so CheckQueues judges the
        // queues as they stood before the exit. The calls must therefore be read first: the frame
        // that brings the exit takes no copy.
        if (!m_bExitCalled && game && m_engine.GetServices().Get<kestrovan::KestrovanLib>().GetIsTutorialGame())
            m_queues = m_standIn->GetTutorialQueues();
        if (const auto* animations = game ? game->GetAnimationManager().Get() : nullptr) {
            // Only a drop in this number counts as progress, as it means that an animation ended.
            // One that ends while another starts leaves the sum alone and goes unnoticed. After a
            // gesture in frame 500, drops count again from frame 591.
            const std::size_t moving = animations->GetRunningCount() + animations->GetQueuedCount();
            // The hand moves its cards about under the player's own gestures, which is no progress of the game.
            bActive =
                bActive || (moving < m_moving && m_engine.GetClock().GetFrameCount() >
                                                     tutorialPlayer.GetLastGestureFrame() + k_gestureAnimationFrames);
            // Stored even when the drop was ignored, or the same drop would count as progress
            // later, once the gesture's frames are over.
            m_moving = moving;
        }
        const std::optional<kestrovan::TutorialRunner::CurrentStep> step =
            game ? game->GetTutorialStep() : std::nullopt;
        CheckStep(step, bActive);
        // A tutorial that has not begun looks the same as one that has run out; this flag tells
        // OnOpeningFrame which it is.
        if (game && game->IsTutorialRunning())
            m_bTutorialSeen = true;
        // Any trouble ends the run at once, ahead of the tests for a proper end. The failures may
        // also come from the log.
        if (!m_stall.empty() || !m_outcome.failures.empty())
            return true;
        if (m_game.entry == k_openingEntry)
            return OnOpeningFrame(game, tutorialPlayer);
        // Both are needed: the exit call alone says nothing of where the client went, and the
        // screen's name alone does not show that a game was left.
        return m_bExitCalled && kestrovan::ScreenManager::instance(m_engine).s_onStartScreen == k_offlineGames;
    }

    /// After the run: what it left of the tutorial's queues.
    void CheckQueues() {
        // Works on the last copy that OnFrame took, and is called only for a run that ended.
        // Leftovers mean that the run did not use all that the script had laid out for it.
        if (m_queues.diceLeft != 0 || m_queues.opponentStepsLeft != 0)
            m_outcome.failures.push_back(fmt::format("the tutorial left {} dice and {} opponent steps unused",
                                                     m_queues.diceLeft, m_queues.opponentStepsLeft));
    }

    const std::string& GetStall() const { return m_stall; }

    /// The step, its line, what the screen lights and the last events.
    std::string DescribeStep(const std::optional<kestrovan::TutorialRunner::CurrentStep>& step) const {
        std::ostringstream text;
        if (step) {
            text << "step " << step->index;
            // The source is added only when the script has one for this index, so a step beyond
            // the list is still described by its number.
            if (m_script && step->index < m_script->sources.size())
                text << " (" << m_script->sources[step->index].file << ':' << m_script->sources[step->index].line
                     << ')';
            text << fmt::format(", type {}, flags {:#x}, hint {:#x}", static_cast<int>(step->type), step->flags,
                                step->selectionHint);
        } else {
            text << "no step";
        }
        text << "\n    lit:";
        // Read from the screen at the moment of the call, so the description fits only if it is
        // made while the step is still showing.
        for (const ScreenWidget& widget : FindScreenWidgets(m_engine))
            text << ' ' << GetWidgetKindName(widget.kind) << ':' << widget.name;
        text << "\n    offered:";
        // Hidden options are listed too, with a mark, since a step that hides all its options is
        // one of the failures described here. Hint 0x12 with id 3 prints as 0x12@3.
        for (const kestrovan::GameOption& option : m_engine.GetServices().Get<kestrovan::GameOptions>().GetOptions())
            text << fmt::format(" {:#x}@{}{}", static_cast<std::uint32_t>(option.selectionHint), option.selectionID,
                                option.isHidden != 0 ? "(hidden)" : "");
        text << "\n    the last events:";
        for (const std::string& event : m_recent)
            text << "\n      " << event;
        return text.str();
    }

private:
    void WatchEvents(KestrovanGame& game) {
        // Remembered so that the next frame knows this game as already watched.
        m_watchedGame = engine::Handle<KestrovanGame>(&game);
        for (const auto& [id, name] : k_eventNames) {
            // The handler captures this, so the watch must stay at its address for as long as the
            // game can report events.
            game.GetGameEventBuffer().RegisterEventHandler(
                id, game, [this, id, name](std::span<const std::byte> record, kestrovan::GameEventFeedback&) {
                    ++m_eventsThisFrame;
                    // Of all the events only this one is looked into during the run; the rest
                    // matter as signs of life and as lines of the report.
                    if (id == GameEventID::PlayerSelectedOption)
                        CountOpponentMove(record);
                    Remember(DescribeEvent(id, name, record));
                });
        }
    }

    void CountOpponentMove(std::span<const std::byte> record) {
        const auto chosen = kestrovan::ReadRecord<kestrovan::GameEvent::PlayerSelectedOption>(record);
        // The opponent is whoever is not the local player. Moves of the scripted opening are left
        // out by m_bOrdinary, as they would not show that the opponent plays by itself.
        auto& library = m_engine.GetServices().Get<kestrovan::KestrovanLib>();
        if (chosen && m_bOrdinary &&
            chosen->selection_player_index != static_cast<std::uint32_t>(library.GetLocalPlayerIndex()))
            ++m_opponentMoves;
    }

    void Remember(std::string event) {
        // Stamped with the frame in which it was noticed: a decision is noted at the end of the
        // frame, an event when its handler runs.
        m_recent.push_back(fmt::format("frame {}: {}", m_engine.GetClock().GetFrameCount(), std::move(event)));
        if (m_recent.size() > k_recentEvents)
            m_recent.pop_front();
    }

    void CheckStep(const std::optional<kestrovan::TutorialRunner::CurrentStep>& step, bool bActive) {
        // Having no step is a state of its own, so going from a step to none, or back, resets the
        // count as a new step does.
        const std::optional<std::size_t> index = step ? std::optional(step->index) : std::nullopt;
        if (index != m_stepIndex || bActive) {
            m_stepIndex = index;
            m_quietFrames = 0;
        }
        // The count runs only while a step is current, and the frame of a reset is already 1. With
        // a limit of 50, a step that last moved in frame 100 stalls in frame 149. The equality
        // makes the message once.
        if (step && ++m_quietFrames == PlayerSettings{}.stallFrames)
            m_stall = fmt::format("{} frames with no library event, selection or animation end at {}",
                                  PlayerSettings{}.stallFrames, DescribeStep(step));
        const auto& options = m_engine.GetServices().Get<kestrovan::GameOptions>();
        // An empty list is no failure, as the options may not have arrived yet; only a list whose
        // options are all hidden counts.
        const bool bNoOption = step && step->type == kestrovan::TutorialRunner::StepType::UserAction &&
                               options.GetOptionCount() > 0 &&
                               std::ranges::none_of(options.GetOptions(),
                                                    [](const kestrovan::GameOption& each) { return !each.isHidden; });
        // The frames must follow one another: a single frame with a visible option starts the
        // count again at 0.
        m_noOptionFrames = bNoOption ? m_noOptionFrames + 1 : 0;
        if (m_noOptionFrames == k_noOptionFrames)
            m_outcome.failures.push_back("a player's step with no visible option at " + DescribeStep(step));
    }

    /// Entry 13 goes on as an ordinary game once its script has run out, played as the games are, until the second
    /// turn has begun with the opponent moving.
    bool OnOpeningFrame(KestrovanGame* game, TutorialPlayer& tutorialPlayer) {
        // Happens once, on the first frame in which a tutorial that was seen running no longer
        // runs.
        if (!m_bOrdinary && m_bTutorialSeen && game && !game->IsTutorialRunning()) {
            m_bOrdinary = true;
            // The tutorial's player has to fall silent before the other one is built, or both
            // would make gestures in the same game.
            tutorialPlayer.SetActive(false);
            // The fixed seed keeps the choices repeatable, and zero chances leave out the optional
            // gestures. Settings not named here keep their defaults.
            m_player.emplace(m_engine, PlayerSettings{.seed = 1,
                                                      .undoChance = 0,
                                                      .trayChance = 0,
                                                      .magnifyChance = 0,
                                                      .zoomChance = 0,
                                                      .panChance = 0,
                                                      .regionChance = 0,
                                                      .magnifyPageChance = 0,
                                                      .magnifyActionChance = 0,
                                                      .hoverChance = 0});
        }
        // Past this point m_player holds a value, since it is filled together with the flag.
        if (!m_bOrdinary)
            return false;
        // With no tutorial step the count in CheckStep stands still, so in this part a stall is
        // found by the ordinary player and passed on from here.
        if (!m_player->GetStall().empty()) {
            m_stall = "in the ordinary game after the opening: " + m_player->GetStall();
            return true;
        }
        const auto world =
            m_engine.GetServices().Get<kestrovan::KestrovanLib>().GetInstanceData<kestrovan::GameData::WorldData>();
        // Moves are counted from the handover on, so one made in the first turn satisfies the
        // second condition too.
        return world.turnNumber >= 2 && m_opponentMoves > 0;
    }

    engine::Engine& m_engine;
    test::StandIn& m_standIn;
    const TutorialGame& m_game;
    const kestrovan::LoadedTutorialScript* m_script;
    TutorialOutcome& m_outcome;
    engine::Handle<KestrovanGame> m_watchedGame;
    std::deque<std::string> m_recent;
    int m_eventsThisFrame = 0;
    std::size_t m_decisionCalls = 0;
    // The animations running or queued at the previous frame's end.
    std::size_t m_moving = 0;
    bool m_bExitCalled = false;
    bool m_bTutorialSeen = false;
    bool m_bOrdinary = false;
    int m_opponentMoves = 0;
    // Stays at its initial state if no tutorial game was ever seen.
    standin::TutorialQueues m_queues;
    std::optional<std::size_t> m_stepIndex;
    int m_quietFrames = 0;
    int m_noOptionFrames = 0;
    // Empty means no stall; once set it ends the run and is copied to the outcome.
    std::string m_stall;
    // Empty until the opening has run out, and never filled for the other entries.
    std::optional<Player> m_player;
};

} // namespace

std::string TutorialGame::Name() const {
    // The suffixes add up, so entry 1 held at step 5 at the default speed is
    // "tutorial-1-hold-5-default-speed". The name also begins the file names of the screenshots,
    // which keeps such runs apart in one folder.
    std::string name = fmt::format("tutorial-{}", entry);
    if (holdStep)
        name += fmt::format("-hold-{}", *holdStep);
    if (bDefaultSpeed)
        name += "-default-speed";
    return name;
}

std::string TutorialOutcome::Describe(const TutorialGame& game) const {
    std::ostringstream text;
    // An end outranks a stop, and a run with neither was cut short by a stall, a failure, an error
    // or the frame limit.
    text << game.Name() << ": "
         << (bEnded     ? "played to its end"
             : bStopped ? "stopped"
                        : "not ended")
         << fmt::format(" after {} frames in {:.1f} s; ", frames, seconds);
    counts.Print(text);
    // CI's whole run has a time of its own to keep; a slow tutorial is worth a look, not a failure.
    if (seconds > k_slowSeconds)
        text << "\n  note: over two minutes";
    if (!stall.empty())
        text << "\n  stall: " << stall;
    for (const std::string& failure : failures)
        text << "\n  failure: " << failure;
    for (const std::string& breach : breaches)
        text << "\n  breach: " << breach;
    for (const std::string& error : errors)
        text << "\n  error: " << error;
    return text.str();
}

TutorialOutcome PlayTutorial(const TutorialGame& tutorial) {
    TutorialOutcome outcome;
    // Looked up before anything is set up, so an unknown entry costs nothing and the script can be
    // dereferenced freely later on.
    const kestrovan::LoadedTutorialScript* script = FindScript(tutorial.entry);
    if (!script) {
        outcome.failures.push_back(fmt::format("no tutorial {}", tutorial.entry));
        return outcome;
    }
    // Declared before the application, so the folder is removed only after the client that writes
    // to it is gone.
    const test::TemporaryFolder home;
    // Must be in place before the folders are located, as these variables decide where the
    // client's data and settings lie.
    const test::ScopedEnvironment environment[]{{"XDG_DATA_HOME", home / "data"}, {"XDG_CONFIG_HOME", home / "config"}};
    const engine::Result<engine::Folders> folders = engine::Folders::Locate("kestrovan");
    if (folders)
        SetWindowSize(folders->config / "settings.txt");
    // Lives longer than the application, which is declared after it and plays against it from the
    // start.
    test::StandIn standIn(standin::TestMode::Game);
    kestrovan::CommandLine commandLine{
        .bHeadless = true, .frameLimit = tutorial.frameLimit, .randomSeed = 1, .tutorial = tutorial.entry};
    // Error lines are kept as they are. Other lines are only searched for the one message, and a
    // match lands among the failures, which makes OnFrame end the run.
    engine::Log log([&outcome](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            outcome.errors.emplace_back(line);
        else if (line.find(k_noEffectLine) != std::string_view::npos)
            outcome.failures.emplace_back(line);
    });
    kestrovan::Application application(std::move(commandLine), *folders, std::move(log));
    engine::Engine& engine = application.GetEngine();

    // The player's callback is made before the watch exists, so it goes through this pointer and
    // answers 0 until the pointer is set.
    TutorialWatch* watchPointer = nullptr;
    TutorialPlayer tutorialPlayer(
        engine,
        {.holdStep = tutorial.holdStep, .holdSeconds = tutorial.holdSeconds, .countDecisionCalls = [&watchPointer] {
             return watchPointer ? watchPointer->GetDecisionCalls() : 0;
         }});
    TutorialWatch watch(engine, standIn, tutorial, script, outcome);
    watchPointer = &watch;
    // Nobody watches a headless run: only its screenshots are drawn.
    const engine::Subscription quiet = engine.GetPhase(engine::FramePhase::Begin).Add([&engine, &tutorial] {
        engine.GetServices().Get<engine::Backend>().SetPresenting(false);
        if (!tutorial.bDefaultSpeed)
            engine.GetServices().Get<engine::SettingsStore>().SetInt(
                kestrovan::KestrovanAnimationManager::k_speedSetting, k_fastestAnimations);
    });
    // One picture of each kind is enough. The flag takes the result of the save, so a failed one
    // is tried again in the next frame that shows such a step.
    bool bTextTaken = false, bActionTaken = false;
    const auto take = [&](std::string_view what) {
        // Without a folder the picture counts as taken, so it is not asked for again.
        if (!tutorial.screenshotFolder)
            return true;
        std::filesystem::create_directories(*tutorial.screenshotFolder);
        return static_cast<bool>(engine.GetServices().Get<engine::Backend>().SaveScreenshot(
            *tutorial.screenshotFolder / fmt::format("{}-{}.png", tutorial.Name(), what)));
    };
    const engine::Subscription frames = engine.GetPhase(engine::FramePhase::End).Add([&] {
        // The watch goes first, but its verdict is acted on last, so the final frame can still
        // give the text and action pictures.
        const bool bOver = watch.OnFrame(tutorialPlayer);
        if (!bTextTaken && tutorialPlayer.IsShowingText())
            bTextTaken = take("text");
        if (!bActionTaken && tutorialPlayer.IsShowingAction())
            bActionTaken = take("action");
        if (bOver) {
            // An end counts only without a stall or a failure so far; the checks after the run may
            // still add failures to an ended run.
            outcome.bEnded = watch.GetStall().empty() && outcome.failures.empty();
            // Taken before the quit, while the screen still shows the place where the run stuck.
            if (!watch.GetStall().empty())
                take("stall");
            engine.RequestQuit();
        } else if (tutorial.shouldStop && tutorial.shouldStop()) {
            // Asked only when the run is not over, so a run that finishes in this very frame
            // counts as ended.
            outcome.bStopped = true;
            engine.RequestQuit();
        }
    });
    const auto start = std::chrono::steady_clock::now();
    // Returns after a requested quit or at the frame limit; neither is an error in itself.
    if (engine::Result<> run = application.Run(); !run)
        outcome.errors.push_back(run.GetError().message);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Both hooks refer to local variables of this function, so they are taken off before those go
    // out of scope.
    engine.GetPhase(engine::FramePhase::End).Remove(frames);
    engine.GetPhase(engine::FramePhase::Begin).Remove(quiet);
    outcome.frames = engine.GetClock().GetFrameCount();
    outcome.stall = watch.GetStall();
    outcome.counts = tutorialPlayer.GetCounts();
    // Added only here, so unlike the watch's failures these do not cut the run short.
    for (const std::string& failure : tutorialPlayer.GetFailures())
        outcome.failures.push_back(failure);
    // Covers the frame limit, and also a run that a failure cut short, which then gets this line
    // with the last step beside its own.
    if (!outcome.bEnded && !outcome.bStopped && outcome.stall.empty())
        outcome.failures.push_back(
            fmt::format("not ended within {} frames at {}", outcome.frames,
                        watch.DescribeStep(KestrovanGame::Find(engine) ? KestrovanGame::Find(engine)->GetTutorialStep()
                                                                       : std::nullopt)));
    // A run that was cut short has dice left and gestures missing as a matter of course, so only a
    // finished one is held to these checks.
    if (outcome.bEnded) {
        watch.CheckQueues();
        for (const auto& [gesture, count] : FindAskedGestures(*script)) {
            // Once is enough: a script with ten confirms and a count of 1 passes.
            if (outcome.counts.*count == 0)
                outcome.failures.push_back("the script asks for a " + gesture + " and the run made none");
        }
    }
    return outcome;
}

} // namespace player

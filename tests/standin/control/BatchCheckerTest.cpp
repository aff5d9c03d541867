#include "library/events/PackedFields.h"
#include "library/records/Prototypes.h"
#include "tests/support/StandIn.h"

#include <gmock/gmock.h>

#include <array>

namespace standin {
namespace {

using namespace kestrovan;
using test::FrameEvents;
using test::MakeOptions;
using testing::ElementsAre;
using testing::IsEmpty;

// A step with player 0 is reported as naming no player, so the default must not be 0. The test of
// allowed batches uses k_player + 1 as the other side.
constexpr std::uint32_t k_player = 123;

GameEvent::OperationsDisplay MakeStep(SelectionHint operation, OperationStep step, std::uint32_t player = k_player) {
    return {.operations_player_index = player,
            .operations_type = static_cast<std::int32_t>(operation),
            .operations_event = OperationsEvent::Make(step)};
}

// What comes before this move decides the verdict: after an open step alone it is a breach, after
// a result step it is allowed, and after a finish step it is a breach again.
const GameEvent::OutputEventAnimationToken k_cellToMap{
    .token_instance_id = 401,
    .animation_source_location = static_cast<std::uint32_t>(BoardLocation::AvailableCellTrack),
    .animation_destination_location = static_cast<std::uint32_t>(BoardLocation::Map),
    .animation_destination_instance_id = 301};
const GameEvent::OutputEventPause k_shortPause{PauseType::Short};
const GameEvent::OutputEventPause k_waitForAll{PauseType::UntilAllAnimationsEnd};

/// A scripted game whose batches the test writes, pumped through the entry points.
class BatchCheckerTest : public testing::Test {
protected:
    BatchCheckerTest() {
        entry::Initialize("Lua", 1);
        const GameParameters parameters{.scenario = 1};
        const AppPlayerData players[] = {{.id = k_firstOfflinePlayerID}, {.id = k_secondOfflinePlayerID}};
        entry::StartGame(&parameters, k_maxGamePlayers, players, 1);
        for (int update = 0; update < 4; ++update)
            Pump();
    }

    /// Replaces the game with a tutorial, whose batches keep more rules.
    void StartTutorial() {
        // The scenario and the players are the same as in the constructor; what differs is the
        // entry point that starts the game.
        const GameParameters parameters{.scenario = 1};
        const AppPlayerData players[] = {{.id = k_firstOfflinePlayerID}, {.id = k_secondOfflinePlayerID}};
        entry::StartTutorial(&parameters, k_maxGamePlayers, players, 1, 0, nullptr, 0, 0, nullptr, 0, nullptr, 0,
                             nullptr);
        for (int update = 0; update < 4; ++update)
            Pump();
    }

    // The buffer is thrown away, because the tests judge what the checker reports and not the
    // event bytes.
    void Pump() {
        std::array<std::byte, k_eventBufferBytes> buffer;
        entry::UpdateGame(buffer.data(), k_eventBufferBytes);
    }

    /// Plays one batch per step, and gives what the checker saw.
    std::vector<std::string> Play(std::vector<ScriptStep> steps) {
        // One pump for each step makes every step a batch of its own, which rules that span
        // batches need, such as the one for a popup whose options come an update late. The
        // breaches are taken after the last pump, so those of all the steps come back together.
        for (ScriptStep& step : steps) {
            m_standIn.OnUpdate(std::move(step));
            Pump();
        }
        return m_standIn->TakeBreaches();
    }

    test::StandIn m_standIn;
};

TEST_F(BatchCheckerTest, NamesEachBatchThatTheClientCouldNotShow) {
    constexpr auto recruit = SelectionHint::Recruit;
    // The numbers in the texts are event ids: 25 is an operations display and 3 a token animation,
    // so the first row expects a complaint about the cell that moves after the finish step.
    const struct {
        std::vector<ScriptStep> steps;
        // Must hold at least one text, because the loop below labels a failure with front(). The
        // whole list is compared, so an additional breach fails the row as well.
        std::vector<std::string> breaches;
    } cases[] = {
        {{{.events = FrameEvents(MakeStep(recruit, OperationStep::Open), MakeStep(recruit, OperationStep::Finish),
                                 k_cellToMap)}},
         {"UpdateGame: event 3 follows event 25 in its batch"}},
        {{{.events = FrameEvents(GameEvent::PlotResolution{}, GameEvent::OutputMessage{})}},
         {"UpdateGame: event 61 follows event 34 in its batch"}},
        {{{.events = FrameEvents(GameEvent::EndTurn{1}, GameEvent::EndTurn{2})}},
         {"UpdateGame: event 50 follows event 50 in its batch"}},
        {{{.events = FrameEvents(GameEvent::GameOver{}, k_shortPause)}},
         {"UpdateGame: event 24 is not the last of its batch"}},
        {{{.events = FrameEvents(GameEvent::CommitRequest{})}}, {"UpdateGame: event 42 comes with nothing to commit"}},
        {{{.events = FrameEvents(MakeStep(recruit, OperationStep::Open),
                                 MakeStep(SelectionHint::Travel, OperationStep::Target))}},
         {"UpdateGame: operation 41028 shows a step while operation 41024 of the same side is open"}},
        {{{.events = FrameEvents(MakeStep(recruit, OperationStep::Open), k_cellToMap)}},
         {"UpdateGame: a cell moves before the result of its row"}},
        {{{.events = FrameEvents(MakeStep(recruit, OperationStep::Open), MakeStep(recruit, OperationStep::Result),
                                 k_cellToMap)},
          {.events = FrameEvents(MakeStep(recruit, OperationStep::Finish))}},
         {"UpdateGame: an operation finishes before its animations are waited for"}},
        {{{.events = FrameEvents(MakeStep(recruit, OperationStep::Open, 0))}},
         {"UpdateGame: an operation step names no player"}},
        {{{.events = FrameEvents(GameEvent::SelectPosture{301}),
           .options = MakeOptions({{SelectionHint::NoAction, 0}})}},
         {"UpdateGame: the options that event 56 reads are not in the list of its call"}},
        {{{.events = FrameEvents(GameEvent::LeakEvent{})}, {.options = MakeOptions({{SelectionHint::LeakToken, 401}})}},
         {"UpdateGame: the options of a popup come after its batch"}},
    };
    for (const auto& [steps, breaches] : cases)
        EXPECT_EQ(Play(steps), breaches) << breaches.front();
}

TEST_F(BatchCheckerTest, LetsThroughWhatTheRulesAllow) {
    constexpr auto recruit = SelectionHint::Recruit;
    // Several cases are close relatives of a breach above. A commit request passes when there is
    // an uncommitted move, and an operation may finish in the next batch once k_waitForAll has
    // followed its cell.
    const std::vector<ScriptStep> cases[] = {
        // A stopping pause may follow a popup or a finish step.
        {{.events = FrameEvents(GameEvent::PrestigeRoll{}, k_shortPause)}},
        {{.events = FrameEvents(GameEvent::CommitRequest{}), .bUncommittedMove = true}},
        {{.events = FrameEvents(MakeStep(recruit, OperationStep::Open), MakeStep(recruit, OperationStep::Result),
                                k_cellToMap, k_waitForAll)},
         {.events = FrameEvents(MakeStep(recruit, OperationStep::Finish))}},
        // The other side's operation and a plot resolution after a finish are operations of their own.
        {{.events = FrameEvents(MakeStep(recruit, OperationStep::Open),
                                MakeStep(SelectionHint::WarOfIdeas, OperationStep::Open, k_player + 1))},
         {.events = FrameEvents(MakeStep(recruit, OperationStep::Finish))},
         {.events = FrameEvents(MakeStep(SelectionHint::ResolvePlot, OperationStep::Open))}},
        {{.events = FrameEvents(GameEvent::SelectPosture{301}),
          .options = MakeOptions({{SelectionHint::SoftPosture, 301}, {SelectionHint::HardPosture, 301}})}},
    };
    for (const std::vector<ScriptStep>& steps : cases)
        EXPECT_THAT(Play(steps), IsEmpty());
}

// Its destination is the 6 of the expected texts. k_waitForResolve is the pause that belongs to
// it, while k_waitForMap names 11 and so is the wrong one.
const GameEvent::OutputEventAnimationCard k_cardToResolve{
    .card_instance_id = 135, .animation_destination_location = BoardLocation::ResolveEffects};
const GameEvent::OutputEventPause k_waitForResolve{PauseType::UntilAnimationsToDestinationEnd,
                                                   static_cast<std::uint32_t>(BoardLocation::ResolveEffects)};
const GameEvent::OutputEventPause k_waitForMap{PauseType::UntilAnimationsToDestinationEnd,
                                               static_cast<std::uint32_t>(BoardLocation::Map)};
// This is event 55 of the expected texts; in a tutorial, displays and animations must not come
// before it in its batch.
const GameEvent::TutorialAISelectedOption k_chosen{SelectionHint::RecruitCountry, 301};

TEST_F(BatchCheckerTest, NamesEachTutorialBatchWhoseEventsAScriptCouldMiss) {
    constexpr auto recruit = SelectionHint::Recruit;
    // Each row is a single batch that breaks one rule. The second has the right pause but puts the
    // choice after the card, and the sixth has the card without a pause.
    const struct {
        std::vector<std::byte> events;
        std::string breach;
    } cases[] = {
        {.events = FrameEvents(MakeStep(recruit, OperationStep::Open), k_chosen),
         .breach = "UpdateGame: a display or an animation comes before event 55 in its batch"},
        {.events = FrameEvents(k_cardToResolve, k_chosen, k_waitForResolve),
         .breach = "UpdateGame: a display or an animation comes before event 55 in its batch"},
        {.events = FrameEvents(k_waitForAll), .breach = "UpdateGame: a tutorial pauses for all animations"},
        {.events = FrameEvents(k_cardToResolve, k_cardToResolve, k_waitForResolve),
         .breach = "UpdateGame: an animation to 6 is not waited for before the next one"},
        {.events = FrameEvents(k_cardToResolve, k_waitForMap),
         .breach = "UpdateGame: the pause after an animation to 6 waits for 11"},
        {.events = FrameEvents(k_cardToResolve),
         .breach = "UpdateGame: an animation to 6 ends its batch without its pause"},
        {.events = FrameEvents(k_cardToResolve, k_waitForResolve, MakeStep(recruit, OperationStep::Target)),
         .breach = "UpdateGame: event 25 follows the pause for an animation in a tutorial's batch"},
        {.events = FrameEvents(GameEvent::CountryTest{301}, GameEvent::TrackPrestige{7}),
         .breach = "UpdateGame: event 16 follows event 33 in a tutorial's batch"},
    };
    // Must come before the first Play, since the constructor has started an ordinary game, where
    // these rules do not apply.
    StartTutorial();
    // ElementsAre with a single text demands that breach and no second one.
    for (const auto& [events, breach] : cases)
        EXPECT_THAT(Play({{.events = events}}), ElementsAre(breach)) << breach;

    // The open step of the operation that the card pays for comes with it, and so does the list of its first choice.
    EXPECT_THAT(Play({{.events = FrameEvents(k_chosen, k_cardToResolve, k_waitForResolve,
                                             MakeStep(recruit, OperationStep::Open)),
                       .options = MakeOptions({{SelectionHint::RecruitCountry, 301}})}}),
                IsEmpty());
}

TEST_F(BatchCheckerTest, KeepsTheTutorialsRulesOutOfAnOrdinaryGame) {
    // A tutorial would not allow this batch: the card flies before event 55, and the pause is for
    // all animations. Without StartTutorial nothing may be reported.
    EXPECT_THAT(Play({{.events = FrameEvents(k_cardToResolve, k_waitForAll, GameEvent::CountryTest{301}, k_chosen)}}),
                IsEmpty());
}

} // namespace
} // namespace standin

/*
 * Checks that the board is rebuilt from the library's current operation events once on opening,
 * and that a later rebuild replays them to the board's views but not to the tutorial.
 */
#include "library/events/PackedFields.h"
#include "tests/board/BoardFixture.h"

#include <algorithm>

namespace kestrovan {
namespace {

using testing::Contains;
using testing::Not;

class KestrovanGameReplay : public BoardFixture {
protected:
    // Matches only the start of the call, so its arguments don't matter. Taking the calls empties
    // the record, and a second count starts from zero.
    int TakeReplayCount() {
        const std::vector<std::string> calls = m_standIn.TakeCalls();
        return static_cast<int>(std::ranges::count_if(
            calls, [](const std::string& call) { return call.starts_with("GetCurrentOperationsDisplayEvents("); }));
    }
};

TEST_F(KestrovanGameReplay, TheFirstFrameRebuildsTheBoardOnce) {
    OpenGame();
    EXPECT_EQ(TakeReplayCount(), 1);
}

TEST_F(KestrovanGameReplay, ARebuildRedrawsTheOperationInTheOverlaysAndLeavesTheTutorialWhereItIs) {
    OpenLoadedGame();
    m_game->StartTutorial(std::make_unique<FakeTutorial>(m_trace));
    GameEvent::OperationsDisplay open{};
    open.operations_player_index = k_localPlayer;
    open.operations_type = static_cast<std::int32_t>(SelectionHint::Recruit);
    open.operations_event = OperationsEvent::Make(OperationStep::Open, true);
    m_standIn.SetAnswer(EntryPoint::GetCurrentOperationsDisplayEvents, std::vector{open});
    // Drops what opening the game and starting the tutorial traced, so that the trace below holds
    // the rebuild alone.
    TakeTrace();
    m_game->RebuildGame();
    const CallTrace trace = TakeTrace();
    EXPECT_THAT(trace, Contains("J.Event25"));
    EXPECT_THAT(trace, Contains("US.Event25"));
    EXPECT_THAT(trace, Not(Contains("Tutorial.Event25")));

    // The same step as it happens still reaches the tutorial.
    OnUpdate(test::FrameEvents(open));
    // Here the event comes through a library update instead of the rebuild's query, and that path
    // does include the tutorial.
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), Contains("Tutorial.Event25"));
}

} // namespace
} // namespace kestrovan

#include "tests/board/BoardFixture.h"

namespace kestrovan {
namespace {

using testing::SizeIs;

class RebuildReplay : public BoardFixture {
protected:
    void SetOperation(std::size_t steps) {
        std::vector<GameEvent::OperationsDisplay> operation(steps);
        for (std::size_t i = 0; i < steps; ++i)
            operation[i].operations_points = static_cast<std::int32_t>(i);
        m_standIn.SetAnswer(EntryPoint::GetCurrentOperationsDisplayEvents, operation);
    }

    /// The display events that both overlays heard since the last time.
    CallTrace TakeDisplayEvents() {
        CallTrace events;
        // TakeTrace empties the trace, so each call covers only what came since the last one.
        for (std::string& call : TakeTrace()) {
            if (call.ends_with("Event25"))
                events.push_back(std::move(call));
        }
        return events;
    }
};

TEST_F(RebuildReplay, EveryRebuildReplaysTheRunningOperationToBothOverlaysAlike) {
    SetOperation(3);
    OpenLoadedGame();
    TakeTrace();
    m_game->RebuildGame();
    const CallTrace first = TakeDisplayEvents();
    // Three steps, each heard by two overlays.
    EXPECT_THAT(first, SizeIs(6));
    m_game->RebuildGame();
    EXPECT_EQ(TakeDisplayEvents(), first);
}

TEST_F(RebuildReplay, AnOperationLongerThanTheBufferReplaysWhatFitsAndNoneReplaysNothing) {
    SetOperation(30);
    OpenLoadedGame();
    TakeTrace();
    m_game->RebuildGame();
    // 1,408 bytes hold 27 framed records of 52 bytes.
    EXPECT_THAT(TakeDisplayEvents(), SizeIs(2 * 27));
    SetOperation(0);
    m_game->RebuildGame();
    EXPECT_THAT(TakeDisplayEvents(), SizeIs(0));
}

} // namespace
} // namespace kestrovan

/*
 * Follows a game through its loading, frame by frame, and checks the hold at the end, its reset
 * for a next game and the progress text. The hold count falls by one per frame from 3, and the
 * library is not updated until it has run out.
 */
#include "tests/board/BoardFixture.h"

namespace kestrovan {
namespace {

using testing::ElementsAre;

class KestrovanGameFrame : public BoardFixture {};

TEST_F(KestrovanGameFrame, TheLoadIsHeldForThreeFramesAndTheThirdEndsTheLoadingScreen) {
    OpenGame();
    ASSERT_TRUE(m_engine.StepUntil([&] { return KestrovanGame::GetLoadingScreenHoldUpdateCount() != 0; }, 10));
    EXPECT_EQ(KestrovanGame::GetLoadingScreenHoldUpdateCount(), 3u);
    TakeUpdateCount();

    // The screen is checked before each step, so it must still be up when frame 3 begins and be
    // gone after it. The fourth step is the first to update the library.
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_FALSE(GetLoadingScreen().m_bLoadSequenceComplete) << frame;
        EXPECT_TRUE(GetLoadingScreen().m_loadingCanvas->IsActiveSelf()) << frame;
        m_engine.Step();
        EXPECT_EQ(TakeUpdateCount(), 0) << frame;
        EXPECT_EQ(m_game->GetPumpGate(), PumpGate::LoadHold) << frame;
    }
    EXPECT_TRUE(GetLoadingScreen().m_bLoadSequenceComplete);
    EXPECT_FALSE(GetLoadingScreen().m_loadingCanvas->IsActiveSelf());
    m_engine.Step();
    EXPECT_EQ(TakeUpdateCount(), 1);
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::None);
}

TEST_F(KestrovanGameFrame, AGameLeftDuringTheLoadHoldDoesNotHoldTheNextOne) {
    OpenGame();
    ASSERT_TRUE(m_engine.StepUntil([&] { return KestrovanGame::GetLoadingScreenHoldUpdateCount() != 0; }, 10));
    m_engine.Step();
    ASSERT_EQ(KestrovanGame::GetLoadingScreenHoldUpdateCount(), 2u);

    // The count is read through the class, not a game object, so the 2 left by the first game must
    // be cleared here.
    OpenGame();
    EXPECT_EQ(KestrovanGame::GetLoadingScreenHoldUpdateCount(), 0u);
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::None);
}

TEST_F(KestrovanGameFrame, LoadProgressBelowCompletionMovesTheBarOfPartOne) {
    OpenGame();
    std::vector<std::string> texts;
    ASSERT_TRUE(m_engine.StepUntil(
        [&] {
            // Only changes are kept, so frames without progress add nothing. For 0.25 the bar
            // stands at 0.5 + 0.25 / 2 = 0.625, shown as 62%.
            if (texts.empty() || texts.back() != GetLoadingScreen().GetProgressText())
                texts.push_back(GetLoadingScreen().GetProgressText());
            return KestrovanGame::GetLoadingScreenHoldUpdateCount() != 0;
        },
        10));
    // Part 0, the scene, fills half the bar, and the game's 0.25, 0.5 and 1.0 the other half.
    EXPECT_THAT(texts, ElementsAre("62%", "75%", "100%"));
}

} // namespace
} // namespace kestrovan

/*
 * Checks a loading screen that sums several load parts into one percentage, and a network helper
 * that has no network to act on. The fixture loads a scene whose builder makes the screen, and the
 * tests fetch it through its instance function. BeginLoadSequence opens a number of parts,
 * progress is reported by part index, and the canvas hides once the last part is marked complete.
 */
#include "frontend/LoadLevelSplashScreen.h"
#include "frontend/Network.h"
#include "frontend/ScreenManager.h"
#include "library/LibraryServices.h"
#include "tests/support/StandIn.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoadingScreen : public testing::Test {
protected:
    LoadingScreen() {
        m_engine.GetScenes().Register("Startup", LoadLevelSplashScreen::Build);
        m_engine.GetScenes().Load("Startup");
        m_engine.Step();
    }

    LoadLevelSplashScreen& GetScreen() { return *LoadLevelSplashScreen::instance(m_engine); }

    test::UiTestEngine m_engine;
};

TEST_F(LoadingScreen, ShowsTheSumOfItsPartsUntilEveryPartIsComplete) {
    LoadLevelSplashScreen& screen = GetScreen();
    // Before a sequence begins, the screen counts as complete and stays hidden.
    EXPECT_TRUE(screen.m_bLoadSequenceComplete);
    EXPECT_FALSE(screen.m_loadingCanvas->IsActiveSelf());

    int completions = 0;
    screen.BeginLoadSequence(2);
    screen.SetPartCompleteCallback(0, [&] { ++completions; });
    EXPECT_TRUE(screen.m_loadingCanvas->IsActiveSelf());
    // The parts weigh the same: half of part 0 and none of part 1 make (0.5 + 0) / 2 = 25%. Index
    // 2 is refused because two parts have the indices 0 and 1.
    EXPECT_TRUE(screen.SetProgressDisplay(0.5f, 0));
    EXPECT_EQ(screen.GetProgressText(), "25%");
    EXPECT_FALSE(screen.SetProgressDisplay(0.5f, 2)) << "A part outside the sequence";

    EXPECT_TRUE(screen.MarkLoadComplete(0));
    EXPECT_FALSE(screen.MarkLoadComplete(0));
    EXPECT_EQ(completions, 1);
    // Part 0 now counts in full, so the sum is (1 + 0.5) / 2 = 75%.
    EXPECT_TRUE(screen.SetProgressDisplay(0.5f, 1));
    EXPECT_EQ(screen.GetProgressText(), "75%");
    EXPECT_FALSE(screen.m_bLoadSequenceComplete);

    EXPECT_TRUE(screen.MarkLoadComplete(1));
    EXPECT_TRUE(screen.m_bLoadSequenceComplete);
    EXPECT_FALSE(screen.m_loadingCanvas->IsActiveSelf());
    EXPECT_FALSE(screen.SetProgressDisplay(0.9f, 1));
    EXPECT_FALSE(screen.MarkLoadComplete(1));
}

TEST_F(LoadingScreen, TheFirstStaysAcrossLoadsAndASecondRemovesItself) {
    LoadLevelSplashScreen* first = &GetScreen();
    m_engine.GetScenes().Load("Startup");
    m_engine.Step();
    EXPECT_EQ(LoadLevelSplashScreen::instance(m_engine), first);
    // The second screen has removed itself, and the first does not count among the active scene's
    // roots.
    EXPECT_EQ(m_engine.GetScenes().GetActiveScene().GetRootCount(), 0);
}

TEST_F(LoadingScreen, GoingToTheFrontEndLoadsTheGameSceneAsTheFirstOfTwoParts) {
    m_engine.GetScenes().Register(std::string(ScreenManager::k_inGameScene), [](engine::Scene& scene) {
        scene.CreateObject("A");
        scene.CreateObject("B");
    });
    // The result is not needed; the call is what sets the load of the in-game scene going.
    ScreenManager::instance(m_engine);
    ASSERT_TRUE(m_engine.StepUntil([&] { return m_engine.GetScenes().IsLoaded(ScreenManager::k_inGameScene); }, 10));
    m_engine.Step();
    EXPECT_FALSE(GetScreen().m_bLoadSequenceComplete);
    // The loaded scene is one of two parts: (1 + 0) / 2 = 50%.
    EXPECT_EQ(GetScreen().GetProgressText(), "50%");
    EXPECT_FALSE(GetScreen().MarkLoadComplete(0)) << "The scene's part is complete.";
    EXPECT_TRUE(GetScreen().MarkLoadComplete(1));
}

TEST(Network, WithoutOneThereIsNothingToReconnect) {
    test::StandIn standIn;
    test::TestEngine engine;
    InstallLibraryServices(engine, test::StandIn::GetFile());
    EXPECT_EQ(Network::m_Network(engine), nullptr);
    Network::PrepareForReconnect(engine);
    EXPECT_THAT(engine.GetErrors(), ElementsAre("Error! -- Network.Disconnect(): NO NETWORK OBJECT EXISTS"));
    EXPECT_THAT(standIn.TakeCalls(), IsEmpty());
}

} // namespace
} // namespace kestrovan

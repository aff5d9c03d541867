/*
 * Drives ScreenManager in test engines and checks what it keeps across scene loads, how it hands
 * the sound over from menu to game, and where it goes when asked for a screen. The audio tests
 * load "First" for the audio object, then "Startup" for the navigator, and step until the game
 * scene is active. The navigation table needs no scenes: it calls one operation on a fresh
 * navigator and compares the errors logged, in order.
 */
#include "shell/ScreenManager.h"

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioSettingsHandler.h"
#include "framework/audio/MusicHandler_Brimhold.h"
#include "tests/support/ShippedAudio.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kestrovan {
namespace {

TEST(ScreenManager, TheFirstKeepsTheFileNamesAcrossLoadsAndASecondRemovesItself) {
    test::TestEngine engine;
    engine.GetScenes().Register("Startup", ScreenManager::Build);
    engine.GetScenes().Load("Startup");
    engine.Step();
    // Set on the live instance, so a second navigator that took its place or reset it would show
    // up as other names below.
    ScreenManager::instance(engine).s_shortFilename = "short";
    ScreenManager::instance(engine).s_fullFilename = "full";

    engine.GetScenes().Load("Startup");
    engine.Step();

    // The active scene is now the second "Startup". No roots means that the second navigator's
    // object is gone and that the first does not live in this scene.
    EXPECT_EQ(engine.GetScenes().GetActiveScene().GetRootCount(), 0);
    // Read through SaveDestination and not ScreenManager, which also shows that a lookup by that
    // type finds the surviving navigator.
    const SaveFiles files = engine.GetInstances().Find<SaveDestination>()->GetSaveFiles();
    EXPECT_EQ(files.shortFile, "short");
    EXPECT_EQ(files.fullFile, "full");
}

/// The scenes of a run with their audio and the shipped clips: the first makes "/Audio", which plays the menu music,
/// the next the navigator, which loads the in-game scene with its layered music.
class ScreenManagerAudio : public testing::Test {
protected:
    // The audio services go in before "First" loads, so its sources can play at once. Just that
    // scene is loaded here: a test begins with the menu music playing and loads "Startup" itself.
    ScreenManagerAudio() {
        test::EmplaceShippedAudio(m_engine, m_folder / "settings.txt");
        m_engine.GetScenes().Register("First", AudioSettingsHandler::Build);
        m_engine.GetScenes().Register("Startup", ScreenManager::Build);
        m_engine.GetScenes().Register(std::string(ToSceneName(ScreenId::InGameAlt)), MusicHandler_Brimhold::Build);
        m_engine.GetScenes().Load("First");
        m_engine.Step();
    }

    // Neither this helper nor the next checks for null, so they may be called just while "/Audio"
    // exists.
    const engine::AudioSource& GetMenuMusic() {
        return *m_engine.GetScenes().Find("/Audio")->GetComponent<AudioSettingsHandler>()->m_musicSource;
    }
    const engine::AudioSource& GetStartGameSound() {
        return *m_engine.GetScenes().Find("/Audio/AudioStartGame")->GetComponent<engine::AudioSource>();
    }

    test::TemporaryFolder m_folder;
    test::TestEngine m_engine;
};

TEST_F(ScreenManagerAudio, LoadingAGameEndsTheMenuMusicForGoodAndPlaysTheStartGameSound) {
    ASSERT_TRUE(GetMenuMusic().IsPlaying());
    ASSERT_FALSE(GetStartGameSound().IsPlaying());

    m_engine.GetScenes().Load("Startup");
    m_engine.Step();
    // One step after the load is enough for both changes; the test does not wait for the game
    // scene here.
    EXPECT_FALSE(GetMenuMusic().IsPlaying());
    EXPECT_TRUE(GetStartGameSound().IsPlaying());

    // Steps until the scene's name shows up and not a fixed number of times, so the test does not
    // depend on how long the load takes.
    ASSERT_TRUE(m_engine.StepUntilOtherThread(
        [&] { return m_engine.GetScenes().GetActiveScene().GetName() == ToSceneName(ScreenId::InGameAlt); }));
    // The playlist would start its next track on any frame that finds the music silent.
    m_engine.Step(10);
    EXPECT_FALSE(GetMenuMusic().IsPlaying());
    const auto* layered = m_engine.GetScenes().Find("/LayeredMusic")->GetComponent<MusicHandler_Brimhold>();
    // The first stem is playing, so the silent menu source means that the layered music took over
    // and not that audio stopped altogether.
    EXPECT_TRUE(layered->m_audio[MusicHandler_Brimhold::k_firstStem]->IsPlaying());
    // gtest evaluates the streamed message just when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(m_engine.GetWarnings().empty()) << m_engine.GetWarnings().front();
}

TEST_F(ScreenManagerAudio, AGameLoadsWithoutTheAudioObject) {
    // DestroyNow takes the object away before "Startup" loads, so the navigator starts with no
    // menu music to end and no start sound to play.
    m_engine.GetScenes().Find("/Audio")->DestroyNow();
    m_engine.GetScenes().Load("Startup");
    ASSERT_TRUE(m_engine.StepUntilOtherThread(
        [&] { return m_engine.GetScenes().GetActiveScene().GetName() == ToSceneName(ScreenId::InGameAlt); }));
    EXPECT_TRUE(m_engine.GetWarnings().empty()) << m_engine.GetWarnings().front();
}

TEST_F(ScreenManagerAudio, AStartUpGameOpensInPlaceOfTheFrontEndAndLoadsTheGameSceneItself) {
    // Each round has an engine of its own. When the callback loads nothing, "Startup" stays active
    // and the start sound is silent; when it calls LoadIntoGameScreen, the sound plays and the
    // game scene follows.
    for (const bool bLoads : {false, true}) {
        test::TestEngine engine;
        test::EmplaceShippedAudio(engine, m_folder / "settings.txt");
        engine.GetScenes().Register("First", AudioSettingsHandler::Build);
        engine.GetScenes().Register("Startup", ScreenManager::Build);
        // An empty builder is enough, as the test asks just for the name of the active scene.
        engine.GetScenes().Register(std::string(ToSceneName(ScreenId::InGameAlt)), [](engine::Scene&) {});
        int starts = 0;
        // Put in place before "Startup" loads, so the navigator finds it there. The counter shows
        // that five steps still run it once.
        engine.GetServices().Emplace<StartUpGame>([&starts, bLoads](engine::Engine& started) {
            ++starts;
            if (bLoads)
                ScreenManager::instance(started).LoadIntoGameScreen(-1);
        });
        engine.GetScenes().Load("First");
        engine.Step();
        engine.GetScenes().Load("Startup");
        engine.Step(5);
        EXPECT_EQ(starts, 1);
        const auto& sound = *engine.GetScenes().Find("/Audio/AudioStartGame")->GetComponent<engine::AudioSource>();
        EXPECT_EQ(sound.IsPlaying(), bLoads);
        if (bLoads)
            EXPECT_TRUE(engine.StepUntilOtherThread(
                [&] { return engine.GetScenes().GetActiveScene().GetName() == ToSceneName(ScreenId::InGameAlt); }));
        else
            EXPECT_EQ(engine.GetScenes().GetActiveScene().GetName(), "Startup");
    }
}

// The start screen is kept as a scene name, so setting it by id stores the converted text:
// JoinViewGame becomes "Join/View Game".
TEST(ScreenManager, StartsWithTheFirstScreenAsTheScreenToShowAndTakesTheNextByItsId) {
    test::TestEngine engine;
    ScreenManager& screens = ScreenManager::instance(engine);
    EXPECT_EQ(screens.s_onStartScreen, "Title Menu");
    screens.SetOnStartScreen(ScreenId::JoinViewGame);
    EXPECT_EQ(screens.s_onStartScreen, "Join/View Game");
}

struct NavigationCase {
    const char* name;
    std::function<void(ScreenManager&)> navigate;
    // The complete error log expected after the call, in order, so an extra or missing fallback
    // fails the case.
    std::vector<std::string> errors;
};

// The logged text ends with the screen's name, which each case appends. For an empty name the bare
// prefix is the whole message.
const std::string k_pushError = "ScreenManager::PushScene() - Attempted to show menu not in menu manager: ";
const std::string k_goToError = "ScreenManager::GoToScene() - Attempted to show menu not in menu manager: ";

class ScreenManagerNavigation : public testing::TestWithParam<NavigationCase> {};

/// No screen registers before the front end is built, so every name is one that the navigator does not know.
TEST_P(ScreenManagerNavigation, LogsAScreenThatItDoesNotKnowAndFallsBackAsItsOperationSays) {
    test::TestEngine engine;
    GetParam().navigate(ScreenManager::instance(engine));
    EXPECT_EQ(engine.GetErrors(), GetParam().errors);
}

// A failed push logs its own error and then goes to the title menu, which is unknown here too, so
// it leaves two lines. A failed go-to logs one line and stops. Going to the empty name is handled
// as a push: the push error with nothing after its prefix, then the title menu's go-to error.
INSTANTIATE_TEST_SUITE_P(
    UnknownAndEmptyNames, ScreenManagerNavigation,
    testing::Values(NavigationCase{"PushThenGoToTheFirstScreen",
                                   [](ScreenManager& screens) {
                                       screens.PushScene(ScreenId::Connecting, "Disconnect_Connecting");
                                   },
                                   {k_pushError + "Connecting", k_goToError + "Title Menu"}},
                    NavigationCase{"PushOfANameOfTheScene",
                                   [](ScreenManager& screens) { screens.PushScene("Friends List", "Button Friends"); },
                                   {k_pushError + "Friends List", k_goToError + "Title Menu"}},
                    NavigationCase{"GoToChangesNothing",
                                   [](ScreenManager& screens) {
                                       screens.GoToScene(ScreenId::OnlineLobby, true, "GameDetails_JoinGame");
                                   },
                                   {k_goToError + "Online Lobby"}},
                    NavigationCase{"GoToOfTheEmptyNamePushesIt",
                                   [](ScreenManager& screens) { screens.GoToScene("", false, ""); },
                                   {k_pushError, k_goToError + "Title Menu"}}),
    [](const testing::TestParamInfo<NavigationCase>& tested) { return tested.param.name; });

} // namespace
} // namespace kestrovan

/*
 * Loads scenes with the shipped audio clips and checks which objects exist and what they play. The
 * fixture registers the builders under scene names, and Load brings up a scene and runs one frame
 * before a test looks at it. Both tests also require that no warning was logged.
 */
#include "engine/audio/AudioSource.h"
#include "framework/audio/AmbianceController.h"
#include "framework/audio/AudioSettingsHandler.h"
#include "framework/audio/MusicHandler_Brimhold.h"
#include "tests/support/ShippedAudio.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace kestrovan {
namespace {

/// The scenes' audio objects with the shipped clips.
class AudioScenesTest : public testing::Test {
protected:
    AudioScenesTest() {
        test::EmplaceShippedAudio(m_engine, m_folder / "settings.txt");
        m_engine.GetScenes().Register("First", AudioSettingsHandler::Build);
        m_engine.GetScenes().Register("Game", AmbianceController::Build);
        // A second builder under the same name adds to the scene and does not replace the first:
        // the last test finds the objects of both.
        m_engine.GetScenes().Register("Game", MusicHandler_Brimhold::Build);
    }

    void Load(const std::string& scene) {
        m_engine.GetScenes().Load(scene);
        m_engine.Step();
    }

    // Declared before the engine so that it is destroyed after it, as the settings file given to
    // the engine lies in this folder.
    test::TemporaryFolder m_folder;
    test::TestEngine m_engine;
};

TEST_F(AudioScenesTest, TheAudioObjectPlaysTheMenuMusicAndOutlivesTheFirstScene) {
    Load("First");
    const auto* handler = m_engine.GetScenes().Find("/Audio")->GetComponent<AudioSettingsHandler>();
    ASSERT_TRUE(handler);
    EXPECT_TRUE(handler->m_musicSource->IsPlaying());
    EXPECT_TRUE(handler->m_musicSource->GetClip()->name.starts_with("Menu_"));

    // Not this object but the navigator ends the menu music, as it loads a game.
    Load("Game");
    ASSERT_TRUE(m_engine.GetScenes().Find("/Audio"));
    engine::SceneObject* startGame = m_engine.GetScenes().Find("/Audio/AudioStartGame");
    ASSERT_TRUE(startGame);
    EXPECT_TRUE(startGame->IsActiveInHierarchy());
    EXPECT_EQ(startGame->GetComponent<engine::AudioSource>()->GetClip()->name, "StartGame");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(m_engine.GetWarnings().empty()) << m_engine.GetWarnings().front();
}

TEST_F(AudioScenesTest, AGameHasItsLayeredMusicFromItsFirstFrame) {
    Load("Game");
    const auto* music = m_engine.GetScenes().Find("/LayeredMusic")->GetComponent<MusicHandler_Brimhold>();
    ASSERT_TRUE(music);
    // The stems must all stand at the same sample, so the first one serves as the measure for the
    // others. Sources before k_firstStem are left out of the comparison.
    const std::uint32_t position = music->m_audio[MusicHandler_Brimhold::k_firstStem]->GetSamplePosition();
    EXPECT_GT(position, 0u);
    for (std::size_t i = MusicHandler_Brimhold::k_firstStem; i < MusicHandler_Brimhold::k_sourceCount; ++i) {
        EXPECT_TRUE(music->m_audio[i]->IsPlaying());
        EXPECT_EQ(music->m_audio[i]->GetSamplePosition(), position);
    }
    const auto* ambiance = m_engine.GetScenes().Find("/Ambiance")->GetComponent<AmbianceController>();
    ASSERT_TRUE(ambiance);
    EXPECT_TRUE(ambiance->m_audioSource->IsIgnoringListenerVolume());
    EXPECT_TRUE(m_engine.GetWarnings().empty()) << m_engine.GetWarnings().front();
}

} // namespace
} // namespace kestrovan

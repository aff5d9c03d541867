/*
 * Runs the settings handler in the fixture's engine and checks which tracks play, how loud they
 * are and which volumes are kept. Tests build a handler on an inactive object, fill in its sources
 * and playlists, then activate it, which is when the music starts. Time then passes through Step,
 * fifty frames to the second. Results are read from the handler's own sources, from the level
 * heard or from the fixture's load counts.
 */
#include "framework/audio/AudioSettingsHandler.h"

#include "engine/ui/widgets/Slider.h"
#include "library/KestrovanLib.h"
#include "library/LibraryServices.h"
#include "library/startup/LibraryLifetime.h"
#include "tests/framework/audio/AudioFixture.h"
#include "tests/support/StandIn.h"

namespace kestrovan {
namespace {

class AudioSettingsHandlerTest : public AudioFixture {
protected:
    /// A handler with its sources, not yet created.
    AudioSettingsHandler& MakeHandler(std::vector<AudioSettingsHandler::Playlist> playlists) {
        // The object stays inactive until SetActive(true), so the fields set below, and those a
        // test sets after this returns, are in place before the handler starts.
        engine::SceneObject& object = CreateInactiveObject("Audio");
        auto& handler = object.AddComponent<AudioSettingsHandler>();
        handler.m_musicList = std::move(playlists);
        handler.m_musicSource = AddSource(object);
        handler.m_soundEffectSliderSource = AddSource(object);
        handler.m_soundEffectSliderSource->SetClip(m_preview);
        handler.m_ambianceSliderSource = AddSource(object);
        handler.m_ambianceMusicSliderSource = AddSource(object);
        handler.m_winMusic = "Music/Win";
        handler.m_loseMusic = "Music/Lose";
        return handler;
    }

    AudioSettingsHandler& StartHandler(std::vector<AudioSettingsHandler::Playlist> playlists) {
        AudioSettingsHandler& handler = MakeHandler(std::move(playlists));
        handler.GetObject().SetActive(true);
        return handler;
    }

    // An empty result stands for a stopped source as well as for one without a clip. The clip of
    // "Music/A" is named "A".
    std::string GetPlayingName(const AudioSettingsHandler& handler) const {
        const auto& source = *handler.m_musicSource;
        return source.IsPlaying() && source.GetClip() ? source.GetClip()->name : "";
    }

    /// The names of the tracks in the order in which they start, over so many frames.
    std::vector<std::string> ListTracks(const AudioSettingsHandler& handler, int frames) {
        std::vector<std::string> names;
        for (int frame = 0; frame < frames; ++frame) {
            const std::string name = GetPlayingName(handler);
            // Silent frames are skipped, and a name is added only when it differs from the last
            // one. Frames that read A, A, nothing, B, B give A, B, so a looping track is listed
            // once.
            if (!name.empty() && (names.empty() || names.back() != name))
                names.push_back(name);
            Step();
        }
        return names;
    }

    engine::Slider& MakeSlider(float value) {
        auto& slider = GetEngine().CreateObject("Slider").AddComponent<engine::Slider>();
        slider.SetValue(value);
        return slider;
    }

    // One second of mono at a constant 16384, half of the 16-bit full scale, so it sounds equally
    // loud at whatever moment it is measured.
    std::shared_ptr<const engine::AudioClip> m_preview = std::make_shared<const engine::AudioClip>(
        engine::AudioClip{"Preview", k_clipRate, 1, std::vector<std::int16_t>(k_clipRate, 16384)});
};

TEST_F(AudioSettingsHandlerTest, APlaylistPlaysInOrderAndItsLastTrackLoops) {
    for (const char* path : {"Music/A", "Music/B", "Music/C"})
        AddClip(path, 0.1);
    AudioSettingsHandler& handler = StartHandler({{.musicList = {"Music/A", "Music/B", "Music/C"}}});

    EXPECT_EQ(ListTracks(handler, 50), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(handler.m_musicSource->IsLooping());
    EXPECT_EQ(handler.GetCurrentAudioIndex(), 2);
}

TEST_F(AudioSettingsHandlerTest, TheStartingPlaylistOnlyDecidesWhetherMusicStarts) {
    AddClip("Music/A", 1);
    AddClip("Music/T", 1);
    // MakeHandler instead of StartHandler, because the index has to be set before the activation.
    AudioSettingsHandler& handler = MakeHandler({{.musicList = {"Music/A"}}, {.musicList = {"Music/T"}}});
    handler.m_startingPlaylistIndex = 1;
    handler.GetObject().SetActive(true);
    EXPECT_EQ(GetPlayingName(handler), "A");

    AudioSettingsHandler& silent = MakeHandler({{.musicList = {"Music/A"}}, {}});
    // Here index 1 names an empty list, and that alone keeps the handler silent although list 0
    // has a track.
    silent.m_startingPlaylistIndex = 1;
    silent.GetObject().SetActive(true);
    Step(5);
    EXPECT_EQ(GetPlayingName(silent), "");
}

TEST_F(AudioSettingsHandlerTest, ATutorialGamePlaysTheSecondPlaylistOrElseTheFirst) {
    test::StandIn standIn;
    standIn.SetAnswer(EntryPoint::GetIsTutorialGame, std::int32_t{1});
    InstallLibraryServices(GetEngine(), test::StandIn::GetFile());
    AddClip("Music/A", 1);
    EXPECT_EQ(GetPlayingName(StartHandler({{.musicList = {"Music/A"}}, {.musicList = {"Music/T"}}})), "A")
        << "No game runs before the library is initialised.";
    GetEngine().GetServices().Get<LibraryLifetime>().Initialize("Lua");
    AddClip("Music/T", 1);

    EXPECT_EQ(GetPlayingName(StartHandler({{.musicList = {"Music/A"}}, {.musicList = {"Music/T"}}})), "T");
    const AudioSettingsHandler& onePlaylist = StartHandler({{.musicList = {"Music/A"}}});
    EXPECT_EQ(onePlaylist.GetCurrentPlaylistIndex(), 0);
    EXPECT_EQ(GetPlayingName(onePlaylist), "A");
}

TEST_F(AudioSettingsHandlerTest, ATrackThatCannotBeLoadedIsTriedOnceAndPassedOver) {
    AddBrokenClip("Music/Broken");
    AddClip("Music/A", 0.1);
    AudioSettingsHandler& handler = StartHandler({{.musicList = {"Music/Broken", "Music/A"}}});
    // No Step has run yet, so the broken track must be passed over during the activation itself.
    EXPECT_EQ(GetPlayingName(handler), "A");

    // The 0.1 s track ends many times in these 4 s. A handler that went back to the start of its
    // list would load the broken path again.
    Step(200);
    EXPECT_EQ(CountLoads("Music/Broken"), 1u);

    AddBrokenClip("Music/AlsoBroken");
    const AudioSettingsHandler& hopeless = StartHandler({{.musicList = {"Music/AlsoBroken", "Music/Missing"}}});
    Step(200);
    EXPECT_EQ(GetPlayingName(hopeless), "");
    EXPECT_EQ(CountLoads("Music/AlsoBroken"), 1u);
    EXPECT_EQ(CountLoads("Music/Missing"), 1u);
    EXPECT_EQ(GetEngine().GetErrors().size(), 2u);
}

TEST_F(AudioSettingsHandlerTest, MusicIgnoresTheListenerVolumeAndEffectsFollowIt) {
    GetSettings().SetFloat("MusicVolume", 0.5f);
    GetSettings().SetFloat("EffectsVolume", 0.25f);
    AddClip("Music/A", 10);
    AudioSettingsHandler& handler = StartHandler({{.musicList = {"Music/A"}}});
    Step(2);
    // If the listener volume applied to music too, this would be 0.5 * 0.25, an eighth of k_level.
    EXPECT_FLOAT_EQ(Hear(), k_level * 0.5f);

    engine::AudioSource& effect = AddSource(GetEngine().CreateObject("Effects"));
    effect.PlayOneShot(m_preview);
    Step(2);
    EXPECT_FLOAT_EQ(Hear(), k_level * 0.5f + k_level * 0.25f);

    // Music at 0.5 and the effect at 1 add up to 1.5 times k_level. The preview lasts 50 frames
    // and only 6 have passed by the last check, so it is still heard there.
    handler.SetEffectsVolume(&MakeSlider(1));
    Step(2);
    EXPECT_FLOAT_EQ(Hear(), k_level * 0.5f + k_level);
    handler.SetMusicVolume(&MakeSlider(0));
    Step(2);
    EXPECT_FLOAT_EQ(Hear(), k_level);
}

TEST_F(AudioSettingsHandlerTest, TheStoredVolumesSurviveARestart) {
    AudioSettingsHandler& first = StartHandler({});
    engine::Slider& music = MakeSlider(0);
    engine::Slider& effects = MakeSlider(0);
    first.RetrieveAudioSliderSettings(&music, &effects);
    EXPECT_EQ(music.GetValue(), 0.5f);
    EXPECT_EQ(effects.GetValue(), 0.5f);

    // The four volumes differ, so one stored or read in place of another would show. They are sums
    // of powers of two, which a float holds exactly, so EXPECT_EQ can compare them.
    music.SetValue(0.25f);
    effects.SetValue(0.75f);
    first.StoreAudioSliderSettings(&music, &effects);
    first.SetAmbientVolume(&MakeSlider(0.125f));
    first.SetAmbientMusicVolume(&MakeSlider(0.625f));
    // A null slider must leave the stored value alone: 0.125 is still expected after the restart.
    first.SetAmbientVolume(nullptr);
    Restart();

    AudioSettingsHandler& second = StartHandler({});
    EXPECT_EQ(GetAudio().GetListenerVolume(), 0.75f);
    EXPECT_EQ(second.m_musicSource->GetVolume(), 0.25f);
    EXPECT_EQ(second.m_ambianceSliderSource->GetVolume(), 0.125f);
    EXPECT_EQ(second.m_ambianceMusicSliderSource->GetVolume(), 0.625f);
    engine::Slider& ambiance = MakeSlider(0);
    second.RetrieveAmbianceAudioSetting(&ambiance);
    EXPECT_EQ(ambiance.GetValue(), 0.125f);
    second.RetrieveAmbianceMusicAudioSetting(&ambiance);
    EXPECT_EQ(ambiance.GetValue(), 0.625f);
}

TEST_F(AudioSettingsHandlerTest, PreviewsWaitTwoSecondsAndNeverInterruptThemselves) {
    AudioSettingsHandler& handler = StartHandler({});
    handler.PlaySoundEffectSliderIfAble();
    EXPECT_FALSE(handler.m_soundEffectSliderSource->IsPlaying());

    // 101 frames are 2.02 s, just past the wait.
    Step(101);
    handler.PlaySoundEffectSliderIfAble();
    Step(10);
    // Asked again in mid-clip, the source must play on: 10 frames of 882 samples make 8820, while
    // a restart would read 0.
    handler.PlaySoundEffectSliderIfAble();
    EXPECT_EQ(handler.m_soundEffectSliderSource->GetSamplePosition(), 10 * 882u) << "It must not restart.";

    // Only 0.2 s of the one-second clip has played, so the silence comes from this call and not
    // from the clip's end.
    handler.DisableToggleSoundEffects();
    EXPECT_FALSE(handler.m_soundEffectSliderSource->IsPlaying());
}

TEST_F(AudioSettingsHandlerTest, TheEndOfAGameEndsThePlaylist) {
    for (const char* path : {"Music/A", "Music/B", "Music/Win", "Music/Lose"})
        AddClip(path, 0.1);
    AudioSettingsHandler& handler = StartHandler({{.musicList = {"Music/A", "Music/B"}}});
    // False picks the losing theme. In the second that follows, B would take over if the playlist
    // still ran, and the 0.1 s theme would be over if it did not loop.
    handler.PlayEndGameMusic(false);
    Step(50);
    EXPECT_EQ(GetPlayingName(handler), "Lose");
    EXPECT_TRUE(handler.m_musicSource->IsLooping());

    handler.StopAllMusic();
    Step(50);
    EXPECT_EQ(GetPlayingName(handler), "");
}

} // namespace
} // namespace kestrovan

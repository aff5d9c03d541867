#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Scene;
class Slider;
} // namespace engine

namespace kestrovan {

class AmbianceController;

/// The music and volume service on the scene object "/Audio", which lives for the whole run. It plays the playlists and
/// the end-of-game music, and it owns the four stored volumes with the operations of the settings and pause screens.
class AudioSettingsHandler final : public engine::Component {
public:
    struct Playlist {
        /// Shuffled once, at creation.
        bool shuffle = false;
        /// Resource paths of the tracks. The last one loops for ever.
        std::vector<std::string> musicList;
    };

    /// Adds "/Audio", with its child "AudioStartGame" whose source is the start-game sound.
    static void Build(engine::Scene& scene);

    // Volumes, each applied at once and stored. A null slider changes nothing.
    void SetMusicVolume(const engine::Slider* slider);
    void SetEffectsVolume(const engine::Slider* slider);
    void SetAmbientVolume(const engine::Slider* slider);
    void SetAmbientMusicVolume(const engine::Slider* slider);

    void RetrieveAudioSliderSettings(engine::Slider* musicSlider, engine::Slider* effectsSlider) const;
    void RetrieveAmbianceAudioSetting(engine::Slider* slider) const;
    void RetrieveAmbianceMusicAudioSetting(engine::Slider* slider) const;
    /// Applies and stores both volumes, and saves the settings to disk.
    void StoreAudioSliderSettings(const engine::Slider* musicSlider, const engine::Slider* effectsSlider);

    /// The preview sounds of the toggle and the sliders are off while a screen sets its controls, which would play
    /// them.
    void DisableToggleSoundEffects();
    void EnableToggleSoundEffects();
    void PlaySoundEffectSliderIfAble();
    void PlayAnbientSliderIfAble();

    void DisableSoundEffects();
    void EnableSoundEffects();

    /// Ends the playlist before a game loads.
    void StopAllMusic();
    void PlayEndGameMusic(bool bWinner);

    /// Playlist 0 plays outside tutorials, playlist 1 in tutorial games.
    std::vector<Playlist> m_musicList;
    std::string m_winMusic;
    std::string m_loseMusic;
    std::vector<engine::Handle<engine::AudioSource>> m_soundEffectList;
    engine::Handle<engine::AudioSource> m_musicSource;
    engine::Handle<engine::AudioSource> m_soundEffectToggle;
    engine::Handle<engine::AudioSource> m_soundEffectSliderSource;
    engine::Handle<engine::AudioSource> m_ambianceSliderSource;
    engine::Handle<engine::AudioSource> m_ambianceMusicSliderSource;
    /// When the scene sets none, the one of the loaded scenes is told, since the in-game scene carries it.
    engine::Handle<AmbianceController> m_ambianceController;
    /// Only whether this playlist has tracks decides whether any music starts.
    std::int32_t m_startingPlaylistIndex = 0;

    std::int32_t GetCurrentPlaylistIndex() const { return m_currentPlaylistIndex; }
    std::int32_t GetCurrentAudioIndex() const { return m_currentAudioIndex; }

private:
    void OnCreate() override;
    void FrameStep() override;
    void OnTeardown() override;

    void ShufflePlaylists();
    void ChoosePlaylist();
    void PlayNextMusic();
    bool StartTrack(const std::string& path, bool bLoop);
    void ReplaceMusic(const std::string& path, bool bLoop);
    /// Stores the slider's value and gives it back. Nothing for a null slider.
    std::optional<float> StoreVolume(std::string_view key, const engine::Slider* slider) const;
    AmbianceController* FindAmbianceController() const;

    std::shared_ptr<const engine::AudioClip> m_currentAudio;
    std::int32_t m_currentAudioIndex = -1;
    std::int32_t m_currentPlaylistIndex = -1;
    bool m_bCheckForNextTrack = true;
    float m_toggleInitDelay = 2.0f;
    /// Tracks that could not be loaded, skipped from then on so that a broken file is read and logged only once.
    std::set<std::string> m_failedTracks;
};

} // namespace kestrovan

/*
 * Runs the background music and applies four stored volumes from one scene object that is kept
 * across scene loads. Build makes the object with its sources and fills the handler's fields;
 * OnCreate then applies the stored volumes and picks a playlist, and FrameStep polls the music
 * source to move on when a track ends. m_bCheckForNextTrack switches that polling: starting a
 * playlist track sets it, while StopAllMusic and PlayEndGameMusic clear it. Playlist and
 * end-of-game tracks both go through ReplaceMusic, which holds one music clip at a time in
 * m_currentAudio.
 */
#include "framework/audio/AudioSettingsHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/audio/AmbianceController.h"
#include "framework/audio/AudioPaths.h"
#include "framework/audio/AudioSettingKeys.h"
#include "framework/audio/ClipLoading.h"
#include "library/KestrovanLib.h"
#include "library/startup/LibraryLifetime.h"

namespace kestrovan {
namespace {

// Without a clip path the source starts with no clip: the music source gets its clips later, from
// ReplaceMusic.
engine::AudioSource& AddSource(engine::SceneObject& parent, std::string name, std::string_view clipPath = {}) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    // The handler activates its children once it has set their volumes, so nothing sounds before.
    object.SetActive(false);
    auto& source = object.AddComponent<engine::AudioSource>();
    if (!clipPath.empty())
        source.SetClip(LoadClip(parent.GetEngine(), clipPath));
    return source;
}

// Start-up volumes and slider positions share this fallback, so both agree when nothing is stored:
// each is then 0.5.
float GetStoredVolume(const engine::SettingsStore& settings, std::string_view key) {
    return settings.GetFloat(key, k_defaultVolume);
}

void SwitchSource(const engine::Handle<engine::AudioSource>& source, bool bEnabled) {
    if (source)
        source->SetEnabled(bEnabled);
}

// The enabled test is what lets DisableToggleSoundEffects silence the previews. A sound still
// playing is left alone, so repeated calls while a slider is dragged do not restart it.
void PlayIfAble(const engine::Handle<engine::AudioSource>& source) {
    if (source && source->IsEnabled() && !source->IsPlaying())
        source->Play();
}

} // namespace

// OnCreate reads the fields set here, so it has to run after Build has filled them.
void AudioSettingsHandler::Build(engine::Scene& scene) {
    engine::SceneObject& audio = scene.CreateObject("Audio");
    auto& handler = audio.AddComponent<AudioSettingsHandler>();
    // The positions matter: ChoosePlaylist takes index 0 for ordinary play and index 1 for
    // tutorial games.
    handler.m_musicList = {{.shuffle = true, .musicList = {k_frontEndPlaylist.begin(), k_frontEndPlaylist.end()}},
                           {.shuffle = false, .musicList = {k_tutorialPlaylist.begin(), k_tutorialPlaylist.end()}}};
    handler.m_winMusic = k_winMusic;
    handler.m_loseMusic = k_loseMusic;
    handler.m_musicSource = AddSource(audio, "Music");
    handler.m_soundEffectToggle = AddSource(audio, "EffectsToggle", k_toggleSound);
    handler.m_soundEffectSliderSource = AddSource(audio, "EffectsSlider", k_effectsSliderSound);
    handler.m_ambianceSliderSource = AddSource(audio, "AmbianceSlider", k_ambianceSliderSound);
    handler.m_ambianceMusicSliderSource = AddSource(audio, "AmbianceMusicSlider", k_ambianceMusicSliderSound);
    engine::AudioSource& startGame = AddSource(audio, "AudioStartGame", k_startGameSound);
    // The start-game source has no field of its own, so the handler reaches it only through this
    // list.
    handler.m_soundEffectList = {handler.m_soundEffectToggle, handler.m_soundEffectSliderSource, startGame};
}

void AudioSettingsHandler::SetMusicVolume(const engine::Slider* slider) {
    const std::optional<float> volume = StoreVolume(k_musicVolumeKey, slider);
    if (volume && m_musicSource)
        m_musicSource->SetVolume(*volume);
}

// The effects volume is the listener's volume, so one call covers the sources that follow the
// listener. The music and the two ambience slider sounds do not move with it, because OnCreate
// makes them ignore the listener.
void AudioSettingsHandler::SetEffectsVolume(const engine::Slider* slider) {
    if (const std::optional<float> volume = StoreVolume(k_effectsVolumeKey, slider))
        GetEngine().GetServices().Get<engine::AudioSystem>().SetListenerVolume(*volume);
}

void AudioSettingsHandler::SetAmbientVolume(const engine::Slider* slider) {
    const std::optional<float> volume = StoreVolume(k_ambianceVolumeKey, slider);
    if (!volume)
        return;
    if (m_ambianceSliderSource)
        m_ambianceSliderSource->SetVolume(*volume);
    // The controller may be absent, for example outside the in-game scene; the value is stored all
    // the same.
    if (AmbianceController* ambiance = FindAmbianceController())
        ambiance->UpdateVolume(*volume);
}

void AudioSettingsHandler::SetAmbientMusicVolume(const engine::Slider* slider) {
    const std::optional<float> volume = StoreVolume(k_ambianceMusicVolumeKey, slider);
    if (volume && m_ambianceMusicSliderSource)
        m_ambianceMusicSliderSource->SetVolume(*volume);
}

// The values come from the store, not from the sources. Either slider may be null, so a screen
// that has only one of them can use this too.
void AudioSettingsHandler::RetrieveAudioSliderSettings(engine::Slider* musicSlider,
                                                       engine::Slider* effectsSlider) const {
    const auto& settings = GetEngine().GetServices().Get<engine::SettingsStore>();
    if (musicSlider)
        musicSlider->SetValue(GetStoredVolume(settings, k_musicVolumeKey));
    if (effectsSlider)
        effectsSlider->SetValue(GetStoredVolume(settings, k_effectsVolumeKey));
}

void AudioSettingsHandler::RetrieveAmbianceAudioSetting(engine::Slider* slider) const {
    if (slider)
        slider->SetValue(GetStoredVolume(GetEngine().GetServices().Get<engine::SettingsStore>(), k_ambianceVolumeKey));
}

void AudioSettingsHandler::RetrieveAmbianceMusicAudioSetting(engine::Slider* slider) const {
    if (slider)
        slider->SetValue(
            GetStoredVolume(GetEngine().GetServices().Get<engine::SettingsStore>(), k_ambianceMusicVolumeKey));
}

void AudioSettingsHandler::StoreAudioSliderSettings(const engine::Slider* musicSlider,
                                                    const engine::Slider* effectsSlider) {
    SetMusicVolume(musicSlider);
    SetEffectsVolume(effectsSlider);
    // Saving comes after both setters so that one write covers both values. It also runs when both
    // sliders are null.
    GetEngine().GetServices().Get<engine::SettingsStore>().Save();
}

void AudioSettingsHandler::DisableToggleSoundEffects() {
    SwitchSource(m_soundEffectToggle, false);
    SwitchSource(m_soundEffectSliderSource, false);
    SwitchSource(m_ambianceSliderSource, false);
}

void AudioSettingsHandler::EnableToggleSoundEffects() {
    SwitchSource(m_soundEffectToggle, true);
    SwitchSource(m_soundEffectSliderSource, true);
    SwitchSource(m_ambianceSliderSource, true);
}

void AudioSettingsHandler::PlaySoundEffectSliderIfAble() {
    PlayIfAble(m_soundEffectSliderSource);
}

void AudioSettingsHandler::PlayAnbientSliderIfAble() {
    PlayIfAble(m_ambianceSliderSource);
}

// The list shares the toggle and effects slider sources with the toggle methods above. Both pairs
// set the same enabled state, so for those two sources the last call wins.
void AudioSettingsHandler::DisableSoundEffects() {
    for (const auto& source : m_soundEffectList)
        SwitchSource(source, false);
}

void AudioSettingsHandler::EnableSoundEffects() {
    for (const auto& source : m_soundEffectList)
        SwitchSource(source, true);
}

void AudioSettingsHandler::StopAllMusic() {
    if (m_musicList.empty() || !m_musicSource)
        return;
    // Cleared together with the stop, since FrameStep would otherwise take the silent source for a
    // finished track and start the next one.
    m_bCheckForNextTrack = false;
    m_musicSource->SetLooping(false);
    m_musicSource->Stop();
}

// The track loops and polling stays off, so the playlist does not come back by itself. If the clip
// cannot be loaded, the old music has still been stopped and there is silence.
void AudioSettingsHandler::PlayEndGameMusic(bool bWinner) {
    m_bCheckForNextTrack = false;
    if (m_musicSource)
        ReplaceMusic(bWinner ? m_winMusic : m_loseMusic, true);
}

void AudioSettingsHandler::OnCreate() {
    engine::Engine& engine = GetEngine();
    engine.GetScenes().KeepAcrossLoads(GetObject());
    const auto& settings = engine.GetServices().Get<engine::SettingsStore>();
    const float musicVolume = GetStoredVolume(settings, k_musicVolumeKey);
    engine.GetServices().Get<engine::AudioSystem>().SetListenerVolume(GetStoredVolume(settings, k_effectsVolumeKey));
    for (const auto& child : GetObject().GetChildren())
        child->SetActive(true);

    // The listener volume carries the effects volume, so these sources opt out of it and use their
    // own: with effects at 0.2 and music at 0.8, the music source is set to 0.8.
    const auto ignoreListener = [](const engine::Handle<engine::AudioSource>& source, float volume) {
        if (!source)
            return;
        source->SetIgnoringListenerVolume(true);
        source->SetVolume(volume);
    };
    ignoreListener(m_musicSource, musicVolume);
    ignoreListener(m_ambianceSliderSource, GetStoredVolume(settings, k_ambianceVolumeKey));
    ignoreListener(m_ambianceMusicSliderSource, GetStoredVolume(settings, k_ambianceMusicVolumeKey));

    m_currentPlaylistIndex = m_startingPlaylistIndex;
    // The previews stay off until FrameStep has counted m_toggleInitDelay down from 2, so controls
    // set up during that time do not sound.
    DisableToggleSoundEffects();
    // Shuffling has to come before ChoosePlaylist, which starts the first track straight away.
    ShufflePlaylists();
    ChoosePlaylist();
}

void AudioSettingsHandler::FrameStep() {
    // Enables the previews once: after the delay reaches 0 or less this block is no longer
    // entered. With steps of 0.5 that happens in the fourth frame.
    if (m_toggleInitDelay > 0) {
        m_toggleInitDelay -= GetEngine().GetClock().GetDeltaTime();
        if (m_toggleInitDelay <= 0)
            EnableToggleSoundEffects();
    }
    // A looping track keeps the source playing, so this moves on only after a track that was
    // started without looping.
    if (m_bCheckForNextTrack && m_musicSource && !m_musicSource->IsPlaying())
        PlayNextMusic();
}

void AudioSettingsHandler::OnTeardown() {
    // The music clip is the one clip held in a field of this class, so it is released here.
    UnloadClip(GetEngine(), m_currentAudio);
}

void AudioSettingsHandler::ShufflePlaylists() {
    engine::Random& random = GetEngine().GetRandom();
    for (Playlist& playlist : m_musicList) {
        if (!playlist.shuffle)
            continue;
        // Each track swaps with one anywhere in the list, not only further on.
        const int count = static_cast<int>(playlist.musicList.size());
        for (int j = 0; j < count; ++j)
            std::swap(playlist.musicList[static_cast<std::size_t>(j)],
                      playlist.musicList[static_cast<std::size_t>(random.NextInt(0, count))]);
    }
}

void AudioSettingsHandler::ChoosePlaylist() {
    const auto starting = static_cast<std::size_t>(m_startingPlaylistIndex);
    // The negative test comes first because the cast turns -1 into a huge index. With no usable
    // starting playlist, polling is switched off and no playlist track starts.
    if (m_startingPlaylistIndex < 0 || starting >= m_musicList.size() || m_musicList[starting].musicList.empty()) {
        m_bCheckForNextTrack = false;
        return;
    }
    // "/Audio" is made in the first scene, before the library is initialised, and no game can run before that.
    const engine::Services& services = GetEngine().GetServices();
    const LibraryLifetime* lifetime = services.Find<LibraryLifetime>();
    // The order of the tests matters: the rules library is asked only once its lifetime exists and
    // is initialized. Until then the game counts as no tutorial and playlist 0 is taken.
    const bool bTutorial = lifetime && lifetime->IsInitialized() && services.Get<KestrovanLib>().GetIsTutorialGame();
    // A scene with no tutorial playlist plays the ordinary one in tutorials too.
    m_currentPlaylistIndex = bTutorial && m_musicList.size() > 1 && !m_musicList[1].musicList.empty() ? 1 : 0;
    PlayNextMusic();
}

// Steps on from m_currentAudioIndex, which is -1 before the first track: with three tracks,
// successive calls start 0, 1 and 2, and 2 loops.
void AudioSettingsHandler::PlayNextMusic() {
    if (m_currentPlaylistIndex < 0 || static_cast<std::size_t>(m_currentPlaylistIndex) >= m_musicList.size() ||
        !m_musicSource)
        return;
    const std::vector<std::string>& tracks = m_musicList[static_cast<std::size_t>(m_currentPlaylistIndex)].musicList;
    const auto count = static_cast<std::int32_t>(tracks.size());
    // A track that cannot be loaded is passed over at once, so the music goes on with the next one in the same frame.
    for (std::int32_t tried = 0; tried < count; ++tried) {
        // Wraps to the start after the last index. If track 2 of three cannot be loaded, the
        // search goes on to 0, which does not loop, so the music cycles through 0 and 1.
        const std::int32_t next = m_currentAudioIndex + 1 < count ? m_currentAudioIndex + 1 : 0;
        // Happens with a list of one track: index 0 wraps to 0. The clip already held is played
        // again instead of being unloaded and loaded anew.
        if (next == m_currentAudioIndex) {
            if (m_currentAudio)
                m_musicSource->Play();
            return;
        }
        const std::string& path = tracks[static_cast<std::size_t>(next)];
        // Moved on before the load is tried, so a failed track is left behind and the next pass
        // looks at the one after it.
        m_currentAudioIndex = next;
        if (!m_failedTracks.contains(path) && StartTrack(path, next == count - 1))
            return;
        m_failedTracks.insert(path);
    }
    // Reached when the list is empty or no track in it could be started. Without this, FrameStep
    // would walk the whole list again in each frame.
    m_bCheckForNextTrack = false;
}

bool AudioSettingsHandler::StartTrack(const std::string& path, bool bLoop) {
    m_bCheckForNextTrack = true;
    ReplaceMusic(path, bLoop);
    return m_currentAudio != nullptr;
}

// Callers must have checked m_musicSource. The source lets go of the old clip before it is
// unloaded, and the new one is loaded after that, so the handler does not hold two tracks at once.
// On failure m_currentAudio stays null, which StartTrack reports as false.
void AudioSettingsHandler::ReplaceMusic(const std::string& path, bool bLoop) {
    m_musicSource->Stop();
    m_musicSource->SetClip(nullptr);
    UnloadClip(GetEngine(), m_currentAudio);
    m_currentAudio = LoadClip(GetEngine(), path);
    if (!m_currentAudio)
        return;
    m_musicSource->SetClip(m_currentAudio);
    m_musicSource->SetLooping(bLoop);
    m_musicSource->Play();
}

std::optional<float> AudioSettingsHandler::StoreVolume(std::string_view key, const engine::Slider* slider) const {
    if (!slider)
        return std::nullopt;
    GetEngine().GetServices().Get<engine::SettingsStore>().SetFloat(key, slider->GetValue());
    return slider->GetValue();
}

// A controller set on the handler takes precedence over the search through the scenes. The result
// can be null, so callers test it.
AmbianceController* AudioSettingsHandler::FindAmbianceController() const {
    return m_ambianceController ? m_ambianceController.Get()
                                : GetEngine().GetScenes().FindComponent<AmbianceController>();
}

} // namespace kestrovan

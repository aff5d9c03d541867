/*
 * Plays a shuffled, endless run of ambient sounds through one audio source, with gaps between
 * them, and lets override music cut in. RunAmbience is the task that walks the list; it holds back
 * while a round announcement or an earlier sound plays. SetOverrideMusic stops that task and
 * leaves the path for LateFrameStep, which plays it once no announcement is running and starts the
 * task again. Music and other ambience have separate stored volumes, and m_bPlayingMusicAudio
 * decides which change reaches the source at once.
 */
#include "framework/audio/AmbianceController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "framework/audio/AudioPaths.h"
#include "framework/audio/AudioSettingKeys.h"
#include "framework/audio/ClipLoading.h"
#include "framework/audio/RoundAnnouncement.h"

namespace kestrovan {
namespace {

constexpr float k_announcementWait = 30;
constexpr float k_endOfListWait = 30;
constexpr float k_failedLoadWait = 15;

} // namespace

void AmbianceController::Build(engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("Ambiance");
    auto& ambiance = object.AddComponent<AmbianceController>();
    ambiance.m_audioSource = object.AddComponent<engine::AudioSource>();
    ambiance.m_minWaitTime = 20;
    ambiance.m_maxWaitTime = 45;
    for (const AmbientClip& clip : k_ambientClips)
        ambiance.m_sounds.push_back({.path = std::string(clip.path), .locked = clip.bLocked, .type = clip.type});
}

void AmbianceController::UpdateVolume(float volume) {
    m_ambianceVolume = volume;
    GetEngine().GetServices().Get<engine::SettingsStore>().SetFloat(k_ambianceVolumeKey, volume);
    // The setting is stored in either case, but music that is playing keeps its own volume;
    // RunAmbience applies this one with the next sound that is not music.
    if (!m_bPlayingMusicAudio && m_audioSource)
        m_audioSource->SetVolume(volume);
}

void AmbianceController::UpdateMusicVolume(float volume) {
    m_musicVolume = volume;
    GetEngine().GetServices().Get<engine::SettingsStore>().SetFloat(k_ambianceMusicVolumeKey, volume);
    if (m_bPlayingMusicAudio && m_audioSource)
        m_audioSource->SetVolume(volume);
}

void AmbianceController::SetOverrideMusic(std::string path) {
    // The task is stopped first, or it could start another sound before the override gets its
    // turn.
    StopAllTasks();
    StopCurrentSound();
    m_OverrideAudioPath = std::move(path);
    m_bOverrideAmbiance = true;
}

void AmbianceController::Stop() {
    StopAllTasks();
    StopCurrentSound();
}

void AmbianceController::StopCurrentSound() {
    if (m_audioSource)
        m_audioSource->Stop();
    UnloadClip(GetEngine(), m_currentClip);
    UnloadUnusedResources(GetEngine());
    m_currentAmbientType = AmbientType::None;
}

void AmbianceController::UnlockAmbiance(std::string_view path) {
    for (AmbientSound& sound : m_sounds) {
        if (sound.path == path)
            sound.locked = false;
    }
}

void AmbianceController::OnFirstFrame() {
    if (m_sounds.empty() || !m_audioSource)
        return;
    const auto& settings = GetEngine().GetServices().Get<engine::SettingsStore>();
    m_audioSource->SetIgnoringListenerVolume(true);
    m_ambianceVolume = settings.GetFloat(k_ambianceVolumeKey, k_defaultVolume);
    m_musicVolume = settings.GetFloat(k_ambianceMusicVolumeKey, k_defaultVolume);
    m_audioSource->SetVolume(m_ambianceVolume);
    routine = StartTask(RunAmbience());
}

void AmbianceController::LateFrameStep() {
    if (!m_bOverrideAmbiance || IsRoundAnnouncementPlaying())
        return;
    ReplaceClip(m_OverrideAudioPath);
    if (m_currentClip && m_audioSource) {
        m_audioSource->SetVolume(m_musicVolume);
        m_audioSource->SetClip(m_currentClip);
        m_audioSource->Play();
        m_bPlayingMusicAudio = true;
        m_currentAmbientType = AmbientType::Loop;
    }
    // Cleared even when the clip failed to load, so the override gets one attempt and the normal
    // run resumes either way.
    m_bOverrideAmbiance = false;
    routine = StartTask(RunAmbience());
}

engine::Task AmbianceController::RunAmbience() {
    co_await engine::WaitSeconds(NextWaitTime());
    while (true) {
        Shuffle();
        // The index advances at the copy below, so after a wait for an announcement or a playing
        // sound the same entry is tried again.
        for (std::size_t p = 0; p < m_sounds.size();) {
            if (IsRoundAnnouncementPlaying()) {
                co_await engine::WaitSeconds(k_announcementWait);
                continue;
            }
            if (!m_audioSource)
                co_return;
            if (m_audioSource->IsPlaying()) {
                // With waits of 20 to 45 seconds, the source is looked at again after 10 to 22.5.
                co_await engine::WaitSeconds(NextWaitTime() / 2);
                continue;
            }
            const AmbientSound sound = m_sounds[p++];
            // Two sounds of the same type do not follow each other directly: after a Music entry,
            // further Music entries are passed over until another type has played.
            if (sound.locked || sound.type == m_currentAmbientType)
                continue;
            ReplaceClip(sound.path);
            if (!m_currentClip) {
                GetEngine().GetLog().Error("Unable to load ambient sound: {}", sound.path);
                co_await engine::WaitSeconds(k_failedLoadWait);
                continue;
            }
            const bool bMusic = sound.type == AmbientType::Music;
            m_audioSource->SetVolume(bMusic ? m_musicVolume : m_ambianceVolume);
            m_audioSource->SetClip(m_currentClip);
            m_audioSource->SetLooping(sound.type == AmbientType::Loop);
            m_audioSource->Play();
            m_bPlayingMusicAudio = bMusic;
            m_currentAmbientType = sound.type;
            co_await engine::WaitSeconds(NextWaitTime());
        }
        // Keeps the outer loop from spinning without a pause when the walk played nothing, as with
        // all sounds locked or an empty list.
        co_await engine::WaitSeconds(k_endOfListWait);
    }
}

bool AmbianceController::IsRoundAnnouncementPlaying() const {
    const RoundAnnouncement* announcement =
        m_audioManager ? m_audioManager.Get() : GetEngine().GetInstances().Find<RoundAnnouncement>();
    return announcement && announcement->GetIsRoundAnnounceClipPlaying();
}

float AmbianceController::NextWaitTime() const {
    return GetEngine().GetRandom().NextFloat(m_minWaitTime, m_maxWaitTime);
}

void AmbianceController::Shuffle() {
    engine::Random& random = GetEngine().GetRandom();
    const int count = static_cast<int>(m_sounds.size());
    // Position i takes a random entry from i onward, so those already drawn stay put: with three
    // entries there are 3, then 2, then 1 to choose from.
    for (int i = 0; i < count; ++i)
        std::swap(m_sounds[static_cast<std::size_t>(i)], m_sounds[static_cast<std::size_t>(random.NextInt(i, count))]);
}

void AmbianceController::ReplaceClip(const std::string& path) {
    // The old clip is let go before the new one loads, so a failed load leaves no clip to fall
    // back on and callers must test m_currentClip.
    UnloadClip(GetEngine(), m_currentClip);
    UnloadUnusedResources(GetEngine());
    m_currentClip = LoadClip(GetEngine(), path);
}

} // namespace kestrovan

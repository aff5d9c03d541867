#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Scene;
} // namespace engine

namespace kestrovan {

class RoundAnnouncement;

/// Plays the in-game ambience: sounds of a list in random order with random pauses, never over the round announcement.
/// It can be told to play one piece of music instead.
class AmbianceController final : public engine::Component {
public:
    enum class AmbientType { Music = 0, Battle = 1, Quote = 2, Alarm = 3, Electronics = 4, Loop = 5, None = 6 };

    struct AmbientSound {
        std::string path;
        // The rounds are not consulted by the scheduler.
        std::int32_t minimumRound = 0;
        std::int32_t maximumRound = 0;
        /// Skipped until UnlockAmbiance names its path.
        bool locked = false;
        AmbientType type = AmbientType::None;
    };

    /// Adds the ambience of the in-game scene.
    static void Build(engine::Scene& scene);

    void UpdateVolume(float volume);
    void UpdateMusicVolume(float volume);
    /// Stops the ambience and plays the music instead, once no round announcement plays. The ambience then goes on.
    void SetOverrideMusic(std::string path);
    void Stop();
    void StopCurrentSound();
    void UnlockAmbiance(std::string_view path);

    AmbientType GetCurrentAmbientType() const { return m_currentAmbientType; }

    /// Reordered in place by the shuffles.
    std::vector<AmbientSound> m_sounds;
    /// When the scene sets none, the registered instance is asked.
    engine::Handle<RoundAnnouncement> m_audioManager;
    float m_minWaitTime = 0;
    float m_maxWaitTime = 0;
    engine::Handle<engine::AudioSource> m_audioSource;

private:
    void OnFirstFrame() override;
    void LateFrameStep() override;

    engine::Task RunAmbience();
    bool IsRoundAnnouncementPlaying() const;
    float NextWaitTime() const;
    void Shuffle();
    void ReplaceClip(const std::string& path);

    std::shared_ptr<const engine::AudioClip> m_currentClip;
    engine::TaskId routine = engine::TaskId::None;
    float m_ambianceVolume = 0;
    float m_musicVolume = 0;
    bool m_bPlayingMusicAudio = false;
    bool m_bOverrideAmbiance = false;
    std::string m_OverrideAudioPath;
    AmbientType m_currentAmbientType = AmbientType::None;
};

} // namespace kestrovan

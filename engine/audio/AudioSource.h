#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

/// A component that plays one clip at a time, and any number of one-shots over it. It is silent while it is disabled or
/// its object is inactive.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    /// A copy has the clip and the settings, and plays nothing.
    AudioSource(const AudioSource& other) : Component(other), m_clip(other.m_clip), m_settings(other.m_settings) {}

    const std::shared_ptr<const AudioClip>& GetClip() const { return m_clip; }
    /// Another clip stops the one that plays, and rewinds.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// Starts the clip: from the position that was set while the source stood still, or else from the beginning.
    void Play();
    /// Plays a clip once, over whatever plays. It follows the source's volume and never loops.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip);
    /// Stops the clip and the one-shots, and rewinds.
    void Stop();
    /// True from the moment of Play or PlayOneShot until the last of the sounds has ended.
    bool IsPlaying() const;

    /// Counted in the clip's own samples. It returns to 0 when the clip ends.
    std::uint32_t GetSamplePosition() const;
    /// A position past the end means the last sample.
    void SetSamplePosition(std::uint32_t position);

    float GetVolume() const { return m_settings.volume; }
    void SetVolume(float volume);
    bool IsLooping() const { return m_settings.bLoop; }
    void SetLooping(bool bLoop);
    bool IsIgnoringListenerVolume() const { return m_settings.bIgnoreListenerVolume; }
    void SetIgnoringListenerVolume(bool bIgnore);

protected:
    void OnDeactivate() override { Stop(); }
    void OnTeardown() override { Stop(); }

private:
    AudioSystem& GetSystem() const;
    bool CanPlay() const;
    bool IsSounding(Voice voice) const;
    VoiceSettings GetOneShotSettings() const;
    void ApplySettings();
    void StopClip();

    std::shared_ptr<const AudioClip> m_clip;
    VoiceSettings m_settings;
    std::uint32_t m_startPosition = 0;
    Voice m_voice = Voice::None;
    std::vector<Voice> m_oneShots;
};

} // namespace engine

#pragma once

#include "engine/audio/Mixer.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Engine;

/// Names one playing of a clip. Once that has ended, every operation on the name does nothing.
enum class Voice : std::uint64_t { None };

/// How a voice sounds.
struct VoiceSettings {
    float volume = 1;
    bool bLoop = false;
    bool bIgnoreListenerVolume = false;
};

/// The service that is the main thread's side of the mixer. It answers at once for what it has been told, and hands the
/// changes of a frame to the mixer together at the frame's end.
class AudioSystem {
public:
    explicit AudioSystem(Engine& engine);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// For the output, which must be a later service than this one.
    Mixer& GetMixer() { return m_mixer; }

    float GetListenerVolume() const { return m_listenerVolume; }
    void SetListenerVolume(float volume);

    // The rest serves AudioSource.

    /// Gives Voice::None when every track is taken.
    Voice Start(std::shared_ptr<const AudioClip> clip, VoiceSettings settings, std::uint32_t position);
    /// As Start, but it leaves some tracks free, so that a burst of effects cannot keep the music from starting.
    Voice StartOneShot(std::shared_ptr<const AudioClip> clip, VoiceSettings settings);
    void Stop(Voice voice);
    void Configure(Voice voice, VoiceSettings settings);
    void Seek(Voice voice, std::uint32_t position);
    /// Empty once the voice has ended.
    std::optional<std::uint32_t> GetPosition(Voice voice) const;

private:
    struct Track {
        /// None once stopped.
        Voice voice = Voice::None;
        /// Held for as long as the mixer may read it. The track is free when this is null.
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        std::uint32_t cue = 0;
        std::uint32_t cuePosition = 0;
        bool bChanged = false;
        bool bKnownToMixer = false;
    };

    std::optional<std::size_t> FindTrack(Voice voice) const;
    bool HasEnded(std::size_t track) const;
    Mixer::Order MakeOrder(std::size_t track) const;
    void FreeEndedTracks();
    /// Lets the samples of short clips that no track plays go, the longest unplayed first, down to the pool's size.
    void TrimShortClips();
    /// Decodes ahead of where each stream plays, before the mixer hears of a new one.
    void DecodeStreams();
    /// Where the mixer may read the track's clip from.
    void AddReadings(std::size_t track);
    /// A long clip's pool goes once no track plays it, and comes back when one does.
    void ReleaseUnplayedStream(const std::shared_ptr<const AudioClip>& clip);
    void SubmitChanges();

    Mixer m_mixer;
    std::array<Track, Mixer::k_trackCount> m_tracks;
    std::vector<Mixer::Order> m_batch;
    std::vector<AudioStream::Reading> m_readings;
    /// The short clips whose samples may be decoded, the most recently started last.
    std::vector<std::weak_ptr<const AudioClip>> m_shortClips;
    std::uint64_t m_voiceCount = 0;
    float m_listenerVolume = 1;
};

/// Brings a volume into the range from 0 to 1. Volumes come from stored settings, so it may not even be a number.
constexpr float ClampVolume(float volume) {
    return volume > 1 ? 1 : volume > 0 ? volume : 0;
}

} // namespace engine

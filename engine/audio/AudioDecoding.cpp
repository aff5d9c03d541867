/*
 * Chooses a decoder by the file's first four bytes, then applies the same limits on channels and
 * sample rate to whatever either decoder returns.
 */
#include "engine/audio/AudioDecoding.h"

#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::uint32_t k_highestSampleRate = 384'000;

} // namespace

Result<AudioClip> DecodeAudio(std::span<const std::byte> file) {
    Result<AudioClip> clip = AsText(file).starts_with("OggS") ? OpenVorbis(file) : DecodeWav(file);
    // A failed result skips both checks, so the decoder's own error reaches the caller.
    if (clip && (clip->channelCount < 1 || clip->channelCount > 2))
        return Error{"The sound is neither mono nor stereo."};
    if (clip && (clip->sampleRate < 1 || clip->sampleRate > k_highestSampleRate))
        return Error{"The sound's sample rate is out of range."};
    return clip;
}

} // namespace engine

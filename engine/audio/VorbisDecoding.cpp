#include "engine/audio/AudioDecoding.h"
#include "engine/audio/AudioStream.h"

namespace engine {
namespace {

/// A longer clip is decoded while it plays. A music track is, and a sound effect is not: that is decoded whole when it
/// starts, and kept compressed while it does not play.
constexpr std::uint32_t k_longestWholeSeconds = 3;

} // namespace

Result<AudioClip> DecodeVorbis(std::span<const std::byte> file) {
    Result<std::unique_ptr<AudioStream>> stream = AudioStream::DecodeWholeVorbis(file);
    if (!stream)
        return stream.GetError();
    const AudioStream& samples = **stream;
    AudioClip clip{.sampleRate = samples.GetSampleRate(), .channelCount = samples.GetChannelCount()};
    clip.data.reserve(std::size_t{samples.GetSampleCount()} * clip.channelCount);
    while (clip.data.size() < clip.data.capacity()) {
        const std::span<const std::int16_t> run =
            samples.GetRun(static_cast<std::uint32_t>(clip.data.size() / clip.channelCount));
        clip.data.insert(clip.data.end(), run.begin(), run.end());
    }
    return clip;
}

Result<AudioClip> OpenVorbis(std::span<const std::byte> file) {
    Result<std::unique_ptr<AudioStream>> stream = AudioStream::OpenVorbis(file);
    if (!stream)
        return stream.GetError();
    if ((*stream)->GetSampleCount() <= k_longestWholeSeconds * (*stream)->GetSampleRate()) {
        stream = AudioStream::OpenShortVorbis(file);
        if (!stream)
            return stream.GetError();
    }
    return AudioClip{.sampleRate = (*stream)->GetSampleRate(),
                     .channelCount = (*stream)->GetChannelCount(),
                     .stream = std::move(*stream)};
}

} // namespace engine

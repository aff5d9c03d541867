#pragma once

#include "engine/audio/AudioStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A decoded sound. Clips are shared as `std::shared_ptr<const AudioClip>`, which lets the device's thread read them.
struct AudioClip {
    std::string name;
    /// Samples in each second, for each channel.
    std::uint32_t sampleRate = 0;
    /// One or two.
    std::uint32_t channelCount = 1;
    /// The channels are interleaved, left first. Empty when the clip is streamed.
    std::vector<std::int16_t> data;
    /// Set for a long clip, which is decoded while it plays.
    std::shared_ptr<AudioStream> stream;

    /// The length in samples of one channel, which is also the unit of play positions.
    std::uint32_t GetSampleCount() const {
        return stream ? stream->GetSampleCount() : static_cast<std::uint32_t>(data.size() / channelCount);
    }
};

} // namespace engine

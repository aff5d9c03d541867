#pragma once

#include <cstdint>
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
    /// The channels are interleaved, left first.
    std::vector<std::int16_t> data;

    /// The length in samples of one channel, which is also the unit of play positions.
    std::uint32_t GetSampleCount() const { return static_cast<std::uint32_t>(data.size() / channelCount); }
};

} // namespace engine

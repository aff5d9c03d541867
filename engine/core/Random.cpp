#include "engine/core/Random.h"

#include <cmath>

namespace engine {

int Random::NextInt(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::NextFloat(float min, float max) {
    // A float holds every whole number up to this one exactly.
    constexpr std::uint64_t k_steps = 1 << 24;
    return std::lerp(min, max, static_cast<float>(NextBits() % (k_steps + 1)) / k_steps);
}

// This is the SplitMix64 generator, which gives the same sequence with every compiler and standard library.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace engine

#pragma once

#include <cstdint>

namespace engine {

/// Uniform random numbers for presentation (shuffles and choices of sound), never for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_seed(seed), m_state(seed) {}

    /// The seed that the numbers started from.
    std::uint64_t GetSeed() const { return m_seed; }

    /// From `min` up to but not including `maxExclusive`. An empty range gives `min`.
    int NextInt(int min, int maxExclusive);

    /// From `min` to `max`, both included.
    float NextFloat(float min, float max);

private:
    std::uint64_t NextBits();

    std::uint64_t m_seed;
    std::uint64_t m_state;
};

} // namespace engine

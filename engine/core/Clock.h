#pragma once

#include <cstdint>

namespace engine {

/// Time is counted in whole microseconds, so that sums of frame times are exact.
using Microseconds = std::int64_t;

Microseconds ToMicroseconds(double seconds);

constexpr double ToSeconds(Microseconds time) {
    return static_cast<double>(time) / 1e6;
}

/// Game time. It moves only when a frame is run, by the time that the frame's caller passes in.
class Clock {
public:
    static constexpr Microseconds k_fixedStep = 20'000;
    /// A longer frame counts as this long, so that a stall neither skips animations nor piles up fixed steps.
    static constexpr Microseconds k_longestFrame = 250'000;

    void BeginFrame(Microseconds elapsed);

    /// Moves the fixed-step time on by one step and returns true, as long as it is a whole step behind game time.
    bool TakeFixedStep();

    /// The number of frames begun so far.
    std::uint64_t GetFrameCount() const { return m_frameCount; }

    /// Game time at the start of this frame.
    Microseconds GetNow() const { return m_now; }

    // The rest are in seconds.
    double GetTime() const { return ToSeconds(m_now); }
    float GetDeltaTime() const { return static_cast<float>(ToSeconds(m_delta)); }
    double GetFixedTime() const { return ToSeconds(m_fixedNow); }
    float GetFixedDeltaTime() const { return static_cast<float>(ToSeconds(k_fixedStep)); }

private:
    std::uint64_t m_frameCount = 0;
    Microseconds m_now = 0;
    Microseconds m_delta = 0;
    Microseconds m_fixedNow = 0;
};

} // namespace engine

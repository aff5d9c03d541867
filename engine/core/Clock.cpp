#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

Microseconds ToMicroseconds(double seconds) {
    // The bound keeps an endless wait from overflowing when it is added to the current time.
    constexpr double k_longestSeconds = 1e12;
    return seconds > 0 ? std::llround(std::min(seconds, k_longestSeconds) * 1e6) : 0;
}

void Clock::BeginFrame(Microseconds elapsed) {
    ++m_frameCount;
    m_delta = std::clamp<Microseconds>(elapsed, 0, k_longestFrame);
    m_now += m_delta;
}

bool Clock::TakeFixedStep() {
    if (m_now - m_fixedNow < k_fixedStep)
        return false;
    m_fixedNow += k_fixedStep;
    return true;
}

} // namespace engine

/*
 * Paces frames from one stored start time on the steady clock, which changes to the system's time
 * do not move.
 */
#include "app/FramePacer.h"

#include <thread>

namespace kestrovan {

engine::Microseconds FramePacer::WaitForNextFrame(engine::Microseconds interval) {
    using std::chrono::microseconds;
    // After 10 ms of work in a 16 ms interval, this sleeps only the other 6.
    if (m_frameStart)
        std::this_thread::sleep_until(*m_frameStart + microseconds(interval));
    const auto now = std::chrono::time_point_cast<microseconds>(std::chrono::steady_clock::now());
    const microseconds elapsed = now - m_frameStart.value_or(now);
    m_frameStart = now;
    return elapsed.count();
}

} // namespace kestrovan

/*
 * Both sides share one condition variable: a pass counts its arrival and wakes the test, then
 * waits for an open gate or a permit.
 */
#include "tests/support/Gate.h"

namespace test {

void Gate::Pass() {
    std::unique_lock lock(m_mutex);
    ++m_arrivals;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_bOpen || m_permits > 0; });
    // An open gate uses up no permits, so those left over still count after `Close`.
    if (!m_bOpen)
        --m_permits;
}

void Gate::Let(int count) {
    const std::scoped_lock lock(m_mutex);
    m_permits += count;
    m_changed.notify_all();
}

void Gate::Open() {
    const std::scoped_lock lock(m_mutex);
    m_bOpen = true;
    m_changed.notify_all();
}

void Gate::Close() {
    const std::scoped_lock lock(m_mutex);
    m_bOpen = false;
}

void Gate::WaitForArrivals(int count) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this, count] { return m_arrivals >= count; });
}

} // namespace test

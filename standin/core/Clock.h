#pragma once

#include <chrono>
#include <optional>

namespace standin {

/// The only source of time in the stand-in: monotonic in a normal run, and moved by hand once a test has frozen it.
class Clock {
public:
    using Duration = std::chrono::milliseconds;

    /// The time since the clock was made.
    Duration GetTime() const {
        return m_fakeTime ? *m_fakeTime
                          : std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - m_start);
    }

    void Freeze() { m_fakeTime = Duration::zero(); }
    void Advance(Duration duration) { m_fakeTime = GetTime() + duration; }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::optional<Duration> m_fakeTime;
};

} // namespace standin

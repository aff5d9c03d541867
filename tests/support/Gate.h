#pragma once

#include <condition_variable>
#include <mutex>

namespace test {

/// Holds the threads that pass it until the test lets them through, so that a test can look at what happens before
/// the work behind it runs, and at each step of it, without waiting for a time.
class Gate {
public:
    /// An open gate holds nobody but still counts who passes.
    explicit Gate(bool bOpen) : m_bOpen(bOpen) {}

    /// Returns once the gate is open or lets this one through.
    void Pass();
    /// Lets `count` more passes through a closed gate.
    void Let(int count = 1);
    void Open();
    void Close();
    /// Returns once `count` passes have begun since the gate was made, held or not.
    void WaitForArrivals(int count);

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bOpen;
    int m_permits = 0;
    int m_arrivals = 0;
};

} // namespace test

#pragma once

#include "tests/support/TemporaryFolder.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace test {

/// The real client, running as a process of its own with fresh user folders, no display and no sound device.
/// A program that uses it must depend on the target `kestrovan`, which is built beside it.
class ClientProcess {
public:
    /// Each of `variables` has the form "NAME=value".
    explicit ClientProcess(std::vector<std::string> arguments, std::vector<std::string> variables = {});
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;
    /// Kills a process that is still running.
    ~ClientProcess();

    void Signal(int signal) const;
    pid_t GetId() const { return m_process; }

    /// Both of the process's output streams, so far.
    std::string GetOutput() const;

    // The waits give up after a time that only a hung process needs.
    [[nodiscard]] bool WaitForOutput(std::string_view text) const;
    /// Empty when the process was ended by a signal, or does not end.
    std::optional<int> WaitForExitCode();

private:
    TemporaryFolder m_home;
    pid_t m_process = 0;
    bool m_bEnded = false;
};

} // namespace test

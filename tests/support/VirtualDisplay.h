#pragma once

#include "tests/support/ScopedEnvironment.h"

#include <memory>
#include <string>
#include <sys/types.h>

namespace test {

/// A virtual X display of its own (Xvfb), which DISPLAY names while it lives. Where Xvfb is missing or does not start,
/// it says why, and the test skips.
class VirtualDisplay {
public:
    /// `screen` as Xvfb takes it: width x height x depth.
    explicit VirtualDisplay(const std::string& screen = "1280x720x24");
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    bool IsStarted() const { return m_display != nullptr; }
    /// Why the display did not start.
    const std::string& GetFailure() const { return m_failure; }

private:
    pid_t m_server = -1;
    std::unique_ptr<ScopedEnvironment> m_display;
    std::string m_failure;
};

} // namespace test

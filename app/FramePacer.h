#pragma once

#include "engine/core/Clock.h"

#include <chrono>
#include <optional>

namespace kestrovan {

/// Spaces frames in real time, and measures the time between them.
class FramePacer {
public:
    /// Sleeps until `interval` has passed since the last call returned, and gives the time that really has. The first
    /// call gives 0 at once.
    engine::Microseconds WaitForNextFrame(engine::Microseconds interval);

private:
    std::optional<std::chrono::time_point<std::chrono::steady_clock, std::chrono::microseconds>> m_frameStart;
};

} // namespace kestrovan

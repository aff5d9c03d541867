#pragma once

#include "engine/core/Engine.h"
#include "tests/support/CapturedLog.h"

#include <functional>
#include <string>

namespace test {

/// An engine whose log is captured and whose time moves only when the test steps it.
class TestEngine : public CapturedLog, public engine::Engine {
public:
    /// One frame is as long as one fixed step, and fifty of them make exactly one second.
    static constexpr double k_frameSeconds = 0.02;

    TestEngine() : Engine(MakeLog()) {}

    engine::SceneObject& CreateObject(std::string name);

    void Step(int frames = 1, double secondsEach = k_frameSeconds);

    /// Steps until the condition holds. Returns false when it still does not after `frameLimit` frames.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int frameLimit = 1000);

    /// Steps until the condition holds, for one that another thread makes true, such as the resources' worker: each
    /// frame yields to it, and the limit is generous, since the frames take no time of their own.
    [[nodiscard]] bool StepUntilOtherThread(const std::function<bool()>& condition, int frameLimit = 1'000'000);
};

} // namespace test

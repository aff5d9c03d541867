#pragma once

#include "engine/core/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

using Trace = std::vector<std::string>;

/// Writes each of its hooks into a trace as "<object>.<hook>", and then lets the test act from inside that hook.
class Probe final : public engine::Component {
public:
    explicit Probe(Trace& trace) : m_trace(trace) {}

    void On(std::string hook, std::function<void()> action) {
        m_hook = std::move(hook);
        m_action = std::move(action);
    }

private:
    void OnCreate() override { Record("create"); }
    void OnActivate() override { Record("activate"); }
    void OnFirstFrame() override { Record("first"); }
    void FrameStep() override { Record("step"); }
    void OnDeactivate() override { Record("deactivate"); }
    void OnTeardown() override { Record("teardown"); }

    void Record(const std::string& hook) {
        m_trace.push_back(GetObject().GetName() + "." + hook);
        if (hook == m_hook)
            m_action();
    }

    Trace& m_trace;
    std::string m_hook;
    std::function<void()> m_action;
};

} // namespace test

/*
 * Gives the pointer tests a component that turns the events it receives into lines of text. Each
 * handler passes its event's name to one function, which writes the line, sets the handled flag
 * and runs the actions registered for that name. Probes given the same trace write into it in
 * order of arrival, so a test can compare the order of events across objects.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/events/PointerHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

/// Writes each pointer event that its object gets into a trace, as "<object> <event>", and takes every event unless it
/// is inert.
class PointerProbe final : public engine::Component,
                           public engine::PressHandler,
                           public engine::ClickHandler,
                           public engine::HoverHandler,
                           public engine::DragHandler,
                           public engine::DropHandler {
public:
    using Event = engine::PointerEvent;

    // Keeps a reference, so the trace has to outlive the events sent to the probe.
    explicit PointerProbe(std::vector<std::string>& trace) : m_trace(trace) {}

    void OnPress(Event& event) override { Record("press", event); }
    void OnRelease(Event& event) override { Record("release", event); }
    // The count is part of the name, so an action for a first click has to be registered under
    // "click 1".
    void OnClick(Event& event) override { Record("click " + std::to_string(event.clickCount), event); }
    void OnHoverEnter(Event& event) override { Record("enter", event); }
    void OnHoverExit(Event& event) override { Record("exit", event); }
    void OnDragBegin(Event& event) override { Record("begin", event); }
    void OnDragMove(Event& event) override { Record("move", event); }
    void OnDragEnd(Event& event) override { Record("end", event); }
    void OnDropped(Event& event) override { Record("drop of " + event.dragTarget->GetName(), event); }

    // An inert probe still records its events and runs its actions, but leaves them unhandled, so
    // they go on to the next handler above.
    void SetInert(bool bInert) { m_bInert = bInert; }

    /// Runs the action whenever the event of that name arrives.
    void When(std::string name, std::function<void(Event&)> action) {
        m_actions.emplace_back(std::move(name), std::move(action));
    }

private:
    void Record(const std::string& name, Event& event) {
        // Written before the actions run, so that the event stands in the trace even if an action
        // destroys the object.
        m_trace.push_back(GetObject().GetName() + " " + name);
        // Set ahead of the actions, which can therefore still change it.
        event.bHandled = !m_bInert;
        for (const auto& [trigger, action] : m_actions) {
            if (trigger == name)
                action(event);
        }
    }

    std::vector<std::string>& m_trace;
    std::vector<std::pair<std::string, std::function<void(Event&)>>> m_actions;
    bool m_bInert = false;
};

} // namespace test

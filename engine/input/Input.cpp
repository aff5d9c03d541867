/*
 * Collects device events as they are posted and turns them into state once a frame, in the Input
 * phase. BeginFrame clears what belongs to a single frame, then applies the queued events in order
 * and tells the listeners after each. Held keys, touches and the pointer position carry over.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <utility>

namespace engine {

Input::Input(Engine& engine) {
    engine.GetPhase(FramePhase::Input).Add([this] { BeginFrame(); });
}

void Input::Post(InputEvent event) {
    // A mouse reports many times in a frame, and each report would cost a hit test.
    const auto isMove = [](const InputEvent& each) { return std::holds_alternative<MouseMoveEvent>(each); };
    // Only neighbouring moves merge: move, move, button, move becomes move, button, move, so the
    // button keeps its place.
    if (isMove(event) && !m_posted.empty() && isMove(m_posted.back()))
        m_posted.pop_back();
    m_posted.push_back(std::move(event));
}

void Input::SetScreenSize(Vector2 size) {
    m_screenSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

void Input::BeginFrame() {
    m_wentDown.reset();
    m_wentUp.reset();
    m_capturedKey = KeyCode::None;
    m_wheel = {};
    for (Touch& touch : m_touches)
        touch.delta = {};

    // The queue is emptied before the loop, so an event that a listener posts waits for the next
    // frame.
    for (const InputEvent& event : std::exchange(m_posted, {})) {
        std::visit([this](const auto& each) { Apply(each); }, event);
        m_eventArrived.Invoke(event);
    }
}

void Input::Apply(const TouchEvent& event) {
    auto touch = std::ranges::find(m_touches, event.finger, &Touch::finger);
    if (touch == m_touches.end()) {
        if (event.phase != TouchPhase::Began)
            return;
        touch = m_touches.insert(touch, {event.finger, event.position});
    }
    // Adds up over the frame: from 10 to 14 and on to 20 gives 10, and a new touch adds 0.
    touch->delta += event.position - std::exchange(touch->position, event.position);
    if (touch == m_touches.begin())
        m_pointerPosition = event.position;
    if (event.phase == TouchPhase::Ended)
        m_touches.erase(touch);
}

void Input::Apply(const KeyEvent& event) {
    const std::size_t index = ToIndex(event.key);
    // Drops auto-repeat, so a held key does not count as going down again.
    if (index == ToIndex(KeyCode::None) || m_held[index] == event.bDown)
        return;
    m_held[index] = event.bDown;
    (event.bDown ? m_wentDown : m_wentUp).set(index);
    if (event.bDown)
        m_capturedKey = event.key;
}

void Input::Apply(const FocusEvent& event) {
    if (std::exchange(m_bFocused, event.bFocused) == event.bFocused)
        return;
    // The release of a held key would go to the other window, and the key would stick.
    if (!event.bFocused)
        m_wentUp |= std::exchange(m_held, {});
    // Told after the held keys are released, so listeners see them up.
    m_focusChanged.Invoke(event.bFocused);
}

} // namespace engine

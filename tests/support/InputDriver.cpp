/*
 * Turns each user action into input events, posts them to the engine's `Input` and runs one frame
 * after each, so that the next action meets the result of the last. Moves and presses record the
 * pointer's position, which a release then uses. Touches leave that position alone.
 */
#include "tests/support/InputDriver.h"

#include "engine/input/Input.h"
#include "engine/math/Scalar.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutSystem.h"
#include "tests/support/TestEngine.h"

namespace test {

using namespace engine;

Vector2 InputDriver::CenterOf(SceneObject& object) {
    // Without this update, an object that was just created or moved could report the bounds of an
    // earlier layout.
    object.GetEngine().GetServices().Get<LayoutSystem>().Update();
    return RectTransform::Of(object).GetScreenBounds().Center();
}

void InputDriver::MovePointer(Vector2 position) {
    m_position = position;
    Send(MouseMoveEvent{position});
}

void InputDriver::Press(Vector2 position, PointerButton button) {
    m_position = position;
    Send(MouseButtonEvent{position, button, true});
}

void InputDriver::Release(PointerButton button) {
    Send(MouseButtonEvent{m_position, button, false});
}

void InputDriver::Click(Vector2 position, PointerButton button) {
    Press(position, button);
    Release(button);
}

void InputDriver::Drag(Vector2 from, Vector2 to, int moves) {
    Press(from);
    // Counting from 1 leaves out the start, where the press already was, and ends on `to`. Four
    // moves from 0 to 100 go to 25, 50, 75 and 100. With no moves, the release happens at `from`.
    for (int move = 1; move <= moves; ++move)
        MovePointer(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    Release();
}

void InputDriver::TurnWheel(float notches) {
    Send(WheelEvent{{0, notches}});
}

void InputDriver::Touch(std::int64_t finger, TouchPhase phase, Vector2 position) {
    Send(TouchEvent{finger, phase, position});
}

void InputDriver::HoldKey(KeyCode key) {
    Send(KeyEvent{key, true});
}

void InputDriver::ReleaseKey(KeyCode key) {
    Send(KeyEvent{key, false});
}

void InputDriver::TapKey(KeyCode key) {
    HoldKey(key);
    ReleaseKey(key);
}

void InputDriver::Type(std::string text) {
    Send(TextEvent{std::move(text)});
}

void InputDriver::SetApplicationFocus(bool bFocused) {
    Send(FocusEvent{bFocused});
}

void InputDriver::Post(InputEvent event) {
    m_engine.GetServices().Get<Input>().Post(std::move(event));
}

void InputDriver::Send(InputEvent event) {
    Post(std::move(event));
    m_engine.RunFrame(ToMicroseconds(TestEngine::k_frameSeconds));
}

} // namespace test

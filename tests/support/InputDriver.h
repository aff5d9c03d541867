#pragma once

#include "engine/input/InputEvent.h"

#include <string>

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

namespace test {

/// Plays the user of an engine that has the UI installed. Each action runs one frame for each of its steps.
class InputDriver {
public:
    explicit InputDriver(engine::Engine& engine) : m_engine(engine) {}

    /// The screen point at which the middle of the object's rectangle is shown, after any layout that is due.
    static engine::Vector2 CenterOf(engine::SceneObject& object);

    void MovePointer(engine::Vector2 position);
    void Press(engine::Vector2 position, engine::PointerButton button = engine::PointerButton::Left);
    /// Where the pointer is.
    void Release(engine::PointerButton button = engine::PointerButton::Left);
    void Click(engine::Vector2 position, engine::PointerButton button = engine::PointerButton::Left);
    /// Clicks where the object is shown, so whatever covers it gets the click, as it would from a user.
    void Click(engine::SceneObject& object) { Click(CenterOf(object)); }
    /// Presses, moves in a straight line and releases.
    void Drag(engine::Vector2 from, engine::Vector2 to, int moves = 4);
    /// Positive notches turn the wheel away from the user.
    void TurnWheel(float notches);
    void Touch(std::int64_t finger, engine::TouchPhase phase, engine::Vector2 position);

    void HoldKey(engine::KeyCode key);
    void ReleaseKey(engine::KeyCode key);
    void TapKey(engine::KeyCode key);
    void Type(std::string text);
    void SetApplicationFocus(bool bFocused);

    /// Runs no frame, so that several events can arrive in the same one.
    void Post(engine::InputEvent event);

private:
    void Send(engine::InputEvent event);

    engine::Engine& m_engine;
    engine::Vector2 m_position;
};

} // namespace test

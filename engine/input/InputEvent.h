#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>
#include <variant>

// What the devices report. Positions are in pixels from the bottom-left corner of the screen, with y growing upwards.

namespace engine {

enum class PointerButton : std::uint8_t { Left, Right, Middle };

struct MouseMoveEvent {
    Vector2 position;
};

struct MouseButtonEvent {
    Vector2 position;
    PointerButton button = PointerButton::Left;
    bool bDown = false;
};

struct WheelEvent {
    /// Positive y is a turn away from the user, and positive x is to the right.
    Vector2 notches;
};

enum class TouchPhase : std::uint8_t { Began, Moved, Ended };

struct TouchEvent {
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

/// A key that goes down while it is already held is the keyboard's auto-repeat.
struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool bDown = false;
};

/// Typed text in UTF-8, after the keyboard layout and any input method have had their say.
struct TextEvent {
    std::string text;
};

/// The application's window has gained or lost the focus.
struct FocusEvent {
    bool bFocused = false;
};

using InputEvent =
    std::variant<MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, KeyEvent, TextEvent, FocusEvent>;

} // namespace engine

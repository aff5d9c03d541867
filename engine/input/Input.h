#pragma once

#include "engine/core/CallbackList.h"
#include "engine/input/InputEvent.h"

#include <bitset>
#include <span>
#include <vector>

namespace engine {

class Engine;

/// A finger that is on the screen.
struct Touch {
    std::int64_t finger = 0;
    Vector2 position;
    /// How far it has moved since the last frame.
    Vector2 delta;
};

/// The service that turns the events of the devices into a state that stays the same for one whole frame.
class Input {
public:
    static constexpr Vector2 k_defaultScreenSize{1920, 1080};

    explicit Input(Engine& engine);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// For a backend or a test. The event takes effect at the next FramePhase::Input.
    void Post(InputEvent event);

    /// In pixels. A new size holds at once, and is at least one pixel each way.
    Vector2 GetScreenSize() const { return m_screenSize; }
    void SetScreenSize(Vector2 size);

    // A key that is tapped within one frame both went down and went up in it. KeyCode::None is never down.
    bool WentDown(KeyCode key) const { return m_wentDown[ToIndex(key)]; }
    bool IsHeld(KeyCode key) const { return m_held[ToIndex(key)]; }
    bool WentUp(KeyCode key) const { return m_wentUp[ToIndex(key)]; }
    bool IsShiftHeld() const { return IsHeld(KeyCode::LeftShift) || IsHeld(KeyCode::RightShift); }
    bool IsControlHeld() const { return IsHeld(KeyCode::LeftControl) || IsHeld(KeyCode::RightControl); }
    /// For rebinding: the last key that went down in this frame, or KeyCode::None.
    KeyCode GetCapturedKey() const { return m_capturedKey; }

    /// A text field sets this while it is being edited, so that the backend can offer an input method.
    bool IsTextEntryActive() const { return m_bTextEntryActive; }
    void SetTextEntryActive(bool bActive) { m_bTextEntryActive = bActive; }

    /// Where the mouse or the first finger was last seen.
    Vector2 GetPointerPosition() const { return m_pointerPosition; }
    /// The notches that the wheel has turned in this frame.
    Vector2 GetWheel() const { return m_wheel; }
    /// In the order in which the fingers came down.
    std::span<const Touch> GetTouches() const { return m_touches; }

    bool HasFocus() const { return m_bFocused; }
    /// Told when the application gains (true) or loses (false) the focus.
    CallbackList<bool>& GetFocusChanged() { return m_focusChanged; }

    /// Told of each event in turn, when the state includes that event and none after it.
    CallbackList<const InputEvent&>& GetEventArrived() { return m_eventArrived; }

private:
    static std::size_t ToIndex(KeyCode key) { return key < KeyCode::Count ? static_cast<std::size_t>(key) : 0; }

    void BeginFrame();
    void Apply(const MouseMoveEvent& event) { m_pointerPosition = event.position; }
    void Apply(const MouseButtonEvent& event) { m_pointerPosition = event.position; }
    void Apply(const WheelEvent& event) { m_wheel += event.notches; }
    void Apply(const TouchEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent&) {}
    void Apply(const FocusEvent& event);

    std::vector<InputEvent> m_posted;
    Vector2 m_screenSize = k_defaultScreenSize;
    std::bitset<k_keyCodeCount> m_wentDown;
    std::bitset<k_keyCodeCount> m_held;
    std::bitset<k_keyCodeCount> m_wentUp;
    KeyCode m_capturedKey = KeyCode::None;
    Vector2 m_pointerPosition;
    Vector2 m_wheel;
    std::vector<Touch> m_touches;
    bool m_bTextEntryActive = false;
    bool m_bFocused = true;
    CallbackList<bool> m_focusChanged;
    CallbackList<const InputEvent&> m_eventArrived;
};

} // namespace engine

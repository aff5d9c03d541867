#pragma once

#include "engine/core/Clock.h"
#include "engine/ui/events/PointerEvent.h"

#include <array>
#include <map>
#include <vector>

namespace engine {

class Input;
class KeyboardFocus;

/// The service that turns the mouse and the fingers into the calls of engine/ui/events/PointerHandlers.h.
class PointerSystem {
public:
    /// In pixels from the press.
    static constexpr float k_dragThreshold = 10;
    /// A press continues a run of clicks when it comes this soon after the last click, and this many pixels from it.
    static constexpr Microseconds k_multiClickTime = 400'000;
    static constexpr float k_multiClickDistance = 30;

    PointerSystem(Engine& engine, Input& input, const CanvasSystem& canvases, KeyboardFocus& focus);
    PointerSystem(const PointerSystem&) = delete;
    PointerSystem& operator=(const PointerSystem&) = delete;

private:
    /// One mouse button or one finger.
    struct Pointer {
        PointerEvent event;
        /// Every object that got the press, nearest first; each gets the release.
        std::vector<Handle<SceneObject>> pressed;
        /// The nearest object with a click handler under the press. The release must find the same one.
        Handle<SceneObject> clickTarget;
        /// Gets the drag if the press moves far enough.
        Handle<SceneObject> dragCandidate;
        /// The object under the pointer and then its ancestors.
        std::vector<Handle<SceneObject>> hovered;
    };

    struct Click {
        Handle<SceneObject> target;
        PointerButton button = PointerButton::Left;
        Vector2 position;
        Microseconds time = 0;
        int count = 0;
    };

    void Apply(const MouseMoveEvent& event);
    void Apply(const MouseButtonEvent& event);
    void Apply(const WheelEvent& event);
    void Apply(const TouchEvent& event);
    void Apply(const auto& /*notAPointerEvent*/) {}

    /// The left button, which also stands for the mouse as a whole.
    Pointer& GetMouse() { return m_buttons.front(); }

    void Move(Pointer& pointer, Vector2 position);
    void Press(Pointer& pointer);
    void Release(Pointer& pointer);
    void BeginDrag(Pointer& pointer);
    static void ReleasePressed(Pointer& pointer, const Handle<SceneObject>& keep);
    bool IsDragged(const Handle<SceneObject>& object) const;
    int CountClicks(const Pointer& pointer) const;

    void UpdateAllHovers();
    void UpdateHover(Pointer& pointer);
    static void SetHovered(Pointer& pointer, SceneObject* object);

    const Clock& m_clock;
    const CanvasSystem& m_canvases;
    KeyboardFocus& m_focus;
    std::array<Pointer, static_cast<std::size_t>(PointerButton::Middle) + 1> m_buttons;
    std::map<std::int64_t, Pointer> m_fingers;
    Click m_lastClick;
    /// Until the mouse has reported a position, it hovers over nothing.
    bool m_bMouseSeen = false;
};

} // namespace engine

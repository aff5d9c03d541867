#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/canvas/CanvasSystem.h"

namespace engine {

class Camera;

/// The state of one mouse button or one finger, as its handlers see it. Positions are in screen pixels.
struct PointerEvent {
    /// A finger counts as the left button.
    PointerButton button = PointerButton::Left;
    Vector2 position;
    /// The last move. For the move that begins a drag, the whole way from the press.
    Vector2 delta;
    /// What lies under the pointer now.
    PointerHit hit;

    Vector2 pressPosition;
    /// The camera of the canvas that was pressed; empty for an overlay.
    Handle<Camera> pressCamera;
    /// 2 for the second of two quick clicks on the same spot of the same object, and so on.
    int clickCount = 0;
    /// In OnScroll, the notches that the wheel has turned.
    Vector2 scroll;

    // A handler may change the rest.

    /// A handler that takes a press, a click, a drop or a scroll sets this, and the event goes no further up.
    bool bHandled = false;

    /// Gets the moves and the end of the drag; empty before a drag begins. To hand a drag over, put another object here
    /// and call its OnDragBegin.
    Handle<SceneObject> dragTarget;
    /// Clearing this or the drag target ends the drag events of this press, with no drop and no drag end.
    bool bDragging = false;
    /// Whether the release can still be a click. A drag that is not refused at its beginning clears it.
    bool bCanClick = false;
};

} // namespace engine

#pragma once

#include "engine/ui/events/PointerEvent.h"

// A component takes pointer events by implementing these. An event goes to the nearest object, from the one that is hit
// upwards, that has an active and enabled handler of its kind, and there to every such handler.

namespace engine {

/// The release goes to the object that was pressed, wherever the pointer is by then. It comes early when the press
/// turns into the drag of another object.
class PressHandler {
public:
    virtual void OnPress(PointerEvent& event) = 0;
    virtual void OnRelease(PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

/// A click is a press and a release of any button on the same object.
class ClickHandler {
public:
    virtual void OnClick(PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

/// Unlike the other events, these go to the object under the pointer and to all its ancestors, during a drag too.
class HoverHandler {
public:
    virtual void OnHoverEnter(PointerEvent& event) = 0;
    virtual void OnHoverExit(PointerEvent& event) = 0;

protected:
    ~HoverHandler() = default;
};

/// Only the left button and fingers drag.
class DragHandler {
public:
    virtual void OnDragBegin(PointerEvent&) {}
    virtual void OnDragMove(PointerEvent& event) = 0;
    virtual void OnDragEnd(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// The drop reaches the object under the pointer before the drag's end reaches the drag target.
class DropHandler {
public:
    virtual void OnDropped(PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/PointerEvent.h"

// A component takes pointer events by implementing these. An event goes to the nearest object, from the one that is hit
// upwards, that has an active and enabled handler of its kind, and there to every such handler. A press, a click, a
// drop or a scroll that none of them marks handled goes on to the next such object upwards.
//
// Each interface is a role of its own, so the pointer finds its receivers from their classes and casts nothing.

namespace engine {

/// The release goes to every object that got the press, wherever the pointer is by then. It comes early when the press
/// turns into the drag of another object.
class PressHandler : public ComponentRole<0> {
public:
    virtual void OnPress(PointerEvent& event) = 0;
    virtual void OnRelease(PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

/// A click is a press and a release of any button on the same object.
class ClickHandler : public ComponentRole<1> {
public:
    virtual void OnClick(PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

/// Unlike the other events, these go to the object under the pointer and to all its ancestors, during a drag too.
class HoverHandler : public ComponentRole<2> {
public:
    virtual void OnHoverEnter(PointerEvent& event) = 0;
    virtual void OnHoverExit(PointerEvent& event) = 0;

protected:
    ~HoverHandler() = default;
};

/// Only the left button and fingers drag.
class DragHandler : public ComponentRole<3> {
public:
    virtual void OnDragBegin(PointerEvent&) {}
    virtual void OnDragMove(PointerEvent& event) = 0;
    virtual void OnDragEnd(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// The drop reaches the object under the pointer before the drag's end reaches the drag target.
class DropHandler : public ComponentRole<4> {
public:
    virtual void OnDropped(PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

class ScrollHandler : public ComponentRole<5> {
public:
    virtual void OnScroll(PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

} // namespace engine

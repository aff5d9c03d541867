/*
 * Turns input events into calls on handlers in the scene. An arriving event goes to the `Apply`
 * overload for its type, which updates one `Pointer` and takes it through `Move`, `Press` and
 * `Release`. The pointer remembers what a press or hover has reached, so that the matching
 * release, click, drag end or exit finds the same objects later. Receivers are looked up from the
 * object under the pointer towards the root. Since handlers may destroy objects, targets are kept
 * as handles and tested again after calls.
 */
#include "engine/ui/events/PointerSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/KeyboardFocus.h"
#include "engine/ui/events/PointerHandlers.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

// The object's role alone is not enough: if its only handler is switched off, the search has to go
// on to the ancestors, so one active and enabled component with the role is required.
template <class Handler>
bool HasLiveHandler(const SceneObject& object) {
    return object.HasRole<Handler>() && object.FindComponent<Component>([](Component& component) {
        return component.IsActiveAndEnabled() && component.GetRole<Handler>();
    });
}

/// The object itself or its nearest ancestor with a live handler of that kind. Objects without one cost a bit test.
template <class Handler>
SceneObject* FindReceiver(SceneObject* object) {
    while (object && !HasLiveHandler<Handler>(*object))
        object = object->GetParent();
    return object;
}

template <class Handler>
void Send(const Handle<SceneObject>& receiver, void (Handler::*call)(PointerEvent&), PointerEvent& event) {
    // The receiver may have been stored at an earlier event, such as the press, and its object may
    // be gone by now.
    if (!receiver)
        return;
    // A handler may add or remove components of its object.
    for (Component* component : receiver->GetComponents<Component>()) {
        // Tested at each component's turn, because a handler called earlier in this loop may have
        // switched this one off.
        if (Handler* handler = component->GetRole<Handler>(); handler && component->IsActiveAndEnabled())
            (handler->*call)(event);
    }
}

/// Sends the event to the nearest receiver from `object` upwards, and on upwards until a handler marks it handled.
/// Returns every object that got it, nearest first.
template <class Handler>
std::vector<Handle<SceneObject>> Route(SceneObject* object, void (Handler::*call)(PointerEvent&), PointerEvent& event) {
    std::vector<Handle<SceneObject>> reached;
    // A pointer reuses one event from press to release, so a flag left by a press handler would
    // stop the click at its first receiver.
    event.bHandled = false;
    for (object = FindReceiver<Handler>(object); object; object = FindReceiver<Handler>(object->GetParent())) {
        const Handle<SceneObject>& receiver = reached.emplace_back(object);
        Send(receiver, call, event);
        // The loop reads the parent of `object` next, so it has to stop when a handler has
        // destroyed that object.
        if (event.bHandled || !receiver)
            break;
    }
    return reached;
}

/// Makes the two fields that can end a drag agree, whichever of them was cleared, and says whether the drag goes on.
bool SettleDrag(PointerEvent& event) {
    // A target whose object has been destroyed tests as empty too, so a drag also ends when its
    // object goes.
    event.bDragging = event.bDragging && event.dragTarget;
    if (!event.bDragging)
        event.dragTarget = nullptr;
    return event.bDragging;
}

bool Contains(const std::vector<Handle<SceneObject>>& objects, const Handle<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

} // namespace

PointerSystem::PointerSystem(Engine& engine, Input& input, const CanvasSystem& canvases, KeyboardFocus& focus)
    : m_clock(engine.GetClock()), m_canvases(canvases), m_focus(focus) {
    // Both callbacks capture `this`, so the system has to stay at its address while they can be
    // called. Events that are not pointer input end in the empty `Apply` template.
    input.GetEventArrived().Add(
        [this](const InputEvent& event) { std::visit([this](const auto& each) { Apply(each); }, event); });
    // Objects come and go under a pointer that stands still.
    engine.GetPhase(FramePhase::Input).Add([this] { UpdateAllHovers(); });
}

void PointerSystem::Apply(const MouseMoveEvent& event) {
    m_bMouseSeen = true;
    Move(GetMouse(), event.position);
}

void PointerSystem::Apply(const MouseButtonEvent& event) {
    // The move comes first, so that drag and hover are settled at the new position and the hit
    // copied below is current.
    Apply(MouseMoveEvent{event.position});
    Pointer& pointer = m_buttons[static_cast<std::size_t>(event.button)];
    pointer.event.button = event.button;
    pointer.event.position = event.position;
    // Only the pointer returned by `GetMouse` is moved and hit-tested. The other buttons take
    // their position and hit from it at each press and release, and so they never start a drag.
    pointer.event.hit = GetMouse().event.hit;
    // This also ends a press whose release was never reported.
    Release(pointer);
    if (event.bDown)
        Press(pointer);
}

void PointerSystem::Apply(const WheelEvent& event) {
    // Works on a copy, so the scroll amount and the handled flag do not stay behind in the mouse's
    // own event.
    PointerEvent scrolled = GetMouse().event;
    scrolled.scroll = event.notches;
    Route(scrolled.hit.object.Get(), &ScrollHandler::OnScroll, scrolled);
}

void PointerSystem::Apply(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        Pointer& finger = m_fingers[event.finger];
        // A finger still listed under this id has not ended its last touch. It is released before
        // the new position is stored, so that its handlers see the old one. For a new finger this
        // does nothing.
        Release(finger);
        finger.event.position = event.position;
        // `Press` looks for its targets in `event.hit`, so the hit test has to be done before it.
        UpdateHover(finger);
        Press(finger);
        return;
    }
    const auto finger = m_fingers.find(event.finger);
    if (finger == m_fingers.end())
        return;
    Move(finger->second, event.position);
    if (event.phase == TouchPhase::Ended) {
        // The release comes before the hover is cleared and the entry erased, because it still
        // uses the pointer's hit and targets. Clearing the hover sends an exit to every object the
        // finger was over.
        Release(finger->second);
        SetHovered(finger->second, nullptr);
        m_fingers.erase(finger);
    }
}

void PointerSystem::Move(Pointer& pointer, Vector2 position) {
    PointerEvent& event = pointer.event;
    if (position != event.position) {
        event.delta = position - std::exchange(event.position, position);
        // The distance counts from the press, not from the last event. After a press at x = 100,
        // moves to 104 and 108 are 4 and 8 pixels away and start nothing, while 111 is 11 away and
        // begins the drag.
        const bool bBeginsDrag = pointer.dragCandidate && (position - event.pressPosition).Length() >= k_dragThreshold;
        if (bBeginsDrag || event.bDragging)
            event.hit = m_canvases.HitTest(position);
        if (bBeginsDrag)
            BeginDrag(pointer);
        // The move that begins a drag is also sent as its first `OnDragMove`, unless `OnDragBegin`
        // has ended the drag.
        if (SettleDrag(event))
            Send(event.dragTarget, &DragHandler::OnDragMove, event);
    }
    // Hovering comes last, because a drag changes what is under the pointer and what those objects make of it.
    UpdateHover(pointer);
}

void PointerSystem::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.delta = {};
    event.pressPosition = event.position;
    event.pressCamera = event.hit.canvas ? event.hit.canvas->GetCamera() : nullptr;
    event.bCanClick = true;
    SceneObject* const hit = event.hit.object.Get();
    pointer.clickTarget = FindReceiver<ClickHandler>(hit);
    // Needs the button and the click target of this press, so it comes after both are set.
    event.clickCount = CountClicks(pointer);
    if (event.button == PointerButton::Left) {
        pointer.dragCandidate = FindReceiver<DragHandler>(hit);
        m_focus.FocusNearest(hit);
    }
    pointer.pressed = Route(hit, &PressHandler::OnPress, event);
}

// Sends the releases first, then a click, then the drop and the end of the drag. A pointer with
// nothing pressed or dragged passes through without a call, which is why callers may release
// before every press.
void PointerSystem::Release(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    pointer.dragCandidate = nullptr;
    ReleasePressed(pointer, nullptr);

    const Handle<SceneObject> clicked = std::exchange(pointer.clickTarget, nullptr);
    // Both ends are compared by receiver, not by the object hit. A press on a button's label and a
    // release on its icon still click the button, if neither has a click handler of its own.
    if (event.bCanClick && clicked && clicked.Get() == FindReceiver<ClickHandler>(event.hit.object.Get())) {
        // Stored before the handlers run. The time allowed for a further click counts from this
        // release to the next press.
        m_lastClick = {clicked, event.button, event.position, m_clock.GetNow(), event.clickCount};
        Route(clicked.Get(), &ClickHandler::OnClick, event);
    }

    if (SettleDrag(event))
        Route(event.hit.object.Get(), &DropHandler::OnDropped, event);
    // Settled again, because a drop handler may have ended the drag or destroyed its target. No
    // `OnDragEnd` is sent then.
    if (SettleDrag(event))
        Send(event.dragTarget, &DragHandler::OnDragEnd, event);
    event.dragTarget = nullptr;
    event.bDragging = false;
    event.bCanClick = false;
}

void PointerSystem::BeginDrag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    // The candidate is used up here, so a press gets one attempt at a drag, even if that is
    // refused.
    const Handle<SceneObject> candidate = std::exchange(pointer.dragCandidate, nullptr);
    if (IsDragged(candidate)) {
        event.bCanClick = false;
        return;
    }
    event.delta = event.position - event.pressPosition;
    event.dragTarget = candidate;
    event.bDragging = true;
    Send(candidate, &DragHandler::OnDragBegin, event);
    // When `OnDragBegin` refuses the drag, the press and the click are left as they were, and the
    // release can still click.
    if (!SettleDrag(event))
        return;
    event.bCanClick = false;
    ReleasePressed(pointer, event.dragTarget);
}

// The object that is dragged keeps its press until the drag ends.
void PointerSystem::ReleasePressed(Pointer& pointer, const Handle<SceneObject>& keep) {
    // The list is taken out first, because the loop puts the kept object back into it. An empty
    // `keep` releases everything.
    const std::vector<Handle<SceneObject>> pressed = std::exchange(pointer.pressed, {});
    for (const Handle<SceneObject>& object : pressed) {
        if (keep && object == keep)
            pointer.pressed.push_back(object);
        else
            Send(object, &PressHandler::OnRelease, pointer.event);
    }
}

// An object follows one pointer at a time. A second finger on it gets no drag of its own.
bool PointerSystem::IsDragged(const Handle<SceneObject>& object) const {
    const auto drags = [&object](const Pointer& pointer) { return pointer.event.dragTarget == object; };
    return std::ranges::any_of(m_buttons, drags) || std::ranges::any_of(m_fingers | std::views::values, drags);
}

int PointerSystem::CountClicks(const Pointer& pointer) const {
    // After a click with count 1, a press on the same target with the same button, 300'000
    // microseconds later and 5 pixels away, gives 2; after 500'000 it gives 1. The first test
    // keeps two empty targets from counting as the same one.
    const bool bContinues = pointer.clickTarget && pointer.clickTarget == m_lastClick.target &&
                            pointer.event.button == m_lastClick.button &&
                            m_clock.GetNow() - m_lastClick.time <= k_multiClickTime &&
                            (pointer.event.position - m_lastClick.position).Length() <= k_multiClickDistance;
    return bContinues ? m_lastClick.count + 1 : 1;
}

void PointerSystem::UpdateAllHovers() {
    if (m_bMouseSeen)
        UpdateHover(GetMouse());
    for (auto& [id, finger] : m_fingers)
        UpdateHover(finger);
}

void PointerSystem::UpdateHover(Pointer& pointer) {
    pointer.event.hit = m_canvases.HitTest(pointer.event.position);
    SetHovered(pointer, pointer.event.hit.object.Get());
}

void PointerSystem::SetHovered(Pointer& pointer, SceneObject* object) {
    // The new chain is complete before any handler is called. When the pointer goes from child A
    // to child B of one panel, the lists are {A, panel} and {B, panel}: A gets an exit, B an
    // enter, and the panel hears nothing.
    const std::vector<Handle<SceneObject>> before = std::exchange(pointer.hovered, {});
    for (; object; object = object->GetParent())
        pointer.hovered.emplace_back(object);

    for (const Handle<SceneObject>& left : before) {
        if (!Contains(pointer.hovered, left))
            Send(left, &HoverHandler::OnHoverExit, pointer.event);
    }
    // Walks backwards, so ancestors are entered before their descendants, while exits go from the
    // nearest object outwards.
    for (auto entered = pointer.hovered.rbegin(); entered != pointer.hovered.rend(); ++entered) {
        if (!Contains(before, *entered))
            Send(*entered, &HoverHandler::OnHoverEnter, pointer.event);
    }
}

} // namespace engine

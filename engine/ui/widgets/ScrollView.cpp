/*
 * Turns drags and wheel steps into a new anchored position for the content. The scroll position is
 * not stored but read from the transforms by GetSpan, and every move goes through SetOffset, which
 * keeps it in range. After each layout the view applies the limits again and tells its subscribers
 * if the position differs from the last one reported.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/core/Engine.h"
#include "engine/math/Scalar.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutSystem.h"

#include <cmath>

namespace engine {
namespace {

/// A shorter distance is rounding. Acting on it would keep a view that is at rest from ever settling.
constexpr float k_tolerance = 0.01f;

} // namespace

ScrollView::ScrollView(RectTransform& content, ScrollDirections directions)
    : m_content(content), m_directions(directions) {}

RectTransform* ScrollView::GetContent() const {
    return m_content.Get();
}

RectTransform* ScrollView::GetViewport() const {
    // Content that is gone or has no parent gives a null viewport, which the other methods take as
    // nothing to scroll.
    const SceneObject* parent = m_content ? m_content->GetObject().GetParent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

bool ScrollView::Overflows(Axis axis) const {
    return GetSpan(axis).excess > k_tolerance;
}

float ScrollView::GetPosition(Axis axis) const {
    if (!Overflows(axis))
        return Along(anchor::k_topLeft, axis);
    const Span span = GetSpan(axis);
    return Clamp01(span.offset / span.excess);
}

void ScrollView::SetPosition(Axis axis, float position) {
    GetEngine().GetServices().Get<LayoutSystem>().Update();
    SetOffset(axis, position * GetSpan(axis).excess);
}

void ScrollView::TakeOverDrag(PointerEvent& event) {
    event.dragTarget = GetObject();
    OnDragBegin(event);
}

void ScrollView::OnDragBegin(PointerEvent& event) {
    if (IsActiveAndEnabled())
        m_dragPoint = ScreenToViewport(event.position - event.delta);
}

void ScrollView::OnDragMove(PointerEvent& event) {
    // A point that cannot be converted leaves m_dragPoint alone, and the next good one makes up
    // the whole distance.
    if (const std::optional<Vector2> point = ScreenToViewport(event.position); point && m_dragPoint)
        MoveContent(*point - *std::exchange(m_dragPoint, point));
}

void ScrollView::OnDragEnd(PointerEvent&) {
    m_dragPoint.reset();
}

void ScrollView::OnScroll(PointerEvent& event) {
    event.bHandled = true;
    Vector2 notches = event.scroll;
    // Most mice have only the one wheel, so it serves a view that scrolls only sideways too.
    if (m_directions == ScrollDirections::Horizontal)
        notches.x -= notches.y;
    // A positive vertical notch moves the content down, towards position 1 at the top: the offset
    // grows by 60.
    MoveContent(-notches * k_distancePerNotch);
}

// The layout system subscribed when it was installed, and so runs first.
void ScrollView::OnActivate() {
    m_dragPoint.reset();
    m_afterLayout = GetEngine().GetPhase(FramePhase::Layout).Add([this] { AfterLayout(); });
}

void ScrollView::OnDeactivate() {
    m_dragPoint.reset();
    // The callback captures this view, so it must not outlive the view's active time.
    GetEngine().GetPhase(FramePhase::Layout).Remove(m_afterLayout);
}

bool ScrollView::Scrolls(Axis axis) const {
    return m_directions != (axis == Axis::Horizontal ? ScrollDirections::Vertical : ScrollDirections::Horizontal);
}

ScrollView::Span ScrollView::GetSpan(Axis axis) const {
    const RectTransform* viewport = GetViewport();
    if (!viewport)
        return {};
    // The viewport was found through the content, so the handle is known to be valid here.
    const Transform& transform = m_content->GetTransform();
    const Vector2 scale = transform.GetLocalScale().XY();
    const Vector2 lowerEdge = transform.GetLocalPosition().XY() + Scale(m_content->GetRect().Min(), scale);
    // With a viewport from 0 to 100 and content from -50 to 250, the offset is 50 and the excess
    // 200, which GetPosition reads as 0.25.
    return {Along(viewport->GetRect().Min() - lowerEdge, axis),
            Along(Scale(m_content->GetSize(), scale) - viewport->GetSize(), axis)};
}

void ScrollView::SetOffset(Axis axis, float offset) {
    if (!GetViewport() || !Scrolls(axis))
        return;
    const Span span = GetSpan(axis);
    // Content of 60 in a viewport of 100 has an excess of -40. A pivot of 1 then asks for an
    // offset of -40, which sets it flush with the upper edge, and a pivot of 0 with the lower.
    offset = span.excess > 0 ? std::clamp(offset, 0.0f, span.excess) : span.excess * Along(m_content->GetPivot(), axis);
    // Raising the content lowers its offset by as much, hence the current offset minus the wanted
    // one.
    if (const float distance = span.offset - offset; std::abs(distance) > k_tolerance)
        m_content->SetAnchoredPosition(m_content->GetAnchoredPosition() + WithAlong({}, axis, distance));
}

void ScrollView::MoveContent(Vector2 distance) {
    for (const Axis axis : k_axes)
        SetOffset(axis, GetSpan(axis).offset - Along(distance, axis));
}

void ScrollView::AfterLayout() {
    // The content or the viewport may have changed its size and left a gap.
    MoveContent({});
    const Vector2 position{GetPosition(Axis::Horizontal), GetPosition(Axis::Vertical)};
    if (std::exchange(m_reportedPosition, position) != position)
        m_positionChanged.Invoke(position);
}

std::optional<Vector2> ScrollView::ScreenToViewport(Vector2 screenPoint) const {
    const RectTransform* viewport = GetViewport();
    return viewport ? viewport->ScreenToLocal(screenPoint) : std::nullopt;
}

} // namespace engine

/*
 * Works out a rectangle from its parent's and passes each change on to the children. The setters
 * store their inputs and run Refresh, or move the object's Transform, which alone holds the
 * position. Because a child reads its parent's finished rectangle, Refresh stores its own before
 * it goes down the tree.
 */
#include "engine/ui/canvas/RectTransform.h"

#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LayoutSystem.h"

namespace engine {

void RectTransform::SetSize(Axis axis, float size) {
    // The size delta is what the anchors leave over: for a size of 150 with anchors 200 apart, -50
    // is stored.
    SetSizeDelta(WithAlong(m_sizeDelta, axis, size - Along(m_anchorSpan, axis)));
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (std::exchange(m_pivot, pivot) != pivot)
        Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (std::exchange(m_sizeDelta, sizeDelta) != sizeDelta)
        Refresh();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The delta has to be set first, as the position is worked out from it. Offsets of 10 and -10
    // give a delta of -20 and, with a pivot of 0.5, a position of 10 - 10 = 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + Scale(m_sizeDelta, m_pivot));
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    // Pivot and size are written directly, so that the one Refresh in SetAnchors takes in all the
    // changes.
    m_pivot = anchor;
    m_sizeDelta = size;
    SetAnchors(anchor, anchor);
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(float margin) {
    SetAnchors(anchor::k_bottomLeft, anchor::k_topRight);
    SetOffsets({margin, margin}, {-margin, -margin});
}

void RectTransform::SetExtent(Axis axis, float lowerEdge, float size) {
    SetSize(axis, size);
    // A lower edge of 20, a size of 100 and a pivot of 0.5 put the object at 70. The other axis
    // keeps its position.
    SetLocalXY(WithAlong(GetTransform().GetLocalPosition().XY(), axis, lowerEdge + size * Along(m_pivot, axis)));
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners;
    std::ranges::transform(m_rect.Corners(), corners.begin(),
                           [this](Vector2 corner) { return GetTransform().TransformPoint(Vector3::FromXY(corner)); });
    return corners;
}

Rect RectTransform::GetScreenBounds() const {
    return Canvas::GetProjectionOf(GetObject()).GetScreenBounds(m_rect, GetTransform().GetLocalToWorld());
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return Canvas::GetProjectionOf(GetObject()).ScreenToPlane(screenPoint, GetTransform().GetLocalToWorld());
}

std::optional<Vector3> RectTransform::ScreenToWorld(Vector2 screenPoint, const Camera* camera) const {
    const Matrix& plane = GetTransform().GetLocalToWorld();
    const Projection projection = camera ? camera->GetProjection() : Projection();
    if (const std::optional<Vector2> point = projection.ScreenToPlane(screenPoint, plane))
        return plane.TransformPoint(Vector3::FromXY(*point));
    return std::nullopt;
}

void RectTransform::SetLocalXY(Vector2 position) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(Vector3::FromXY(position, transform.GetLocalPosition().z));
}

Rect RectTransform::GetParentRect() const {
    const SceneObject* parent = GetObject().GetParent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->m_rect : Rect{};
}

void RectTransform::Refresh() {
    const Rect parent = GetParentRect();
    m_anchorSpan = Scale(parent.Size(), m_anchorMax - m_anchorMin);

    const Vector2 anchorPoint = parent.Min() + Scale(parent.Size(), m_anchorMin) + Scale(m_anchorSpan, m_pivot);
    if (anchorPoint != m_anchorPoint) {
        // GetAnchoredPosition still subtracts the old anchor point here, so the object moves along
        // with its anchors. Storing the new point first would leave the object where it was.
        SetLocalXY(anchorPoint + GetAnchoredPosition());
        m_anchorPoint = anchorPoint;
    }

    const Vector2 size = m_anchorSpan + m_sizeDelta;
    const Rect rect{-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
    // The children's rectangles take nothing from this object but its rectangle, so the walk down
    // ends where that comes out unchanged.
    if (std::exchange(m_rect, rect) == rect)
        return;
    SceneObject& object = GetObject();
    LayoutSystem::MarkDirty(object);
    for (int i = 0; i < object.GetChildCount(); ++i) {
        if (RectTransform* child = object.GetChild(i)->GetComponent<RectTransform>())
            child->Refresh();
    }
}

} // namespace engine

#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/canvas/Anchors.h"
#include "engine/ui/canvas/Axis.h"

#include <array>
#include <optional>

namespace engine {

class Camera;

/// Gives an object a rectangle around its position and ties it to the rectangle of its parent.
///
/// The anchors are two points of the parent's rectangle, and the size is the distance between them plus the size delta.
/// The pivot is the point of the rectangle that lies at the object's position. That position is stored only in the
/// object's Transform, so the object can be moved through either. A parent without a rectangle counts as a point.
/// Every value is up to date at once, in loose and inactive trees too.
class RectTransform final : public Component {
public:
    static constexpr Vector2 k_defaultSize{100, 100};

    /// Adds one where it is missing. The object's local position then becomes its anchored position.
    static RectTransform& Of(SceneObject& object) { return object.GetOrAddComponent<RectTransform>(); }

    /// In the object's own coordinates.
    const Rect& GetRect() const { return m_rect; }
    Vector2 GetSize() const { return m_rect.Size(); }
    void SetSize(Vector2 size) { SetSizeDelta(size - m_anchorSpan); }
    void SetSize(Axis axis, float size);

    // Changing the anchors or the pivot keeps the anchored position and the size delta.
    Vector2 GetAnchorMin() const { return m_anchorMin; }
    Vector2 GetAnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 GetPivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);

    Vector2 GetSizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// From the anchors to the pivot. The depth is the Transform's local z.
    Vector2 GetAnchoredPosition() const { return GetTransform().GetLocalPosition().XY() - m_anchorPoint; }
    void SetAnchoredPosition(Vector2 position) { SetLocalXY(m_anchorPoint + position); }

    /// From the lower anchor to the bottom-left corner.
    Vector2 GetOffsetMin() const { return GetAnchoredPosition() - Scale(m_sizeDelta, m_pivot); }
    /// From the upper anchor to the top-right corner.
    Vector2 GetOffsetMax() const { return GetOffsetMin() + m_sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Gives the rectangle a fixed size and pins its point `anchor` at `position` from the same point of the parent.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);
    /// Makes the rectangle fill its parent, less a margin on every side.
    void Stretch(float margin = 0);
    /// For layout: sets the size along an axis and the lower edge in the parent's coordinates, whatever the anchors.
    void SetExtent(Axis axis, float lowerEdge, float size);

    /// In the order of Rect::Corners.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The upright box around the rectangle as its canvas shows it, in screen pixels.
    Rect GetScreenBounds() const;

    /// The point of the rectangle's plane that its canvas shows at a screen point, inside the rectangle or not.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    /// The same point in the world, seen through `camera`, or as on an overlay when that is null.
    std::optional<Vector3> ScreenToWorld(Vector2 screenPoint, const Camera* camera) const;

private:
    friend class LayoutSystem;

    void OnPlaced() override { Refresh(); }
    void OnCreate() override { m_bLayoutQueued = false; }

    void SetLocalXY(Vector2 position);
    Rect GetParentRect() const;
    void Refresh();

    Vector2 m_anchorMin = anchor::k_center;
    Vector2 m_anchorMax = anchor::k_center;
    Vector2 m_pivot = anchor::k_center;
    Vector2 m_sizeDelta = k_defaultSize;

    // These three are worked out by Refresh; the first two are in the parent's coordinates.
    Vector2 m_anchorPoint;
    Vector2 m_anchorSpan;
    Rect m_rect;

    bool m_bLayoutQueued = false;
};

} // namespace engine

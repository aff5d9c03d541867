#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

#include <optional>

namespace engine {

/// How the world maps onto the screen. The default is that of an overlay, whose world units are screen pixels.
///
/// A screen point is in pixels from the bottom-left corner. Its z is the depth, in world units in front of the viewer.
class Projection {
public:
    /// A perspective shows nothing that is nearer than this.
    static constexpr float k_nearDepth = 0.01f;

    Projection() = default;
    /// `size` is half the height of the view, in world units.
    static Projection Orthographic(Vector3 position, Quaternion rotation, float size, Vector2 screenSize);
    /// `fieldOfView` is the vertical angle of the view, in degrees.
    static Projection Perspective(Vector3 position, Quaternion rotation, float fieldOfView, Vector2 screenSize);

    bool IsPerspective() const { return m_bPerspective; }
    bool IsDepthVisible(float depth) const { return !m_bPerspective || depth >= k_nearDepth; }
    float GetPixelsPerUnit(float depth) const {
        return m_bPerspective ? m_pixelsPerUnit / std::max(depth, k_nearDepth) : m_pixelsPerUnit;
    }

    Vector3 WorldToScreen(Vector3 worldPoint) const {
        const Vector3 view = m_worldToView.TransformPoint(worldPoint);
        return Vector3::FromXY(m_screenCenter + view.XY() * GetPixelsPerUnit(view.z), view.z);
    }
    Vector3 ScreenToWorld(Vector3 screenPoint) const;
    Ray ScreenToRay(Vector2 screenPoint) const;

    /// The point, in the coordinates of the xy plane of `plane`, that is seen at a screen point.
    std::optional<Vector2> ScreenToPlane(Vector2 screenPoint, const Matrix& plane) const;
    /// The smallest screen rectangle around a rectangle of that plane.
    Rect GetScreenBounds(const Rect& rect, const Matrix& plane) const;
    /// False when the plane has been turned over, so that what is drawn on it is seen from behind.
    bool SeesFrontOf(const Matrix& plane) const;

    bool operator==(const Projection&) const = default;

private:
    Projection(Vector3 position, Quaternion rotation, float halfHeight, Vector2 screenSize, bool bPerspective);

    Matrix m_viewToWorld;
    Matrix m_worldToView;
    Vector2 m_screenCenter;
    /// In a perspective, at a depth of 1.
    float m_pixelsPerUnit = 1;
    bool m_bPerspective = false;
};

} // namespace engine

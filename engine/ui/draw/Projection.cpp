/*
 * Converts between world and screen by way of view space, where z is the depth. Both factories
 * reduce their view to a half height, from which the constructor derives one scale. Orthographic
 * views use that scale at every depth, while perspectives divide it by the depth. Picking goes the
 * other way, from a screen point to a ray and on to a plane.
 */
#include "engine/ui/draw/Projection.h"

#include "engine/math/Scalar.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float k_smallestHalfHeight = 1e-6f;

} // namespace

// The inverse pose is built directly: undoing the rotation of p - position equals turning p back
// and adding the turned-back -position. On a screen 1080 high, a half height of 5 gives 540 / 5 =
// 108 pixels per unit. The lower limit keeps a zero size from dividing by zero.
Projection::Projection(Vector3 position, Quaternion rotation, float halfHeight, Vector2 screenSize, bool bPerspective)
    : m_viewToWorld(Matrix::FromPose(position, rotation, Vector3::One())),
      m_worldToView(Matrix::FromPose(rotation.Inverse() * -position, rotation.Inverse(), Vector3::One())),
      m_screenCenter(screenSize / 2), m_pixelsPerUnit(m_screenCenter.y / std::max(halfHeight, k_smallestHalfHeight)),
      m_bPerspective(bPerspective) {}

Projection Projection::Orthographic(Vector3 position, Quaternion rotation, float size, Vector2 screenSize) {
    return {position, rotation, size, screenSize, false};
}

Projection Projection::Perspective(Vector3 position, Quaternion rotation, float fieldOfView, Vector2 screenSize) {
    // The tangent is the half height seen at depth 1: 90 degrees gives 1.
    return {position, rotation, std::tan(fieldOfView / 2 * k_radiansPerDegree), screenSize, true};
}

Vector3 Projection::ScreenToWorld(Vector3 screenPoint) const {
    const Vector2 view = (screenPoint.XY() - m_screenCenter) / GetPixelsPerUnit(screenPoint.z);
    return m_viewToWorld.TransformPoint(Vector3::FromXY(view, screenPoint.z));
}

Ray Projection::ScreenToRay(Vector2 screenPoint) const {
    // Orthographic rays are parallel and differ in their origin; perspective rays share the
    // viewer's position and differ in direction.
    if (!m_bPerspective)
        return {ScreenToWorld(Vector3::FromXY(screenPoint)), m_viewToWorld.axisZ};
    const Vector3 atDepthOne = Vector3::FromXY((screenPoint - m_screenCenter) / m_pixelsPerUnit, 1);
    return {m_viewToWorld.origin, m_viewToWorld.TransformVector(atDepthOne).Normalized()};
}

std::optional<Vector2> Projection::ScreenToPlane(Vector2 screenPoint, const Matrix& plane) const {
    const std::optional<PlaneCrossing> crossing = ScreenToRay(screenPoint).CrossPlane(plane);
    if (!crossing || !IsDepthVisible(crossing->distance))
        return std::nullopt;
    return crossing->point;
}

Rect Projection::GetScreenBounds(const Rect& rect, const Matrix& plane) const {
    constexpr float k_far = std::numeric_limits<float>::max();
    Vector2 min{k_far, k_far};
    // The box starts inside out, so the first corner replaces both limits.
    Vector2 max = -min;
    for (const Vector2 corner : rect.Corners()) {
        const Vector3 point = WorldToScreen(plane.TransformPoint(Vector3::FromXY(corner)));
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::FromMinMax(min, max);
}

bool Projection::SeesFrontOf(const Matrix& plane) const {
    const Vector3 lineOfSight = m_bPerspective ? plane.origin - m_viewToWorld.origin : m_viewToWorld.axisZ;
    // Mirroring one axis of the plane flips the cross product and so the sign. A plane seen
    // edge-on gives 0 and counts as not facing.
    return Dot(Cross(plane.axisX, plane.axisY), lineOfSight) > 0;
}

} // namespace engine

#pragma once

#include "engine/math/Matrix.h"

#include <optional>

namespace engine {

/// Where a ray meets a plane.
struct PlaneCrossing {
    /// In the plane's own coordinates.
    Vector2 point;
    /// Along the ray. It is negative for a plane behind the ray's origin.
    float distance = 0;
};

/// A line through space with a starting point and a direction of length 1.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    /// Meets the plane that the x and y axes of `plane` span. Empty when that is seen edge-on or has no area.
    std::optional<PlaneCrossing> CrossPlane(const Matrix& plane) const;
};

} // namespace engine

#include "engine/math/Ray.h"

#include <cmath>

namespace engine {

std::optional<PlaneCrossing> Ray::CrossPlane(const Matrix& plane) const {
    // Cramer's rule for: plane.origin + x * axisX + y * axisY = origin + distance * direction.
    const Vector3 acrossY = Cross(direction, plane.axisY);
    const float determinant = Dot(plane.axisX, acrossY);
    if (!std::isnormal(determinant))
        return std::nullopt;
    const Vector3 offset = origin - plane.origin;
    const Vector3 acrossX = Cross(offset, plane.axisX);
    return PlaneCrossing{{Dot(offset, acrossY) / determinant, Dot(direction, acrossX) / determinant},
                         Dot(plane.axisY, acrossX) / determinant};
}

} // namespace engine

#include "engine/math/Matrix.h"

#include <cmath>

namespace engine {

std::optional<Matrix> Matrix::Inverse() const {
    const float determinant = Dot(axisX, Cross(axisY, axisZ));
    if (!std::isnormal(determinant))
        return std::nullopt;

    const Vector3 rowX = Cross(axisY, axisZ) / determinant;
    const Vector3 rowY = Cross(axisZ, axisX) / determinant;
    const Vector3 rowZ = Cross(axisX, axisY) / determinant;
    Matrix inverse{{rowX.x, rowY.x, rowZ.x}, {rowX.y, rowY.y, rowZ.y}, {rowX.z, rowY.z, rowZ.z}};
    inverse.origin = -inverse.TransformVector(origin);
    return inverse;
}

} // namespace engine

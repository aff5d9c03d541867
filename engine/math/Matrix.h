#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace engine {

/// An affine transformation, held as the images of the three axes and of the origin; the default is the identity.
struct Matrix {
    Vector3 axisX{1, 0, 0};
    Vector3 axisY{0, 1, 0};
    Vector3 axisZ{0, 0, 1};
    Vector3 origin;

    /// Scales, then rotates, then moves.
    static constexpr Matrix FromPose(Vector3 position, Quaternion rotation, Vector3 scale) {
        return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0}, rotation * Vector3{0, 0, scale.z},
                position};
    }

    constexpr Vector3 TransformVector(Vector3 v) const { return axisX * v.x + axisY * v.y + axisZ * v.z; }
    constexpr Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + origin; }

    /// Empty when the transformation flattens space, as a scale of zero does.
    std::optional<Matrix> Inverse() const;

    /// The transformation that applies `first` and then this one.
    constexpr Matrix operator*(const Matrix& first) const {
        return {TransformVector(first.axisX), TransformVector(first.axisY), TransformVector(first.axisZ),
                TransformPoint(first.origin)};
    }

    constexpr bool operator==(const Matrix&) const = default;
};

} // namespace engine

#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation, as a unit quaternion; the default is no rotation.
///
/// Euler angles are in degrees and apply about the fixed axes in the order z, x, y. A positive angle about z turns x
/// towards y (anticlockwise on the screen), one about x turns y towards z, and one about y turns z towards x.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion FromEuler(Vector3 degrees);

    /// Each angle lies in [0, 360), and x within 90 degrees of 0. When x is exactly 90 or 270, y and z turn about the
    /// same line, and the whole of that turn is reported in y.
    Vector3 ToEuler() const;

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    /// The rotation that applies `first` and then this one.
    constexpr Quaternion operator*(Quaternion first) const {
        return {w * first.x + x * first.w + y * first.z - z * first.y,
                w * first.y + y * first.w + z * first.x - x * first.z,
                w * first.z + z * first.w + x * first.y - y * first.x,
                w * first.w - x * first.x - y * first.y - z * first.z};
    }

    constexpr Vector3 operator*(Vector3 vector) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, vector) * 2;
        return vector + twice * w + Cross(axis, twice);
    }

    constexpr bool operator==(const Quaternion&) const = default;
};

constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// The smallest angle, in degrees, that turns one rotation into the other. Rounding noise reads as exactly 0.
float Angle(Quaternion a, Quaternion b);

/// Turns at a constant rate along the shorter way. The fraction is clamped to [0, 1].
Quaternion Slerp(Quaternion from, Quaternion to, float fraction);

} // namespace engine

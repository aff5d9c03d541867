#include "engine/math/Quaternion.h"

#include "engine/math/Scalar.h"

#include <cmath>

namespace engine {
namespace {

// Two rotations whose dot product is above this differ by rounding only.
constexpr float k_sameRotationDot = 0.999999f;

// Below this cosine of the x angle, rounding decides how a turn is shared between y and z.
constexpr float k_gimbalLockCosine = 1e-4f;

// An angle this little below zero is rounding noise. Reading it as 359.9999 would send whatever animates towards it
// the long way round.
constexpr float k_angleNoiseDegrees = 1e-3f;

float ToWrappedDegrees(float radians) {
    const float degrees = radians * k_degreesPerRadian;
    return degrees < -k_angleNoiseDegrees ? degrees + 360 : std::max(0.0f, degrees);
}

} // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    const Vector3 half = degrees * (k_radiansPerDegree / 2);
    const Quaternion aboutX{std::sin(half.x), 0, 0, std::cos(half.x)};
    const Quaternion aboutY{0, std::sin(half.y), 0, std::cos(half.y)};
    const Quaternion aboutZ{0, 0, std::sin(half.z), std::cos(half.z)};
    return aboutY * aboutX * aboutZ;
}

Vector3 Quaternion::ToEuler() const {
    const Vector3 right = *this * Vector3{1, 0, 0};
    const Vector3 up = *this * Vector3{0, 1, 0};
    const Vector3 forward = *this * Vector3{0, 0, 1};

    const float cosineX = std::hypot(forward.x, forward.z);
    const float angleX = ToWrappedDegrees(std::atan2(-forward.y, cosineX));
    if (cosineX < k_gimbalLockCosine)
        return {angleX, ToWrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {angleX, ToWrappedDegrees(std::atan2(forward.x, forward.z)), ToWrappedDegrees(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quaternion{x / length, y / length, z / length, w / length} : Quaternion{};
}

float Angle(Quaternion a, Quaternion b) {
    const float dot = std::abs(Dot(a, b));
    return dot > k_sameRotationDot ? 0 : 2 * std::acos(dot) * k_degreesPerRadian;
}

Quaternion Slerp(Quaternion from, Quaternion to, float fraction) {
    const float dot = Dot(from, to);
    float toWeight = Clamp01(fraction);
    float fromWeight = 1 - toWeight;
    if (std::abs(dot) <= k_sameRotationDot) {
        const float arc = std::acos(std::abs(dot));
        fromWeight = std::sin(fromWeight * arc);
        toWeight = std::sin(toWeight * arc);
    }
    // A quaternion and its negative are the same rotation; the nearer of the two gives the shorter way.
    if (dot < 0)
        toWeight = -toWeight;
    return Quaternion{from.x * fromWeight + to.x * toWeight, from.y * fromWeight + to.y * toWeight,
                      from.z * fromWeight + to.z * toWeight, from.w * fromWeight + to.w * toWeight}
        .Normalized();
}

} // namespace engine

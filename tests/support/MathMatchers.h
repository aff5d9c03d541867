#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <gmock/gmock.h>

#include <ostream>

namespace engine {

inline void PrintTo(Vector2 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}
inline void PrintTo(Vector3 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " by " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ')';
}

} // namespace engine

namespace test {

/// Matches a vector that differs from the expected one by rounding only.
MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
    return (arg - expected).Length() < 2e-3f;
}

/// Matches a rectangle whose corners lie within a small fraction of a pixel of the expected ones.
MATCHER_P4(IsRect, x, y, width, height, "") {
    const engine::Rect expected{float(x), float(y), float(width), float(height)};
    return (arg.Min() - expected.Min()).Length() < 0.02f && (arg.Max() - expected.Max()).Length() < 0.02f;
}

} // namespace test

#pragma once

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

} // namespace engine

namespace test {

/// Matches a vector that differs from the expected one by rounding only.
MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
    return (arg - expected).Length() < 2e-3f;
}

} // namespace test

#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

inline constexpr Axis k_axes[] = {Axis::Horizontal, Axis::Vertical};

constexpr float Along(Vector2 vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The vector with its value along one axis replaced.
constexpr Vector2 WithAlong(Vector2 vector, Axis axis, float value) {
    return axis == Axis::Horizontal ? Vector2{value, vector.y} : Vector2{vector.x, value};
}

} // namespace engine

#pragma once

#include "engine/math/Vector2.h"

/// Points of a rectangle in fractions of its size, for anchors, pivots and alignments.
namespace engine::anchor {

inline constexpr Vector2 k_topLeft{0, 1};
inline constexpr Vector2 k_top{0.5f, 1};
inline constexpr Vector2 k_topRight{1, 1};
inline constexpr Vector2 k_left{0, 0.5f};
inline constexpr Vector2 k_center{0.5f, 0.5f};
inline constexpr Vector2 k_right{1, 0.5f};
inline constexpr Vector2 k_bottomLeft{0, 0};
inline constexpr Vector2 k_bottom{0.5f, 0};
inline constexpr Vector2 k_bottomRight{1, 0};

} // namespace engine::anchor

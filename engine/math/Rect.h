#pragma once

#include "engine/math/Vector2.h"

#include <algorithm>
#include <array>

namespace engine {

/// An axis-aligned rectangle whose (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// Bottom left, top left, top right, bottom right.
    constexpr std::array<Vector2, 4> Corners() const { return {Min(), {x, y + height}, Max(), {x + width, y}}; }

    /// The far edges are outside, so that a point belongs to only one of two rectangles that touch.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// True also for rectangles that only touch.
    constexpr bool Overlaps(const Rect& other) const {
        return x <= other.Max().x && other.x <= Max().x && y <= other.Max().y && other.y <= Max().y;
    }

    /// Rectangles that lie apart give one without area.
    constexpr Rect Intersection(const Rect& other) const {
        const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
        const Vector2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        return FromMinMax(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine

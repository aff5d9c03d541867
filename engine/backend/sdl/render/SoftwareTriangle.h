#pragma once

#include "engine/backend/sdl/render/Blitter.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace engine {

/// A corner of a triangle in whole pixels, as SDL's software renderer cuts corners to them.
struct PixelPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

/// A point in pixels cut to the whole pixel below and to the left, as SDL's software renderer cuts a corner that is
/// not below zero. Points too far out for the arithmetic, or not numbers, come out at the origin.
inline PixelPoint ToWholePixel(Vector2 point) {
    // Farther than any screen or tile, near enough that the products of the corners stay small.
    constexpr float k_farthest = 1e9f;
    // As std::floor, which is a call of its own on the plainest x86-64, and this runs for every corner.
    const auto cut = [](float value) {
        if (!(value > -k_farthest && value < k_farthest))
            return std::int64_t{0};
        const auto whole = static_cast<std::int64_t>(value);
        return static_cast<float>(whole) > value ? whole - 1 : whole;
    };
    return {cut(point.x), cut(point.y)};
}

/// Fills the triangle in one colour (a word as the target holds it) into the part `clip` of the target, covering the
/// very pixels that SDL's software renderer fills for it: those whose centres lie inside, and on its top and left
/// edges. A row costs the same however wide the triangle's box is, where SDL tests every pixel of the box, and no
/// corner is too far out: the triangle is not cut, which would move its edges.
void FillSoftwareTriangle(const PixelTarget& target, const PixelRect& clip, const PixelPoint& a, const PixelPoint& b,
                          const PixelPoint& c, std::uint32_t color);

} // namespace engine

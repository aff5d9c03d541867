#pragma once

#include "engine/backend/sdl/render/Blitter.h"
#include "engine/math/Vector2.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

/// A corner of a triangle in whole pixels, as SDL's software renderer cuts corners to them.
struct PixelPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const PixelPoint&) const = default;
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

namespace software_triangle {

/// SDL counts in halves of a pixel, so that a pixel's centre has whole coordinates.
constexpr std::int64_t k_subpixels = 2;

/// (b - a) x (point - a), positive when the point lies to one side of the line from a to b.
inline std::int64_t Cross(const PixelPoint& a, const PixelPoint& b, std::int64_t x, std::int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

/// An edge owns the pixel centres on it when it is a top or a left edge, in the order in which SDL names them.
inline bool IsTopLeft(const PixelPoint& a, const PixelPoint& b, bool bClockwise) {
    if (bClockwise)
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

inline std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

inline std::int64_t CeilDivide(std::int64_t numerator, std::int64_t denominator) {
    return -FloorDivide(-numerator, denominator);
}

/// The edge function of one edge at the centres of pixels: `start` at column 0 of the current row, `column` more for
/// each column to the right and `row` more for each row down; not below zero inside the triangle.
struct Edge {
    std::int64_t start = 0;
    std::int64_t column = 0;
    std::int64_t row = 0;

    /// Narrows [first, last] to the columns of the current row where the function is not below zero.
    void Narrow(std::int64_t& first, std::int64_t& last) const {
        if (column > 0)
            first = std::max(first, CeilDivide(-start, column));
        else if (column < 0)
            last = std::min(last, FloorDivide(start, -column));
        else if (start < 0)
            last = first - 1;
    }
};

} // namespace software_triangle

/// Calls `visit(y, first, count)` for each row of the pixels within `within` that SDL's software renderer fills for
/// the triangle: those whose centres lie inside, and on its top and left edges. A row costs the same however wide the
/// triangle's box is, where SDL tests every pixel of the box, and no corner is too far out: the triangle is not cut,
/// which would move its edges.
template <class Visit>
void ForEachSoftwareTriangleRow(const PixelRect& within, const PixelPoint& a, const PixelPoint& b, const PixelPoint& c,
                                Visit&& visit) {
    using namespace software_triangle;
    // SDL's box of the triangle: from the least corner up to, but without, the greatest.
    const std::int64_t top = std::max<std::int64_t>(std::min({a.y, b.y, c.y}), within.y);
    const std::int64_t bottom = std::min<std::int64_t>(std::max({a.y, b.y, c.y}), within.y + within.height);
    const std::int64_t left = std::max<std::int64_t>(std::min({a.x, b.x, c.x}), within.x);
    const std::int64_t right = std::min<std::int64_t>(std::max({a.x, b.x, c.x}), within.x + within.width);
    if (top >= bottom || left >= right)
        return;
    const PixelPoint d0{a.x * k_subpixels, a.y * k_subpixels};
    const PixelPoint d1{b.x * k_subpixels, b.y * k_subpixels};
    const PixelPoint d2{c.x * k_subpixels, c.y * k_subpixels};
    const std::int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0)
        return;
    const bool bClockwise = area > 0;
    const std::int64_t sign = bClockwise ? 1 : -1;
    const std::array<std::pair<const PixelPoint*, const PixelPoint*>, 3> corners{{{&d1, &d2}, {&d2, &d0}, {&d0, &d1}}};
    std::array<Edge, 3> edges;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto& [from, to] = corners[i];
        const std::int64_t bias = IsTopLeft(*from, *to, bClockwise) ? 0 : -1;
        edges[i] = {sign * Cross(*from, *to, k_subpixels / 2, top * k_subpixels + k_subpixels / 2) + bias,
                    sign * -(to->y - from->y) * k_subpixels, sign * (to->x - from->x) * k_subpixels};
    }
    for (std::int64_t y = top; y < bottom; ++y) {
        std::int64_t first = left;
        std::int64_t last = right - 1;
        for (const Edge& edge : edges)
            edge.Narrow(first, last);
        if (first <= last)
            visit(y, first, last - first + 1);
        for (Edge& edge : edges)
            edge.start += edge.row;
    }
}

/// Fills the triangle in one colour (a word as the target holds it) into the part `clip` of the target, covering the
/// very pixels that SDL's software renderer fills for it (see ForEachSoftwareTriangleRow).
void FillSoftwareTriangle(const PixelTarget& target, const PixelRect& clip, const PixelPoint& a, const PixelPoint& b,
                          const PixelPoint& c, std::uint32_t color);

/// Blends the triangle in one translucent colour into the part `clip` of the target, over the pixels that
/// FillSoftwareTriangle fills, as SDL's software renderer blends it: a surface of the triangle's box, clear around the
/// triangle, blitted with its alpha.
void BlendSoftwareTriangle(const PixelTarget& target, const PixelRect& clip, const PixelPoint& a, const PixelPoint& b,
                           const PixelPoint& c, PixelTint color);

} // namespace engine

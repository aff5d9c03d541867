#include "engine/backend/sdl/render/SoftwareTriangle.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

/// SDL counts in halves of a pixel, so that a pixel's centre has whole coordinates.
constexpr std::int64_t k_subpixels = 2;

/// (b - a) x (point - a), positive when the point lies to one side of the line from a to b.
std::int64_t Cross(const PixelPoint& a, const PixelPoint& b, std::int64_t x, std::int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

/// An edge owns the pixel centres on it when it is a top or a left edge, in the order in which SDL names them.
bool IsTopLeft(const PixelPoint& a, const PixelPoint& b, bool bClockwise) {
    if (bClockwise)
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

std::int64_t CeilDivide(std::int64_t numerator, std::int64_t denominator) {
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

/// Four pixels to a store where the processor has them: the plain loop is not turned into vector code.
void FillRow(std::uint32_t* row, std::int64_t count, std::uint32_t color) {
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(color));
    for (; count >= 4; count -= 4, row += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), four);
#endif
    for (; count > 0; --count)
        *row++ = color;
}

} // namespace

void FillSoftwareTriangle(const PixelTarget& target, const PixelRect& clip, const PixelPoint& a, const PixelPoint& b,
                          const PixelPoint& c, std::uint32_t color) {
    const PixelRect within = clip.Intersection({0, 0, target.width, target.height});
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
            FillRow(target.pixels + y * target.pitch + first, last - first + 1, color);
        for (Edge& edge : edges)
            edge.start += edge.row;
    }
}

} // namespace engine

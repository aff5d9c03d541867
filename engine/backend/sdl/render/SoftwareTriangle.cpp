/*
 * Writes a triangle in one colour into a target's pixels, with ForEachSoftwareTriangleRow choosing
 * the runs of pixels for both functions, so an opaque and a translucent triangle with the same
 * corners cover the same ones.
 */
#include "engine/backend/sdl/render/SoftwareTriangle.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

/// Four pixels to a store where the processor has them: the plain loop is not turned into vector code.
void FillRow(std::uint32_t* row, std::int64_t count, std::uint32_t color) {
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(color));
    // The store needs no alignment, since a run may start at any column. For a count of 10 this
    // writes 4 and 4, and leaves 2 to the loop below.
    for (; count >= 4; count -= 4, row += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), four);
#endif
    for (; count > 0; --count)
        *row++ = color;
}

} // namespace

void FillSoftwareTriangle(const PixelTarget& target, const PixelRect& clip, const PixelPoint& a, const PixelPoint& b,
                          const PixelPoint& c, std::uint32_t color) {
    // Cutting the clip to the target keeps each row within its pixels, however far out the corners
    // lie.
    ForEachSoftwareTriangleRow(clip.Intersection({0, 0, target.width, target.height}), a, b, c,
                               [&](std::int64_t y, std::int64_t first, std::int64_t count) {
                                   // The pitch counts pixels here, not bytes.
                                   FillRow(target.pixels + y * target.pitch + first, count, color);
                               });
}

void BlendSoftwareTriangle(const PixelTarget& target, const PixelRect& clip, const PixelPoint& a, const PixelPoint& b,
                           const PixelPoint& c, PixelTint color) {
    ForEachSoftwareTriangleRow(clip.Intersection({0, 0, target.width, target.height}), a, b, c,
                               [&](std::int64_t y, std::int64_t first, std::int64_t count) {
                                   blitter::BlendRow(target, static_cast<int>(first), static_cast<int>(y),
                                                     static_cast<int>(count), color);
                               });
}

} // namespace engine

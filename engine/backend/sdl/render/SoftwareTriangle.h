#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// A corner of a triangle in whole pixels, as SDL's software renderer cuts corners to them.
struct PixelPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

/// Fills the triangle in one colour into rows of 32-bit pixels, `width` to a row, covering the very pixels that SDL's
/// software renderer fills for it: those whose centres lie inside, and on its top and left edges. A row costs the
/// same however wide the triangle's box is, where SDL tests every pixel of the box, and no corner is too far out.
void FillSoftwareTriangle(std::span<std::uint32_t> pixels, int width, const PixelPoint& a, const PixelPoint& b,
                          const PixelPoint& c, std::uint32_t color);

} // namespace engine

#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A rectangle of whole pixels, with rows running downwards.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
};

/// Pixels that the software renderer draws into: one 0xXXRRGGBB word each, rows `pitch` words apart, as in SDL's
/// SDL_PIXELFORMAT_RGB888. The fourth byte means nothing.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

/// An image as the blitter reads it: 0xAARRGGBB words, rows one after the other.
struct PixelImage {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    /// An opaque image has no alpha: its fourth byte means nothing.
    bool bOpaque = true;
    /// For each row of an image that is not opaque, the longest run of opaque pixels in it, as [begin, end): the part
    /// of the row that a blend copies. Art with rounded corners is opaque but for the ends of a few rows. Without
    /// them, as for the pages of glyphs and for art with no opaque pixel, every pixel is blended.
    std::vector<std::pair<std::int16_t, std::int16_t>> opaqueRuns;
    /// No pixel of the image is clear or opaque, as in art that is translucent all over: a blend need not tell any
    /// apart.
    bool bTranslucent = false;
    /// With `bTranslucent`, the image's share of each pixel's blend, which is the image's alone: each channel times
    /// the alpha, shifted down by eight bits, and in the fourth byte the target's weight, 255 less the alpha. A blend
    /// then weighs only the target.
    std::vector<std::uint32_t> premultiplied;

    /// Fills in the runs, `bTranslucent` and the premultiplied pixels.
    void FindOpaqueRuns();
};

/// A mask of coverage, one byte a pixel, rows one after the other: the image of white whose alpha is that coverage.
struct CoverageImage {
    std::vector<std::uint8_t> coverage;
    int width = 0;
    int height = 0;
};

/// How a colour or an image changes the pixels beneath: SDL's blend modes none and blend.
enum class PixelBlend { Replace, Blend };

/// A colour that multiplies an image's, in bytes, as SDL's colour and alpha modulation.
struct PixelTint {
    std::uint8_t r = UINT8_MAX;
    std::uint8_t g = UINT8_MAX;
    std::uint8_t b = UINT8_MAX;
    std::uint8_t a = UINT8_MAX;

    bool IsWhite() const { return r == UINT8_MAX && g == UINT8_MAX && b == UINT8_MAX && a == UINT8_MAX; }
};

/// The vector instructions that the blitter blends with: AVX2 where the processor has it, and SSE2 otherwise. Each
/// draws the very same pixels.
enum class BlitterVectors { Sse2, Avx2 };

/// Draws upright, unscaled rectangles of colour and of images straight into the software renderer's pixels, with the
/// very arithmetic of SDL's own software blits for the same case, so that a picture does not depend on which of the
/// two drew a part of it. A run of opaque pixels is copied, and the rest is blended in vector loops, tinted or not,
/// from art or from a glyph's coverage.
///
/// Every function cuts what it draws to the target.
namespace blitter {

void Fill(const PixelTarget& target, PixelRect rect, PixelTint color, PixelBlend blend);

/// `source` is the part of `image` that is drawn at `at`, one pixel for each of its pixels.
void Copy(const PixelTarget& target, int atX, int atY, const PixelImage& image, PixelRect source, PixelTint tint,
          PixelBlend blend);

/// Blends the colour through the part `source` of the mask at `at`, exactly as Copy blends the mask's image of white.
void BlendCoverage(const PixelTarget& target, int atX, int atY, const CoverageImage& image, PixelRect source,
                   PixelTint color);

/// Blends the colour over `count` pixels of the row `y` from `x`, as SDL blits a surface of that one colour and alpha:
/// its software renderer blends a triangle of one colour so, through a surface of the triangle's box.
void BlendRow(const PixelTarget& target, int x, int y, int count, PixelTint color);

/// The widest that the processor has, asked once before the first frame, unless SetVectors narrowed them.
BlitterVectors GetVectors();

/// Lets a test draw with each width that the processor has; one that it lacks is not taken.
void SetVectors(BlitterVectors vectors);

/// `source` is the part of the pixels `from`, in the target's format, that is copied at `at` as they are, as SDL copies
/// between two surfaces of the same format without blending.
void Copy(const PixelTarget& target, int atX, int atY, const PixelTarget& from, PixelRect source);

} // namespace blitter

} // namespace engine

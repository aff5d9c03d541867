/*
 * Paints a square panel whose colour is hashed from the path, then writes the file name over it in
 * the middle. The fill and the frame must come first, because Paint only ever raises a colour
 * channel. WriteName picks a font size, BreakLines splits the name at that size, and WriteLine
 * blends each glyph by its coverage.
 */
#include "engine/backend/sdl/images/Placeholder.h"

#include "engine/backend/sdl/fonts/TrueTypeFont.h"
#include "engine/backend/sdl/images/Png.h"
#include "engine/math/Scalar.h"
#include "engine/text/Utf8.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

using Rgb = std::array<float, 3>;

constexpr int k_side = 128;
constexpr int k_frameWidth = 2;
constexpr float k_frameLightening = 0.4f;
// Leaves 6 pixels free on either side of a full line.
constexpr float k_textRoom = k_side - 12;
constexpr float k_largestFontSize = 26;
constexpr float k_smallestFontSize = 13;
constexpr FontStyle k_style{.bBold = true};

/// FNV-1a, because the colour must be the same with every standard library.
std::uint32_t HashPath(std::string_view path) {
    std::uint32_t hash = 2166136261u;
    for (const char c : path)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return hash;
}

/// Every channel is dark enough for white text.
Rgb ChooseColor(std::string_view path) {
    constexpr std::uint32_t k_darkest = 32;
    constexpr std::uint32_t k_range = 109;
    Rgb color;
    std::uint32_t hash = HashPath(path);
    for (float& channel : color) {
        // Takes the hash apart in base 109, which gives channels from 32 to 140. A hash of 250
        // yields the digits 32, 2 and 0, so the colour is 64, 34, 32.
        channel = static_cast<float>(k_darkest + hash % k_range);
        hash /= k_range;
    }
    return color;
}

void Paint(Bitmap& bitmap, int x, int y, Rgb color, float lightening) {
    // Text may reach past the panel, as a long name broken into many lines does, and is cut off
    // here.
    if (x < 0 || y < 0 || x >= k_side || y >= k_side)
        return;
    std::uint8_t* pixel = &bitmap.pixels[static_cast<std::size_t>((y * k_side + x) * k_bytesPerPixel)];
    // Keeping the larger value lets the boxes of neighbouring glyphs overlap: the empty pixels of
    // one do not wipe out the ink of the other.
    for (std::size_t i = 0; i < color.size(); ++i)
        pixel[i] = std::max(pixel[i], static_cast<std::uint8_t>(Lerp<float>(color[i], UINT8_MAX, lightening)));
    pixel[color.size()] = UINT8_MAX;
}

float MeasureEms(std::u32string_view text, const TrueTypeFont& font) {
    float width = 0;
    for (const char32_t codePoint : text)
        width += font.GetAdvance(codePoint, k_style);
    return width;
}

/// File names seldom have spaces, so a line ends wherever it is full.
std::vector<std::u32string> BreakLines(std::u32string_view name, float fontSize, const TrueTypeFont& font) {
    std::vector<std::u32string> lines(1);
    for (const char32_t codePoint : name) {
        // The line is measured with the new character included, before it is added, so the one
        // that would overflow starts the next line.
        if (MeasureEms(lines.back() + codePoint, font) * fontSize > k_textRoom)
            lines.emplace_back();
        lines.back() += codePoint;
    }
    return lines;
}

void WriteLine(Bitmap& bitmap, std::u32string_view line, int baseline, float fontSize, Rgb color,
               const TrueTypeFont& font) {
    float pen = (k_side - MeasureEms(line, font) * fontSize) / 2;
    for (const char32_t codePoint : line) {
        // The pen's fraction goes into the glyph and its whole part picks the column: a pen at
        // 40.3 draws with a shift of 0.3 from column 40.
        const GlyphImage glyph = font.Rasterize(codePoint, k_style, fontSize, pen - std::floor(pen));
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x)
                Paint(bitmap, static_cast<int>(pen) + glyph.left + x, baseline + glyph.top + y, color,
                      static_cast<float>(glyph.GetCoverage(x, y)) / UINT8_MAX);
        }
        pen += font.GetAdvance(codePoint, k_style) * fontSize;
    }
}

void WriteName(Bitmap& bitmap, std::u32string_view name, Rgb color, const TrueTypeFont& font) {
    // A name 8 ems wide fits at size 14. One of 3 ems would fit at 38 and is held to 26, and one
    // of 12 ems would need 9, so it is written at 13 and broken. The lower bound of 1 avoids a
    // division by zero for an empty name.
    const float fittingSize = std::floor(k_textRoom / std::max(1.0f, MeasureEms(name, font)));
    const float fontSize = std::clamp(fittingSize, k_smallestFontSize, k_largestFontSize);
    const std::vector<std::u32string> lines = BreakLines(name, fontSize, font);
    const LineMetrics metrics = font.GetLineMetrics();
    const float lineHeight = (metrics.ascent + metrics.descent) * fontSize;
    // Centres the block of lines, then goes down by one ascent, because glyphs are placed from the
    // baseline.
    float baseline = (k_side - lineHeight * static_cast<float>(lines.size())) / 2 + metrics.ascent * fontSize;
    for (const std::u32string& line : lines) {
        WriteLine(bitmap, line, static_cast<int>(baseline), fontSize, color, font);
        baseline += lineHeight;
    }
}

} // namespace

Bitmap MakePlaceholder(std::string_view path, const TrueTypeFont& font) {
    Bitmap bitmap = MakeBitmap(k_side, k_side);
    const Rgb color = ChooseColor(path);
    for (int y = 0; y < k_side; ++y) {
        for (int x = 0; x < k_side; ++x) {
            // The distance to the nearest edge is 0 or 1 on the frame.
            const bool bOnFrame = std::min({x, y, k_side - 1 - x, k_side - 1 - y}) < k_frameWidth;
            Paint(bitmap, x, y, color, bOnFrame ? k_frameLightening : 0);
        }
    }
    WriteName(bitmap, DecodeUtf8(std::filesystem::path(path).filename().native()), color, font);
    return bitmap;
}

} // namespace engine

#include "engine/backend/sdl/fonts/GlyphImage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

/// Adds ink that is spread evenly over `length`, at most one pixel, to the one or two pixels under it.
void Deposit(float* row, float start, float length, float ink) {
    const int first = Floor(start);
    const float shareOfFirst = std::min(1.0f, (static_cast<float>(first + 1) - start) / length);
    row[first] += ink * shareOfFirst;
    if (shareOfFirst < 1)
        row[first + 1] += ink * (1 - shareOfFirst);
}

} // namespace

GlyphImage Resample(const GlyphImage& source, int factor, float shift, float slant) {
    if (source.coverage.empty())
        return {};
    const float step = 1 / static_cast<float>(factor);
    const auto getRowMiddle = [&](int y) { return (static_cast<float>(source.top + y) + 0.5f) * step; };
    const auto getX = [&](int x, int y) {
        return static_cast<float>(source.left + x) * step + shift - slant * getRowMiddle(y);
    };

    GlyphImage image{.left = Floor(getX(0, source.height - 1)), .top = Floor(getRowMiddle(0))};
    image.width = Floor(getX(source.width, 0)) + 1 - image.left;
    image.height = Floor(getRowMiddle(source.height - 1)) + 1 - image.top;

    // The spare element takes the trace of ink that rounding may push past the last pixel.
    const auto pixelCount = static_cast<std::size_t>(image.width * image.height);
    std::vector<float> sums(pixelCount + 1);
    for (int y = 0; y < source.height; ++y) {
        float* row = sums.data() + (Floor(getRowMiddle(y)) - image.top) * image.width;
        for (int x = 0; x < source.width; ++x) {
            if (const std::uint8_t ink = source.GetCoverage(x, y))
                Deposit(row, getX(x, y) - static_cast<float>(image.left), step, ink * step * step);
        }
    }
    image.coverage.resize(pixelCount);
    for (std::size_t i = 0; i < pixelCount; ++i)
        image.coverage[i] = static_cast<std::uint8_t>(std::min(sums[i] + 0.5f, float{UINT8_MAX}));
    return image;
}

} // namespace engine

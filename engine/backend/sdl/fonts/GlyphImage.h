#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The ink of one character, in pixels whose rows run downwards.
struct GlyphImage {
    /// The top-left corner, from the pen's place on the baseline.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// One byte for each pixel, from 0 for none to 255 for full.
    std::vector<std::uint8_t> coverage;

    std::uint8_t GetCoverage(int x, int y) const { return coverage[static_cast<std::size_t>(y * width + x)]; }
    bool operator==(const GlyphImage&) const = default;
};

/// Makes an image `factor` times smaller by averaging, moves it right by `shift` of the new pixels, and leans it to the
/// right by `slant` pixels for each pixel above the baseline.
GlyphImage Resample(const GlyphImage& source, int factor, float shift, float slant);

} // namespace engine

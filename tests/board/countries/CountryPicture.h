#pragma once

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/images/Png.h"
#include "engine/ui/draw/Bitmap.h"
#include "tests/board/support/HeadlessBoard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace kestrovan::pixels {

/// A pixel as 0xRRGGBB, at a point counted from the bottom-left corner, as screen points are.
inline std::uint32_t ColorAt(const engine::Bitmap& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return 0;
    const std::uint8_t* pixel =
        &picture.pixels[static_cast<std::size_t>(((picture.height - 1 - y) * picture.width + x) * 4)];
    return static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

/// The glow red of the selection hints, as a renderer that blends edges may leave it.
inline bool IsGlowRed(std::uint32_t color) {
    return (color >> 16 & 0xFF) >= 200 && (color >> 8 & 0xFF) <= 70 && (color & 0xFF) <= 70;
}

/// The longest run of red pixels on the line from the point, a pixel a step, for that many steps.
inline int LongestRedRun(const engine::Bitmap& picture, int x, int y, int dx, int dy, int steps) {
    int longest = 0;
    int run = 0;
    for (int step = 0; step < steps; ++step, x += dx, y += dy) {
        run = IsGlowRed(ColorAt(picture, x, y)) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

/// The last frame, written under the build folder for review and read back.
inline engine::Bitmap TakePicture(engine::Engine& engine, const std::string& name) {
    const std::filesystem::path file = ::test::GetScreenshotFolder() / "countries" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(engine.GetServices().Get<engine::Backend>().SaveScreenshot(file));
    auto picture = engine::ReadPng(file);
    EXPECT_TRUE(static_cast<bool>(picture)) << file;
    return picture ? std::move(*picture) : engine::Bitmap{};
}

} // namespace kestrovan::pixels

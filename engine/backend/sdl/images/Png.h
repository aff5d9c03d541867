#pragma once

#include "engine/storage/Files.h"
#include "engine/ui/draw/Bitmap.h"

namespace engine {

inline constexpr int k_bytesPerPixel = 4;

/// A bitmap of clear pixels.
inline Bitmap MakeBitmap(int width, int height) {
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * k_bytesPerPixel;
    return {.width = width, .height = height, .pixels = std::vector<std::uint8_t>(size)};
}

/// The largest image that is decoded: 64 MB of pixels, such as 8,192 by 2,048. The art is far smaller.
inline constexpr std::uint64_t k_maxImagePixels = 16 * 1024 * 1024;

/// Refuses an image that claims more pixels than `k_maxImagePixels` before decoding any of them.
Result<Bitmap> ReadPng(const std::filesystem::path& file);
Result<> WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

} // namespace engine

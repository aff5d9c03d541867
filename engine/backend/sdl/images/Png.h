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

Result<Bitmap> ReadPng(const std::filesystem::path& file);
Result<> WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

} // namespace engine

/*
 * Uploads a bitmap to SDL the first time it is asked for and returns the stored result afterwards,
 * looked up by the bitmap's address. Upload chooses the format by whether the alpha is full
 * throughout, and for a software renderer it also keeps the converted pixels. An entry holds its
 * bitmap only weakly, so DropUnused has to clear expired ones before an address is used again.
 */
#include "engine/backend/sdl/render/TextureCache.h"

#include "engine/backend/sdl/images/Png.h"
#include "engine/core/Log.h"

#include <tuple>

namespace engine {
namespace {

bool IsOpaque(const Bitmap& bitmap) {
    for (std::size_t alpha = k_bytesPerPixel - 1; alpha < bitmap.pixels.size(); alpha += k_bytesPerPixel) {
        if (bitmap.pixels[alpha] != UINT8_MAX)
            return false;
    }
    return true;
}

/// The longest run of rows in which every pixel is opaque, as fractions of the height.
std::pair<float, float> FindOpaqueRows(const Bitmap& bitmap) {
    const auto isOpaqueRow = [&](int y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[static_cast<std::size_t>((y * bitmap.width + x) * k_bytesPerPixel + 3)] != UINT8_MAX)
                return false;
        }
        return true;
    };
    std::pair<int, int> longest;
    // The loop goes one step past the last row, to close a run that reaches the bottom.
    for (int y = 0, start = 0; y <= bitmap.height; ++y) {
        if (y < bitmap.height && isOpaqueRow(y))
            continue;
        if (y - start > longest.second - longest.first)
            longest = {start, y};
        start = y + 1;
    }
    const auto height = static_cast<float>(bitmap.height);
    return {static_cast<float>(longest.first) / height, static_cast<float>(longest.second) / height};
}

} // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, Log& log) : m_renderer(renderer), m_log(log) {
    SDL_RendererInfo info{};
    m_bKeepsPixels = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Texture TextureCache::Get(const std::shared_ptr<const Bitmap>& bitmap) {
    if (!bitmap)
        return {};
    // A failed upload leaves its entry here too, so it is neither tried nor logged again while the
    // entry stays.
    const auto [entry, bNew] = m_entries.try_emplace(bitmap.get());
    if (bNew)
        entry->second = Upload(bitmap);
    return entry->second.texture;
}

void TextureCache::DropUnused() {
    // A Texture returned earlier points into its entry, so it must not be used after the entry is
    // erased.
    std::erase_if(m_entries, [](const auto& entry) { return entry.second.bitmap.expired(); });
}

TextureCache::Entry TextureCache::Upload(const std::shared_ptr<const Bitmap>& bitmap) {
    const int pitch = bitmap->width * k_bytesPerPixel;
    if (bitmap->width <= 0 || std::ssize(bitmap->pixels) != std::ptrdiff_t{pitch} * bitmap->height) {
        m_log.Error("The image \"{}\" cannot be drawn: its pixels do not match its size.", bitmap->name);
        return {bitmap};
    }

    // These are the formats that every renderer takes as they are, and that the software renderer copies fastest.
    const bool bOpaque = IsOpaque(*bitmap);
    // Both formats take four bytes a pixel, so one pitch serves the source and the converted copy.
    const Uint32 format = bOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(&m_renderer, format, SDL_TEXTUREACCESS_STATIC, bitmap->width, bitmap->height));
    if (!texture) {
        m_log.Error("The image \"{}\" cannot be drawn: {}", bitmap->name, SDL_GetError());
        return {bitmap};
    }
    std::vector<std::uint32_t> converted(bitmap->pixels.size() / k_bytesPerPixel);
    SDL_ConvertPixels(bitmap->width, bitmap->height, SDL_PIXELFORMAT_RGBA32, bitmap->pixels.data(), pitch, format,
                      converted.data(), pitch);
    SDL_UpdateTexture(texture.get(), nullptr, converted.data(), pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Texture uploaded{
        texture.get(), bOpaque, {1 / static_cast<float>(bitmap->width), 1 / static_cast<float>(bitmap->height)}};
    if (!bOpaque)
        std::tie(uploaded.opaqueTop, uploaded.opaqueBottom) = FindOpaqueRows(*bitmap);
    std::unique_ptr<PixelImage> pixels;
    if (m_bKeepsPixels) {
        // The words are moved away only now, after SDL_UpdateTexture has read them.
        pixels = std::make_unique<PixelImage>(PixelImage{
            .pixels = std::move(converted), .width = bitmap->width, .height = bitmap->height, .bOpaque = bOpaque});
        pixels->FindOpaqueRuns();
        // This pointer stays valid when the entry is moved into the map, because the image itself
        // lies on the heap.
        uploaded.pixels = pixels.get();
    }
    return {bitmap, std::move(texture), uploaded, std::move(pixels)};
}

} // namespace engine

#include "engine/backend/sdl/render/TextureCache.h"

#include "engine/backend/sdl/images/Png.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsOpaque(const Bitmap& bitmap) {
    for (std::size_t alpha = k_bytesPerPixel - 1; alpha < bitmap.pixels.size(); alpha += k_bytesPerPixel) {
        if (bitmap.pixels[alpha] != UINT8_MAX)
            return false;
    }
    return true;
}

} // namespace

Texture TextureCache::Get(const std::shared_ptr<const Bitmap>& bitmap) {
    if (!bitmap)
        return {};
    const auto [entry, bNew] = m_entries.try_emplace(bitmap.get());
    if (bNew)
        entry->second = Upload(bitmap);
    return entry->second.texture;
}

void TextureCache::DropUnused() {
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
    const Uint32 format = bOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(&m_renderer, format, SDL_TEXTUREACCESS_STATIC, bitmap->width, bitmap->height));
    if (!texture) {
        m_log.Error("The image \"{}\" cannot be drawn: {}", bitmap->name, SDL_GetError());
        return {bitmap};
    }
    std::vector<std::uint8_t> converted(bitmap->pixels.size());
    SDL_ConvertPixels(bitmap->width, bitmap->height, SDL_PIXELFORMAT_RGBA32, bitmap->pixels.data(), pitch, format,
                      converted.data(), pitch);
    SDL_UpdateTexture(texture.get(), nullptr, converted.data(), pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const Texture uploaded{
        texture.get(), bOpaque, {1 / static_cast<float>(bitmap->width), 1 / static_cast<float>(bitmap->height)}};
    return {bitmap, std::move(texture), uploaded};
}

} // namespace engine

#pragma once

#include "engine/backend/sdl/SdlSupport.h"
#include "engine/backend/sdl/render/Blitter.h"
#include "engine/math/Vector2.h"
#include "engine/ui/draw/Bitmap.h"

#include <unordered_map>

namespace engine {

class Log;

/// A texture as it is drawn with. The default stands for plain colour.
struct Texture {
    SDL_Texture* texture = nullptr;
    bool bOpaque = true;
    /// In fractions of the texture.
    Vector2 texelSize;
    /// The rows, in fractions of the texture from its top, between which every pixel of a texture that is not
    /// opaque as a whole is: the middle of art with rounded corners. Empty when the two are equal.
    float opaqueTop = 0;
    float opaqueBottom = 0;
    /// The pixels themselves, for the blitter, when the renderer draws in software. Null for plain colour.
    const PixelImage* pixels = nullptr;
};

/// The textures of the bitmaps that have been drawn. Each lives as long as its bitmap.
class TextureCache {
public:
    TextureCache(SDL_Renderer& renderer, Log& log);

    /// A bitmap that the renderer cannot take is logged once, and drawn as plain colour.
    Texture Get(const std::shared_ptr<const Bitmap>& bitmap);

    /// Call this before each frame: a new bitmap may have the address of one that is gone.
    void DropUnused();

private:
    struct Entry {
        std::weak_ptr<const Bitmap> bitmap;
        SdlPointer<SDL_Texture> owner;
        Texture texture;
        std::unique_ptr<PixelImage> pixels;
    };

    Entry Upload(const std::shared_ptr<const Bitmap>& bitmap);

    SDL_Renderer& m_renderer;
    Log& m_log;
    /// The software renderer's own blits are slow where they blend, so the blitter draws what it can in their place.
    bool m_bKeepsPixels = false;
    std::unordered_map<const Bitmap*, Entry> m_entries;
};

} // namespace engine

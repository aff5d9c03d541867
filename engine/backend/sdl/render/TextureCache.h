#pragma once

#include "engine/backend/sdl/SdlSupport.h"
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
};

/// The textures of the bitmaps that have been drawn. Each lives as long as its bitmap.
class TextureCache {
public:
    TextureCache(SDL_Renderer& renderer, Log& log) : m_renderer(renderer), m_log(log) {}

    /// A bitmap that the renderer cannot take is logged once, and drawn as plain colour.
    Texture Get(const std::shared_ptr<const Bitmap>& bitmap);

    /// Call this before each frame: a new bitmap may have the address of one that is gone.
    void DropUnused();

private:
    struct Entry {
        std::weak_ptr<const Bitmap> bitmap;
        SdlPointer<SDL_Texture> owner;
        Texture texture;
    };

    Entry Upload(const std::shared_ptr<const Bitmap>& bitmap);

    SDL_Renderer& m_renderer;
    Log& m_log;
    std::unordered_map<const Bitmap*, Entry> m_entries;
};

} // namespace engine

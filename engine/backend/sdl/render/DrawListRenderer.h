#pragma once

#include "engine/backend/sdl/render/GlyphAtlas.h"
#include "engine/backend/sdl/render/MeshLayerCache.h"
#include "engine/backend/sdl/render/MeshPictureCache.h"
#include "engine/backend/sdl/render/Occlusion.h"
#include "engine/backend/sdl/render/TriangleBatch.h"

namespace engine {

class DrawList;

/// Draws a draw list, over black, with one of SDL's renderers.
class DrawListRenderer {
public:
    /// All text is drawn in `font`, which is the only one that a backend puts into the font library. A software
    /// renderer draws into its window's surface, or into `surface` when it was made for that one.
    DrawListRenderer(SDL_Renderer& renderer, const TrueTypeFont& font, Log& log, SDL_Surface* surface = nullptr);

    /// With a region, in pixels with rows running downwards, only that part of the target is drawn again, and the
    /// rest keeps what it shows.
    void Render(const DrawList& list, Vector2 screenSize, const std::optional<Rect>& region = std::nullopt);

    /// Renders into a bitmap, and leaves the window as it is.
    Result<Bitmap> Capture(const DrawList& list, Vector2 screenSize);

    /// False when the last picture showed a stand-in for what it could not yet draw: the next frame must be drawn
    /// whole, even if the draw list is the same.
    bool IsPictureFinished() const { return m_meshLayers.IsPictureFinished(); }
    /// See MeshLayerCache::MakeWaitingTiles.
    std::optional<Rect> MakeWaitingTiles(const DrawList& list, Vector2 screenSize);

private:
    /// Only the part of the quad that later quads leave in view, when that is known.
    void PaintVisible(const Quad& quad, const Placement& placement, const std::optional<Rect>& visible);
    /// From the layer of pixels or the picture that the mesh is kept as, when it is kept so.
    void PaintMesh(const MeshRun& run, const Placement& placement);
    void PushClip(const Rect& screenBounds, float screenHeight);
    void PopClip();
    /// The pixels that the renderer draws into, where the blitter can draw them itself.
    std::optional<PixelTarget> FindPixels() const;

    SDL_Renderer& m_renderer;
    bool m_bSoftware = false;
    SDL_Surface* m_surface;
    TextureCache m_textures;
    GlyphAtlas m_atlas;
    TriangleBatch m_batch;
    MeshLayerCache m_meshLayers;
    MeshPictureCache m_meshPictures;
    Occlusion m_occlusion;
    std::vector<Rect> m_enclosingClips;
};

} // namespace engine

#pragma once

#include "engine/backend/sdl/render/TextureCache.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <optional>
#include <span>

namespace engine {

/// A corner of a shape on the screen, in SDL's pixels, whose rows run downwards.
struct ScreenVertex {
    Vector2 position;
    Vector2 textureCoordinates;
};

using ScreenQuad = std::array<ScreenVertex, 4>;

/// Collects triangles for as long as they share a texture, and hands them to SDL in one call.
///
/// It cuts shapes to the clip itself. A change of clip then does not end a batch, and the software renderer, which
/// counts in integers, never meets a point far outside the screen.
class TriangleBatch {
public:
    explicit TriangleBatch(SDL_Renderer& renderer);

    /// With a target, the rectangles that SDL's software renderer would copy or fill one pixel for one pixel are
    /// drawn by the blitter straight into its pixels, and the rest goes to SDL in the order of drawing.
    void SetTarget(const std::optional<PixelTarget>& target) { m_target = target; }
    const std::optional<PixelTarget>& GetTarget() const { return m_target; }

    const Rect& GetClip() const { return m_clip; }
    void SetClip(const Rect& clip) { m_clip = clip; }

    /// For the quads that are added from now on.
    void SetPaint(Texture texture, Color color);
    void AddQuad(const ScreenQuad& quad);
    /// Blends the colour through `source`, a part of the mask `image`, one texel to a pixel with its top-left corner at
    /// the pixel `x`, `y`, within the clip and after all that was added before. False without a target: then the caller
    /// adds a quad.
    bool Blend(const CoverageImage& image, const PixelRect& source, int x, int y, Color color);
    /// `bInsideClip` promises that the triangle needs no cutting.
    void AddTriangle(const std::array<Vector2, 3>& triangle, bool bInsideClip);
    void Flush();
    /// Lets SDL draw all that it was given first, before a drawing straight into the target's pixels.
    void FlushToPixels();

private:
    /// False when SDL would stretch the rectangle from `topLeft` to the opposite corner, or when there are no pixels.
    bool Blit(std::span<const ScreenVertex> rectangle, int topLeft);
    /// Into the target's pixels, in the plain colour of the paint: opaque, or translucent and blended.
    void FillPlain(std::span<const ScreenVertex> convexPolygon);
    void AddClipped(std::span<const ScreenVertex> convexPolygon);
    void AddPolygon(std::span<const ScreenVertex> convexPolygon);

    /// True when the triangle covers no pixel in SDL's software renderer.
    bool IsEmptyInSoftware(const std::array<Vector2, 3>& triangle) const;

    SDL_Renderer& m_renderer;
    bool m_bSoftware = false;
    Rect m_clip;
    std::optional<PixelTarget> m_target;
    SDL_Texture* m_texture = nullptr;
    const PixelImage* m_pixels = nullptr;
    Vector2 m_texelSize;
    SDL_BlendMode m_blendMode = SDL_BLENDMODE_NONE;
    SDL_Color m_color{};
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<ScreenVertex> m_clipInput;
    std::vector<ScreenVertex> m_clipOutput;
};

} // namespace engine

#pragma once

#include "engine/backend/sdl/render/Placement.h"
#include "engine/backend/sdl/render/TriangleBatch.h"

namespace engine {

/// An upright rectangle is moved to whole pixels, so that it is sharp and leaves no seam beside its neighbour. A quad
/// that recedes in a perspective is cut into cells, because SDL stretches a texture evenly over each triangle.
void PaintQuad(const Quad& quad, const Placement& placement, TextureCache& textures, TriangleBatch& batch);

/// A clip's box in whole pixels, with rows running downwards. Its edges are rounded as those of an upright rectangle
/// are, so a mask and its own image cover the same pixels.
Rect SnapClip(const Rect& screenBounds, float screenHeight);

/// What an upright quad covers, in whole pixels with rows running downwards, as PaintQuad draws it.
struct QuadCover {
    Rect box;
    /// The pixels whose colour it sets whatever lay beneath them. Empty where it blends.
    Rect opaque;
    /// Whether a clip that cuts the quad leaves its other pixels as they would be: true for plain colour and for a
    /// texture that the blitter copies one texel to a pixel.
    bool bCuttable = false;
};

/// Empty for a quad that is turned, recedes in a perspective or is clear.
std::optional<QuadCover> FindCover(const Quad& quad, const Placement& placement, const Texture& texture);

} // namespace engine

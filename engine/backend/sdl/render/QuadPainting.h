#pragma once

#include "engine/backend/sdl/render/Placement.h"
#include "engine/backend/sdl/render/TriangleBatch.h"

namespace engine {

/// An upright rectangle is moved to whole pixels, so that it is sharp and leaves no seam beside its neighbour. A quad
/// that recedes in a perspective is cut into cells, because SDL stretches a texture evenly over each triangle.
void PaintQuad(const Quad& quad, const Placement& placement, TextureCache& textures, TriangleBatch& batch);

} // namespace engine

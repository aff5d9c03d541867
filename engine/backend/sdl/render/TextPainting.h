#pragma once

#include "engine/backend/sdl/render/GlyphAtlas.h"
#include "engine/backend/sdl/render/Placement.h"
#include "engine/backend/sdl/render/TriangleBatch.h"

namespace engine {

/// Glyphs are drawn at the size that they have on the screen, so text stays sharp at every zoom. Upright ones are
/// copied pixel for pixel, and turned, flipped or stretched ones are mapped as any image is.
void PaintText(const TextRun& text, const Placement& placement, GlyphAtlas& atlas, TriangleBatch& batch);

} // namespace engine

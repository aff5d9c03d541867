#pragma once

#include "engine/backend/sdl/render/Blitter.h"

namespace engine::blitter {

/// Stretches the part `source` of the pixels `from`, in the target's format, over `onTarget`, within `clip`, each
/// pixel taking the nearest: the very pixels that SDL's software renderer gives for an opaque texture copied at
/// another size without blending, its rounding at the clip and at the target's edges included. A row that takes the
/// same source row as the one above it is copied from that one.
void StretchNearest(const PixelTarget& target, const PixelRect& clip, const PixelRect& onTarget,
                    const PixelTarget& from, const PixelRect& source);

} // namespace engine::blitter

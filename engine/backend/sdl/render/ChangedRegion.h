#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/draw/DrawList.h"

#include <optional>

namespace engine {

/// The screen pixels, rows running downwards, that differ between the last frame's picture and this one's, as far as
/// the draw lists tell: the boxes of the commands that changed, as they were and as they are. Empty when that cannot
/// be told, as when commands were added or taken away or a clip changed: then everything is to be drawn again.
std::optional<Rect> FindChangedRegion(const DrawList& list, Vector2 screenSize);

} // namespace engine

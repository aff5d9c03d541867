#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/draw/DrawList.h"

#include <optional>

namespace engine {

/// The screen pixels, rows running downwards, that differ between the last frame's picture and this one's, as far as
/// the draw lists tell: the boxes of the commands that changed, came or went, as they were and as they are, and of
/// those that a changed clip holds. Empty when that cannot be told, as for a shape that reaches behind the viewer: then
/// everything is to be drawn again.
std::optional<Rect> FindChangedRegion(const DrawList& list, Vector2 screenSize);

} // namespace engine

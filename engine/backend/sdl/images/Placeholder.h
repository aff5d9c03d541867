#pragma once

#include "engine/ui/draw/Bitmap.h"

#include <string_view>

namespace engine {

class TrueTypeFont;

/// Stands in for art that does not exist yet: a framed panel, in a colour derived from the path, that shows the last
/// part of the path.
Bitmap MakePlaceholder(std::string_view path, const TrueTypeFont& font);

} // namespace engine

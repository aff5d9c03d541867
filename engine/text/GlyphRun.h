#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/text/Font.h"

#include <optional>
#include <vector>

namespace engine {

/// One visible character, placed in the local space of whatever shows it (y grows upwards).
struct PositionedGlyph {
    char32_t codePoint = 0;
    /// The pen's place on the baseline.
    Vector2 position;
    /// The font size: the height of an em in local units.
    float size = 0;
    FontStyle style;
    /// Set where markup chose a colour.
    std::optional<Color> color;

    /// The colour to draw with in a run that is drawn in `runColor`. A colour from markup still fades with the run.
    constexpr Color GetColor(Color runColor) const {
        return color ? color->WithAlpha(color->a * runColor.a) : runColor;
    }
};

/// Text that is ready to be drawn. It holds no spaces and no line breaks.
struct GlyphRun {
    /// Fonts belong to the FontLibrary, which outlives every scene.
    const Font* font = nullptr;
    std::vector<PositionedGlyph> glyphs;
    /// The box around all the lines.
    Rect bounds;
};

} // namespace engine

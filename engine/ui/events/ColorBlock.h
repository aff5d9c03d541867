#pragma once

#include "engine/math/Color.h"

namespace engine {

/// The tints with which a control shows its state.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.9f, 0.9f, 0.9f, 1};
    Color pressed{0.7f, 0.7f, 0.7f, 1};
    /// While the control has the keyboard focus.
    Color selected{0.95f, 0.95f, 0.95f, 1};
    Color disabled{0.7f, 0.7f, 0.7f, 0.5f};
    /// Multiplies red, green and blue. Above 1 it lets a tint brighten the graphic.
    float multiplier = 1;
    float fadeSeconds = 0.1f;

    constexpr bool operator==(const ColorBlock&) const = default;
};

} // namespace engine

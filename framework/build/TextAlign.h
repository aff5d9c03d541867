#pragma once

#include "engine/text/TextLayout.h"

namespace kestrovan::build {

/// Where a text lies in its box. The builders name one of these in place of the engine's two axes, so that a label
/// says at a glance how it reads.
enum class TextAlign {
    /// From the left edge, in the middle of the height: a caption or a value in a row.
    Left,
    /// In the middle both ways: a button's text, a title, a number in a box.
    Center,
    /// Against the right edge, in the middle of the height: a number that lines up with those under it.
    Right,
    /// From the top-left corner: a paragraph.
    TopLeft,
    /// Centred across the top: a title over what follows it.
    Top,
};

constexpr engine::TextAlignment ToTextAlignment(TextAlign align) {
    using engine::HorizontalAlignment;
    using engine::VerticalAlignment;
    switch (align) {
    case TextAlign::Left: return {HorizontalAlignment::Left, VerticalAlignment::Middle};
    case TextAlign::Center: return engine::TextAlignment::Centered();
    case TextAlign::Right: return {HorizontalAlignment::Right, VerticalAlignment::Middle};
    case TextAlign::TopLeft: return {HorizontalAlignment::Left, VerticalAlignment::Top};
    case TextAlign::Top: return {HorizontalAlignment::Center, VerticalAlignment::Top};
    }
    return engine::TextAlignment::Centered();
}

} // namespace kestrovan::build

#pragma once

#include "engine/math/Color.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/widgets/Label.h"
#include "framework/build/TextAlign.h"

namespace kestrovan::build {

/// How a label reads. A theme gives the usual ones; a call changes one trait with the With operations, so that it
/// names only where it differs from its theme.
struct TextLook {
    float fontSize = engine::LabelStyle::k_defaultFontSize;
    engine::Color ink = engine::Color::White();
    TextAlign align = TextAlign::TopLeft;
    engine::TextWrapping wrapping = engine::TextWrapping::Wrap;
    /// The label under a key's text: a rich one where the texts carry markup.
    engine::LabelKind kind = engine::LabelKind::Plain;
    /// Whether the label takes the pointer itself: a text on a picture or a button whose panel does leaves it to that.
    bool bTakesRays = true;

    constexpr TextLook WithSize(float size) const {
        TextLook look = *this;
        look.fontSize = size;
        return look;
    }
    constexpr TextLook WithInk(engine::Color color) const {
        TextLook look = *this;
        look.ink = color;
        return look;
    }
    constexpr TextLook WithAlign(TextAlign to) const {
        TextLook look = *this;
        look.align = to;
        return look;
    }
    constexpr TextLook WithKind(engine::LabelKind to) const {
        TextLook look = *this;
        look.kind = to;
        return look;
    }
    constexpr TextLook WithoutRays() const {
        TextLook look = *this;
        look.bTakesRays = false;
        return look;
    }
    constexpr TextLook WithWrapping(engine::TextWrapping to) const {
        TextLook look = *this;
        look.wrapping = to;
        return look;
    }

    engine::LabelStyle ToStyle() const {
        return {.fontSize = fontSize, .color = ink, .alignment = ToTextAlignment(align), .wrapping = wrapping};
    }
};

} // namespace kestrovan::build

#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/build/TextLook.h"

namespace kestrovan::build {

/// How a button of a theme looks: a flat panel with its text in the middle.
struct ButtonLook {
    engine::Color color;
    engine::Vector2 size;
    TextLook text;
    /// Between the button's edges and its text: left and right (x), top and bottom (y).
    engine::Vector2 textInset;
    /// The name of the text's object, which the code that fills a button finds it by.
    const char* textName = "Text";

    constexpr ButtonLook WithColor(engine::Color to) const {
        ButtonLook look = *this;
        look.color = to;
        return look;
    }
    constexpr ButtonLook WithSize(engine::Vector2 to) const {
        ButtonLook look = *this;
        look.size = to;
        return look;
    }
    constexpr ButtonLook WithTextSize(float to) const {
        ButtonLook look = *this;
        look.text = look.text.WithSize(to);
        return look;
    }
};

} // namespace kestrovan::build

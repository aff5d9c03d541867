#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/build/ButtonLook.h"
#include "framework/build/TextLook.h"

namespace kestrovan::build {

/// The look of one part of the client: its font sizes, its inks and its panels. The builders of that part take their
/// widgets' looks from its theme and name only what differs, so that the part reads alike everywhere.
struct Theme {
    /// The usual text, and larger and smaller text beside it.
    TextLook body;
    TextLook heading;
    TextLook note;
    /// The fill of the part's panels, and the edge drawn around a framed one.
    engine::Color panel;
    engine::Color edge;
    /// Laid over the rest of the screen behind a panel that asks for the player's whole attention.
    engine::Color curtain;
    ButtonLook button;

    /// The board's own controls: the decision bar, the prompt, the notices and the upper bar, light text on dark
    /// panels.
    static const Theme k_board;
    /// The operations overlays: flat panels in the side's colour, dark ink on paper rows, one line to a label.
    static const Theme k_overlays;
    /// The decision popups, in the look of the board: flat panels on paper, ink text with markup.
    static const Theme k_popups;
    /// The screens around a game (the pause screen so far), in the board's dark look.
    static const Theme k_screens;
};

namespace ink {
// The board's paper and ink (board/tokens/BoardPalette.h holds the same, and a test keeps the two alike), and the US
// blue of the popups' buttons.
inline constexpr engine::Color k_paper = engine::Color::FromBytes(0xF6, 0xF1, 0xE4);
inline constexpr engine::Color k_dark = engine::Color::FromBytes(0x22, 0x22, 0x22);
inline constexpr engine::Color k_blue = engine::Color::FromBytes(0x26, 0x37, 0x5C);
} // namespace ink

inline constexpr Theme Theme::k_board{
    .body = {.fontSize = engine::LabelStyle::k_defaultFontSize, .align = TextAlign::Center},
    .heading = {.fontSize = 40, .align = TextAlign::Center},
    .note = {.fontSize = 18},
    .panel = {0.08f, 0.09f, 0.12f, 0.92f},
    .edge = {0.08f, 0.09f, 0.12f, 0.92f},
    .curtain = {0, 0, 0, 0.6f},
    .button = {.color = {0.16f, 0.2f, 0.27f, 0.95f},
               .size = {220, 64},
               .text = {.fontSize = engine::LabelStyle::k_defaultFontSize, .align = TextAlign::Center},
               .textInset = {8, 8}},
};

inline constexpr Theme Theme::k_overlays{
    .body = {.fontSize = 18, .ink = ink::k_dark, .align = TextAlign::Left, .wrapping = engine::TextWrapping::None},
    .heading = {.fontSize = 26, .ink = ink::k_dark, .align = TextAlign::Left, .wrapping = engine::TextWrapping::None},
    .note = {.fontSize = 15, .ink = ink::k_dark, .align = TextAlign::Left, .wrapping = engine::TextWrapping::None},
    .panel = engine::Color::White(),
    .edge = ink::k_dark,
    .curtain = engine::Color::Clear(),
    .button = {.color = ink::k_blue,
               .size = {132, 48},
               .text = {.fontSize = 16, .align = TextAlign::Center, .wrapping = engine::TextWrapping::None},
               .textInset = {2, 0}},
};

inline constexpr Theme Theme::k_popups{
    .body = {.fontSize = 20, .ink = ink::k_dark, .align = TextAlign::Center, .kind = engine::LabelKind::Rich},
    .heading = {.fontSize = 28, .ink = ink::k_dark, .align = TextAlign::Center, .kind = engine::LabelKind::Rich},
    .note = {.fontSize = 20, .ink = ink::k_dark, .align = TextAlign::Center, .kind = engine::LabelKind::Rich},
    .panel = ink::k_paper,
    .edge = ink::k_dark,
    .curtain = engine::Color::Clear(),
    .button = {.color = ink::k_blue,
               .size = {200, 56},
               .text = {.fontSize = 20, .align = TextAlign::Center, .kind = engine::LabelKind::Rich},
               .textInset = {4, 4}},
};

inline constexpr Theme Theme::k_screens = Theme::k_board;

} // namespace kestrovan::build

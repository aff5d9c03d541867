#pragma once

#include "decisions/popups/PopupParts.h"
#include "engine/math/Color.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace kestrovan {

/// The dice of the decision popups, faction-coloured with white pips, and the row in which a popup's locators lay out
/// the dice and counters that they receive.
class PopupDice {
public:
    static constexpr float k_dieSize = 48;
    static constexpr engine::LinearLayout k_row{
        .axis = engine::Axis::Horizontal,
        .spacing = 6,
        .alignment = engine::anchor::k_center,
        .widths = engine::ChildSizing::Keep,
        .heights = engine::ChildSizing::Keep,
    };

    /// The six faces of a die in a side's colour.
    static popup::DieFaces MakeFaces(engine::Color color);
};

} // namespace kestrovan

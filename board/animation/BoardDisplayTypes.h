#pragma once

#include <cstdint>

namespace kestrovan {

/// How a card shows at a locator.
enum class ECardDisplayState : std::int32_t { DISPLAY_NONE = 0, DISPLAY_FULL = 1, DISPLAY_HALF = 2 };

/// When a card or token may be dragged.
enum class ECardDragType : std::int32_t { Never = 0, Always = 1, Selectable = 2 };

/// Whether cards at a locator show their back.
enum class ELocatorHiddenStatus : std::int32_t {
    VISIBLE = 0,
    HIDDEN = 1,
    /// The locator's IsHidden decides for each card.
    CUSTOM = 2,
    /// The card keeps the side it came with.
    UNDEFINED = 3,
};

} // namespace kestrovan

#pragma once

#include "library/records/FixedText.h"
#include "library/records/SelectionHint.h"

#include <cstdint>

namespace kestrovan {

/// The longest option list that the library sends.
inline constexpr std::int32_t k_maxGameOptions = 140;

/// One choice open to the deciding player.
struct GameOption {
    std::int32_t optionIndex;  ///< The library's own number. A choice is sent as its position in the list instead.
    std::uint16_t selectionID; ///< The instance that the option concerns.
    SelectionHint selectionHint;
    std::uint8_t isHidden; ///< The client's own flag, which the library never reads.
    FixedText<55> optionText;
};

} // namespace kestrovan

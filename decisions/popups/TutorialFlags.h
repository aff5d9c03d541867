#pragma once

#include <cstdint>

namespace kestrovan {

/// The step flag of a tutorial that hides the close button of the country-test, prestige and end-of-turn popups, so
/// that the tutorial closes them itself.
inline constexpr std::uint32_t k_HidePopupButtonCheck = 0x20;

} // namespace kestrovan

#pragma once

#include <array>
#include <string_view>

namespace kestrovan::keybind {

// The commands that the game registers. Their names are the keys of the stored bindings ("Input_" + name).
inline constexpr std::string_view k_InGamePause = "InGamePause";
inline constexpr std::string_view k_InGameHand = "InGameHand";
inline constexpr std::string_view k_InGameDiscard = "InGameDiscard";
inline constexpr std::string_view k_InGameRemovedCards = "InGameRemovedCards";
inline constexpr std::string_view k_InGameLog = "InGameLog";
inline constexpr std::string_view k_AdvanceTutorial = "AdvanceTutorial";
inline constexpr std::string_view k_MapZoomIn = "MapZoomIn";
inline constexpr std::string_view k_MapZoomOut = "MapZoomOut";

/// Each needs a row of the default table.
inline constexpr std::array k_registeredCommands{k_InGamePause,        k_InGameHand, k_InGameDiscard,
                                                 k_InGameRemovedCards, k_InGameLog,  k_AdvanceTutorial,
                                                 k_MapZoomIn,          k_MapZoomOut};

} // namespace kestrovan::keybind

#pragma once

#include <cstdint>

namespace kestrovan {

enum class PauseType : std::int32_t {
    Short = 1, ///< At least 0.4 seconds.
    UntilAllAnimationsEnd = 2,
    UntilAnimationsToDestinationEnd = 3,
    Long = 4, ///< At least 2 seconds.
};

enum class GameOverType : std::int32_t {
    None = 0,
    RESOURCES_JIHADIST = 1,
    RESOURCES_US = 2,
    GOVERNANCE_JIHADIST = 3,
    GOVERNANCE_US = 4,
    WMD_PLOT_JIHADIST = 5,
    CELLS_ELIMINATED_US = 6,
    END_OF_GAME = 7,
    END_OF_GAME_JIHAD_BOT = 8,
    Forfeit = 9,
};

enum class ReassessmentStatus : std::int32_t { MayDismiss = 0, Start = 1, PlaceCard = 2, SetCardState = 3 };

enum class EAchievements : std::int32_t {
    NONE = -1,
    WinViaCellRemoval = 0,
    WinViaWmdInUs = 1,
    WinAgainstBotOnHighestDifficulty = 2,
    WinOnFirstTurn = 3,
    Win10OnlineMatches = 4,
    Complete100OnlineMatches = 5,
    Roll10000Dice = 6,
};

/// The bits of a card animation's `animation_event_hint`.
namespace CardAnimationHint {
inline constexpr std::int32_t k_announceIfNotLocal = 0x1; ///< Announce a move that the local player has no part in.
inline constexpr std::int32_t k_announceAlways = 0x2;
inline constexpr std::int32_t k_stateIndexShift = 8;
inline constexpr std::int32_t k_stateIndexMask = 0x7F00;
inline constexpr std::int32_t k_showStateBadge = 0x8000;
} // namespace CardAnimationHint

} // namespace kestrovan

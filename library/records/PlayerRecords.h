#pragma once

#include "library/records/BoardValues.h"
#include "library/records/FixedText.h"

#include <cstdint>

namespace kestrovan {

/// Who a player is.
struct GamePlayerInfo {
    std::uint32_t userID;
    std::uint32_t faction;      ///< An `EPlayer`.
    std::uint32_t forfeit;      ///< Nonzero when the player forfeited or ran out of time.
    std::uint16_t avatarIndex0; ///< The avatar for the Jihadist side.
    std::uint16_t avatarIndex1; ///< The avatar for the US side.
    DisplayName displayName;
};

/// The time that a player of an online game has left to move.
struct GamePlayerTimer {
    std::uint32_t userID;
    std::uint32_t startTimeInSec;
    std::uint16_t timerHours;
    std::uint16_t timerMinutes;
    std::uint16_t timerSeconds;
    std::uint16_t timerIsActive;
};

/// A player's cards and reserves.
struct GamePlayerHandState {
    std::uint32_t userID;
    std::uint16_t activePlayer; ///< Nonzero for the phasing player.
    std::uint16_t handCardCount;
    std::uint16_t playerReservesCount;
    std::uint16_t padding;
};

/// The countries and resources that a player controls.
struct GamePlayerCountryState {
    std::uint32_t userID;
    std::uint16_t countryCount;
    std::uint16_t resourceCount;
};

/// How far a computer player is with its decision.
struct GamePlayerAIState {
    std::uint32_t userID;
    std::uint16_t isAIPlayer;
    std::uint16_t isAIThinking;
    float aiThinkingPercentage; ///< From 0 to 100.
};

} // namespace kestrovan

#pragma once

#include "library/records/FixedText.h"

#include <array>
#include <cstdint>

namespace kestrovan {

inline constexpr std::int32_t k_maxGamePlayers = 2;

/// The player ids that the client gives to the two seats of every game that is not played online.
inline constexpr std::int32_t k_firstOfflinePlayerID = 123;
inline constexpr std::int32_t k_secondOfflinePlayerID = 456;

/// Which side the first player, who online is the game's creator, plays.
enum class EChooseSidesMethod : std::uint16_t { CREATORJIHADIST = 0, CREATORUS = 1, RANDOM = 2 };

/// The bit of `jihadistIdeology` and `usResolve` that marks a bot of the highest level.
inline constexpr std::uint16_t k_highestBotLevelBit = 0x20;

/// The set-up of a game.
struct GameParameters {
    std::uint32_t scenario;
    std::uint32_t additionalCardFlags;
    EChooseSidesMethod chooseSidesMethod;
    std::uint16_t deckCount;
    std::uint16_t jihadistIdeology; ///< For a Jihadist bot, bits 1 up to its level are set; otherwise 0.
    std::uint16_t usResolve;        ///< The same for a US bot.
};

enum class PlayerType : std::int8_t { Human = 0, FirstHotseatHuman = 1, AI = 2, Bot = 3 };

/// One seat of a game that is about to start.
struct AppPlayerData {
    std::int32_t id;
    std::array<std::uint16_t, 2> userAvatars; ///< For the Jihadist side, then for the US side.
    std::array<std::uint16_t, 2> userRatings;
    PlayerType playerType;
    std::int8_t aiDifficultyLevel;
    std::uint16_t networkPlayerState;
    std::uint32_t networkPlayerTimer;
    DisplayName name;
};

} // namespace kestrovan

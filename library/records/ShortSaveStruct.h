#pragma once

#include "library/records/BoardValues.h"
#include "library/records/FixedText.h"
#include "library/records/GameSetup.h"

#include <cstdint>

namespace kestrovan {

/// The text at both ends of a valid summary.
inline constexpr const char* k_summaryTag = "MARDUSK";

enum class GameState : std::uint32_t { Offline = 0, Staging = 1, Playing = 2, Completed = 3, Archived = 4 };

/// The summary of one game: a saved offline game, an online game or a quick-match request.
struct ShortSaveStruct {
    FixedText<8> marduskHeader;
    std::uint32_t saveFileVersionNumber;
    DisplayName player1Name;
    DisplayName player2Name;
    EPlayer player1Side;
    EPlayer player2Side;
    std::int32_t gameID;
    std::uint32_t scenario;
    std::uint32_t additionalCardFlags;
    EChooseSidesMethod chooseSidesMethod;
    std::uint16_t deckCount;
    std::uint16_t jihadistIdeology;
    std::uint16_t usResolve;
    std::int32_t roundNumber;            ///< The turn; online, in bits 4 to 7.
    std::int32_t decisionPlayerFlags;    ///< Bit 0 when player 1 is to decide, bit 1 for player 2.
    std::int32_t currentTurnPlayerIndex; ///< In a quick-match request, the rating range.
    std::int32_t worldDataVersion;
    std::int32_t savedDataSize;
    GameState gameState;
    std::uint16_t player1State; ///< Offline, 1 human, 2 hard AI, 3 easy AI; online, 2 invited, 4 forfeited.
    std::uint16_t player2State;
    std::uint16_t player1Rating;
    std::uint16_t player2Rating;
    std::uint32_t player1Timer;
    std::uint32_t player2Timer;
    std::uint32_t updateTime; ///< The seconds per move of a game that has not started.
    std::int32_t player1ID;   ///< Online, the creator.
    std::int32_t player2ID;   ///< 0 for an open seat.
    std::int32_t player1Avatar0;
    std::int32_t player2Avatar0;
    std::int32_t player1Avatar1;
    std::int32_t player2Avatar1;
    std::uint32_t packedPlayerCount; ///< The game can start when the low half is at least the high half.
    FixedText<8> marduskFooter;

    bool operator==(const ShortSaveStruct&) const = default;
};

} // namespace kestrovan

#pragma once

#include "library/records/GameSetup.h"
#include "standin/game/Types.h"

#include <algorithm>

namespace standin {

/// What was agreed before a game began: its parameters and who plays which side.
struct MatchSetup {
    kestrovan::GameParameters parameters{};
    BySide<kestrovan::AppPlayerData> players;
    Side firstSeat = Side::JIHADIST; ///< The side of the player who was listed first.
    bool tutorial = false;

    int GetDeckCount() const {
        constexpr int k_maxDecks = 3;
        return std::clamp<int>(parameters.deckCount, 1, k_maxDecks);
    }

    bool IsBot(Side side) const { return players[side].playerType == kestrovan::PlayerType::Bot; }
    bool IsAI(Side side) const { return players[side].playerType == kestrovan::PlayerType::AI; }
    bool IsHuman(Side side) const { return !IsBot(side) && !IsAI(side); }
    bool IsHotseat() const { return IsHuman(Side::JIHADIST) && IsHuman(Side::US); }

    /// An id of 0 stands for no player in the events, and equal ids could not be told apart.
    bool HasDistinctPlayers() const {
        return players.jihadist.id != 0 && players.us.id != 0 && players.jihadist.id != players.us.id;
    }

    /// The side of the player with that id, or none.
    Side FindSide(std::int32_t playerID) const {
        if (playerID == players.jihadist.id)
            return Side::JIHADIST;
        return playerID == players.us.id ? Side::US : Side::NONE;
    }
};

} // namespace standin

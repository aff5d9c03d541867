#pragma once

#include "library/events/EventFraming.h"
#include "library/events/GameEvent.h"
#include "library/records/OperationStates.h"
#include "standin/game/world/World.h"

#include <cstdint>
#include <vector>

namespace standin {

/// The most steps of one operation that the client's replay buffer holds.
inline constexpr std::size_t k_maxOperationSteps =
    kestrovan::k_operationsReplayBytes /
    (sizeof(kestrovan::EventHeader) + sizeof(kestrovan::GameEvent::OperationsDisplay));

/// Where a card can be.
enum class Pile : std::uint8_t {
    Draw,
    JihadistHand,
    USHand,
    Resolving,
    Revealed,
    InPlay,
    Lapsed,
    FirstPlot,
    Discard,
    Removed,
    Reassessment, ///< The two cards of a US reassessment, in the order of their slots.
};

constexpr Pile GetHand(Side side) {
    return side == Side::JIHADIST ? Pile::JihadistHand : Pile::USHand;
}

struct CardState {
    CardId id = CardId::None;
    Pile pile = Pile::Draw;
};

/// A box or a track, or a country on the map.
struct TokenSpot {
    TokenSpot(TokenPlace offMap = TokenPlace::OffBoard) : place(offMap) {}
    TokenSpot(CountryId onMap) : place(TokenPlace::Map), country(onMap) {}

    bool operator==(const TokenSpot&) const = default;

    TokenPlace place;
    CountryId country = CountryId::None;
};

struct TokenState {
    TokenId id = TokenId::None;
    TokenSpot spot;
    bool faceDown = false;
};

/// How far the game has come.
struct Phase {
    static constexpr std::uint8_t k_plotRound = 5;

    std::uint16_t turn = 0; ///< 0 during the set-up.
    std::uint8_t round = 1; ///< 1 and 2 are the Jihadist's actions, 3 and 4 those of the US.
    Side side = Side::JIHADIST;
    bool endOfTurn = false;

    bool operator==(const Phase&) const = default;
};

struct Outcome {
    GameOverType type = GameOverType::None;
    Side winner = Side::JIHADIST;

    bool IsDecided() const { return type != GameOverType::None; }
};

/// Everything that lies on the table. Each card and token of the world is listed once, and one that moves goes to the
/// end of its list, so that the last card of a pile is its top.
struct Position {
    Phase phase;
    std::uint8_t deck = 1; ///< Which pass through the deck this is.
    int prestige = k_prestigeRange.lowest;
    int funding = k_fundingRange.lowest;
    BySide<int> reserves;
    bool lastCardHeld = false; ///< The US sits out the rest of the turn.
    std::vector<CountryStatus> countries;
    std::vector<CardState> cards;
    std::vector<TokenState> tokens;
    Outcome outcome;
    /// The steps shown of the operation in progress, for a board that is rebuilt in the middle of it.
    std::vector<kestrovan::GameEvent::OperationsDisplay> operationLog;
    /// The latest plot carried out, which the client asks about while it shows the plot.
    kestrovan::GameData::PlayerPlotResolveState plotResolve{};
};

/// The position before the set-up: the map is empty and the deck not yet shuffled.
Position MakeEmptyPosition(const World& world);

} // namespace standin

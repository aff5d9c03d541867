#pragma once

#include "standin/game/rules/Decision.h"

#include <tuple>

// The steps that make up a game and its turns. Step.h tells what a step is.

namespace standin {

/// Shuffles the deck and lays out the scenario.
struct SetUpGame {
    void Run(Table& table) const;
};

/// Deals cards to the sides in turn, the Jihadist first.
struct DrawCards {
    static constexpr bool k_bFinal = true;
    BySide<std::uint8_t> counts;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(counts.jihadist, counts.us); }
};

/// Makes a new deck of the discards, or ends the game when the last deck has run out.
struct Reshuffle {
    static constexpr bool k_bFinal = true;

    void Run(Table& table) const;
};

struct BeginTurn {
    void Run(Table& table) const;
};

/// Gives each side its actions and resolves the plots, or ends the turn when neither side can act.
struct ActionPhase {
    void Run(Table& table) const;
};

/// Lets a side play the first or the second card of its actions, if it can.
struct Action {
    Side side;
    bool second;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(side, second); }
};

/// Waits until a side that has played its cards passes the turn on.
struct EndActions {
    Side side;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(side); }
};

/// Opens the round in which the plots on the map are resolved, if there are any.
struct PlotRound {
    void Run(Table& table) const;
};

/// Resolves the oldest plot on the map, those of the country that the Jihadist chose first, and then the next.
struct ResolvePlot {
    static constexpr bool k_bFinal = true;
    CountryId first = CountryId::None;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(first); }
};

/// Asks the Jihadist whose plots come first, when they lie in more than one country.
struct ChoosePlotOrder {
    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
};

/// One of the six stages of the end of a turn, which the client shows one by one.
struct EndOfTurn {
    static constexpr bool k_bFinal = true;
    std::uint8_t stage = 1;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(stage); }
};

} // namespace standin

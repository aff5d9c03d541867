#pragma once

#include "standin/game/rules/Decision.h"

#include <tuple>

// The steps of playing one card. Step.h tells what a step is.

namespace standin {

/// Asks a side which card it plays, and how.
struct ChooseCard {
    Side side;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(side); }
};

/// Asks a side what it does with the operations points of a card whose event came first.
struct SpendCard {
    Side side;
    CardId card;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(side, card); }
};

/// Puts a played card away and looks for a winner.
struct FinishCard {
    CardId card;
    bool eventHappened;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(card, eventHappened); }
};

} // namespace standin

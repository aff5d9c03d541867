#pragma once

#include "standin/game/rules/Decision.h"

#include <tuple>

// The steps of a card's event. In each, `side` is the side that the event works for. Step.h tells what a step is.

namespace standin {

/// Announces an event and finds out where it happens.
struct BeginEvent {
    Side side;
    CardId card;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(side, card); }
};

/// Asks in which country an event happens.
struct ChooseTarget {
    Side side;
    CardId card;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(side, card); }
};

/// Applies one effect of an event and goes on to the next. After the last it places the card's marker.
struct ResolveEvent {
    Side side;
    CardId card;
    CountryId country; ///< The homeland for an event that has no target.
    std::uint8_t effect = 0;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(side, card, country, effect); }
};

/// Asks which cell leaves a country.
struct ChooseCellToRemove {
    Side side;
    CountryId country;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(side, country); }
};

/// Asks to which neighbour a hidden cell moves.
struct ChooseCellDestination {
    Side side;
    CountryId country;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(side, country); }
};

/// Asks the enemy which card it gives up.
struct ChooseDiscard {
    Side side;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(side); }
};

/// Shows a random card of the enemy's hand.
struct RevealCard {
    static constexpr bool k_bFinal = true;
    Side side;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(side); }
};

/// Moves a revealed card among the resolving ones. No list names the revealed cards, so a board that is rebuilt during
/// the decision about it would lose it otherwise.
struct PresentCard {
    CardId card;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(card); }
};

/// Asks whether a revealed card is taken or goes back to the enemy.
struct ClaimCard {
    Side side;
    CardId card;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(side, card); }
};

} // namespace standin

#pragma once

#include "standin/game/rules/Decision.h"
#include "standin/game/world/Card.h"

#include <tuple>
#include <vector>

// The steps of an operation, on which a side spends the points of a card. Step.h tells what a step is.

namespace standin {

/// The targets of an operation so far. Row r of the display shows `targets[r]` and, where the operation has one,
/// `tokens[r]`: the cell, plot or troop of that row.
struct OperationPlan {
    Side side = Side::NONE;
    CardId card = CardId::None;
    SelectionHint operation = SelectionHint::None;
    std::uint8_t rows = 0;  ///< How many targets it may have.
    std::uint8_t flags = 0; ///< Bit r marks row r as the operation's special kind: a major jihad, a withdrawal.
    std::vector<CountryId> targets;
    std::vector<TokenId> tokens;

    bool operator==(const OperationPlan&) const = default;
};

/// Asks for the next target of an operation, until it has all or its side commits it.
struct ChooseOperationTarget {
    OperationPlan plan;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() {
        return std::tie(plan.side, plan.card, plan.operation, plan.rows, plan.flags, plan.targets, plan.tokens);
    }
};

/// Rolls the dice of a complete operation and shows what they did.
struct CarryOutOperation {
    static constexpr bool k_bFinal = true;
    OperationPlan plan;

    void Run(Table& table) const;
    auto GetFields() {
        return std::tie(plan.side, plan.card, plan.operation, plan.rows, plan.flags, plan.targets, plan.tokens);
    }
};

/// Closes the display of an operation. It comes in a batch of its own, which its finish step ends.
struct FinishOperation {
    Side side;
    SelectionHint operation;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(side, operation); }
};

/// Tests the governance of a country whose Islamist regime troops have toppled, and rolls for the prestige. Both come
/// after the troops have arrived, and the prestige roll ends its batch.
struct ChangeRegime {
    CountryId country;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(country); }
};

/// Asks the Jihadist whether a plot that left a country standing is rolled again with the reserves.
struct ChoosePlotReroll {
    CountryId country;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(country); }
};

/// Asks the Jihadist which plot of the box a tutorial's plot that succeeded places in the country.
struct ChoosePlacedPlot {
    CountryId country;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(country); }
};

/// Asks the US for the posture of a country that has none, which the client asks in a popup.
struct ChoosePosture {
    CountryId country;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(country); }
};

/// Asks the US for the second card of a reassessment and then for the new posture.
struct ChooseReassessment {
    CardId first;
    CardId second = CardId::None;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(first, second); }
};

/// The operations that a side can carry out now, in the order of their codes. Which of them a card can pay for tells
/// `IsStrongEnough`.
std::vector<SelectionHint> GetOperations(const Board& board, Side side);
bool IsStrongEnough(const Card& card, SelectionHint operation);

/// Starts an operation with the points of a card that is resolving.
void BeginOperation(Table& table, Side side, CardId card, SelectionHint operation);

} // namespace standin

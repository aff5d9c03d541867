#pragma once

#include "standin/game/rules/OperationSteps.h"
#include "standin/game/rules/Table.h"

// The rules of each operation, for the steps of OperationSteps.h. Each side's are in a file of their own.

namespace standin {

/// In the order in which a card's options list them.
inline constexpr SelectionHint k_operations[] = {
    SelectionHint::Recruit,   SelectionHint::Travel,    SelectionHint::Jihad,        SelectionHint::Plot,
    SelectionHint::FirstPlot, SelectionHint::PlotToken, SelectionHint::WarOfIdeas,   SelectionHint::Deploy,
    SelectionHint::Disrupt,   SelectionHint::Alert,     SelectionHint::Reassessment,
};

/// The flag of `OperationPlan::flags` that marks reserves spent on an operation of a single target.
inline constexpr std::uint8_t k_reservesAddedFlag = 0x80;

/// The number that a die must not exceed to succeed in a country: 1 in a Good one, 3 in a Poor one.
int GetTargetNumber(const Board& board, CountryId country);
/// What a target row shows of a country before its die is rolled.
std::int32_t GetRollValue(const Board& board, CountryId country);
/// Adds a row for a cell or plot on the map, whose country is the row's target, and shows it.
void AddTokenRow(Table& table, OperationPlan& plan, TokenId token, std::int32_t roll);
/// Rolls the governance of an untested Muslim country, which the client shows as a country test.
void TestGovernance(Table& table, CountryId country, Alignment alignment);
/// Shows a step of the plan's operation.
void ShowStep(Table& table, const OperationPlan& plan, kestrovan::OperationStep step,
              kestrovan::GameEvent::OperationsDisplay fields);

bool CanJihadistOperate(const Board& board, SelectionHint operation);
void OfferJihadistTargets(Decision& decision, const Board& board, const OperationPlan& plan);
void AddJihadistTarget(Table& table, OperationPlan& plan, const Choice& choice);
/// Whether a target row of the Jihad is a minor jihad in a country that allows a major one.
bool HasMinorJihadToRaise(const Board& board, const OperationPlan& plan);
void CarryOutJihadist(Table& table, const OperationPlan& plan);

/// The shifts of a War of Ideas die in a Muslim country.
struct WarOfIdeasModifiers {
    static constexpr int k_success = 5;

    int shiftToGood = 0;
    int gwot = 0;
    int prestige = 0;
    int aid = 0;
    int adjacentGood = 0;

    int GetTotal() const { return shiftToGood + gwot + prestige + aid + adjacentGood; }
};

/// What a War of Ideas in the country costs, or 0 where none can happen.
int GetWarOfIdeasCost(const Board& board, CountryId country);
WarOfIdeasModifiers GetWarOfIdeasModifiers(const Board& board, CountryId country);
/// A Good Muslim neighbour, or none.
CountryId FindGoodNeighbour(const Board& board, CountryId country);

bool CanUSOperate(const Board& board, SelectionHint operation);
void OfferUSTargets(Decision& decision, const Board& board, const OperationPlan& plan);
void AddUSTarget(Table& table, OperationPlan& plan, const Choice& choice);
void CarryOutUS(Table& table, const OperationPlan& plan);
void BeginReassessment(Table& table, CardId card);

} // namespace standin

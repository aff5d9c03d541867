/*
 * Holds the map rules that operations share: moving cells and cadres, shifting a country's status,
 * reading test dice and rolling prestige. The GetShifted functions work out a new status and leave
 * the board alone, while ShiftGovernance applies one through the table. Cells should move through
 * MoveCell or PlaceCells, as a plain token move doesn't keep the cadres in step.
 */
#include "standin/game/rules/MapRules.h"

#include "standin/game/state/Standing.h"

#include <algorithm>

namespace standin {
namespace {

/// Moves a value toward `best` by `shift` places, no further than either end.
template <class Enum>
Enum Shift(Enum value, int shift, Enum best, Enum worst) {
    // Better values have lower numbers, so a positive shift is subtracted. Between ends of 1 and
    // 3, a value of 2 shifted by -2 gives 4 and is held at 3.
    return static_cast<Enum>(std::clamp(ToNumber(value) - shift, ToNumber(best), ToNumber(worst)));
}

} // namespace

void MoveTokens(Table& table, TokenType type, TokenSpot from, TokenSpot to, int count) {
    // Works on a list taken before the first move. If there are fewer tokens than `count`, it
    // moves those and stops.
    for (std::vector<TokenId> tokens = table.GetBoard().GetTokens(type, from); count > 0 && !tokens.empty(); --count) {
        table.MoveToken(tokens.back(), to);
        tokens.pop_back();
    }
}

void MoveCell(Table& table, TokenId cell, TokenSpot to) {
    // Read before the move, since the check for a last cell concerns the place that the cell has
    // left.
    const TokenSpot from = table.GetBoard().GetState(cell).spot;
    table.MoveToken(cell, to);
    if (to.place == TokenPlace::Map)
        MoveTokens(table, TokenType::Cadre, to, TokenPlace::OffBoard);
    else if (!table.GetBoard().HasToken(TokenType::Cell, from))
        MoveTokens(table, TokenType::Cadre, TokenPlace::OffBoard, from);
}

void PlaceCells(Table& table, CountryId country, int count, bool bFaceDown) {
    std::vector<TokenId> cells = table.GetBoard().GetTokens(TokenType::Cell, TokenPlace::CellTrack);
    for (; count > 0 && !cells.empty(); --count, cells.pop_back()) {
        MoveCell(table, cells.back(), country);
        table.SetFaceDown(cells.back(), bFaceDown);
    }
}

CountryStatus GetShiftedGovernance(const Board& board, CountryId country, int shift) {
    CountryStatus status = board.GetStatus(country);
    const bool bHasTroops = board.HasToken(TokenType::Troop, country);
    if (!board.GetWorld().Get(country).IsMuslim())
        return status;
    // An untested Muslim country has no level to shift from, so the direction alone picks Fair or
    // Poor.
    if (status.governance == Governance::None)
        return {shift > 0 ? Governance::Fair : Governance::Poor, Alignment::Neutral};
    if (status.governance == Governance::IslamistRule && (shift < 0 || !bHasTroops))
        return status;

    // Only a country with a cell and no troops can fall to Islamist Rule, which also makes it an
    // Adversary. An Adversary can't rise above Fair, but std::min lets one that is already Good
    // stay so.
    const bool bCanFall = !bHasTroops && board.HasToken(TokenType::Cell, country);
    const Governance best = status.alignment == Alignment::Adversary ? Governance::Fair : Governance::Good;
    status.governance = Shift(status.governance, shift, std::min(best, status.governance),
                              bCanFall ? Governance::IslamistRule : Governance::Poor);
    if (status.governance == Governance::IslamistRule)
        status.alignment = Alignment::Adversary;
    return status;
}

CountryStatus GetShiftedAlignment(const Board& board, CountryId country, int shift) {
    CountryStatus status = board.GetStatus(country);
    if (status.alignment != Alignment::None && status.governance != Governance::IslamistRule)
        status.alignment = Shift(status.alignment, shift, Alignment::Ally, Alignment::Adversary);
    return status;
}

CountryStatus GetShiftedPosture(const Board& board, CountryId country, int shift) {
    CountryStatus status = board.GetStatus(country);
    if (!board.GetWorld().Get(country).IsMuslim())
        status.posture = shift > 0 ? Posture::Hard : Posture::Soft;
    return status;
}

void ShiftGovernance(Table& table, CountryId country, int shift) {
    const Board& board = table.GetBoard();
    const CountryStatus shifted = GetShiftedGovernance(board, country, shift);
    // Relief absorbs a fall: the marker leaves and the status stays. A shift that would change
    // nothing doesn't use it up.
    if (shift < 0 && shifted != board.GetStatus(country) && board.HasToken(k_reliefMarker, country))
        MoveTokens(table, k_reliefMarker, country, TokenPlace::OffBoard);
    else
        table.SetStatus(country, shifted);
}

Governance GetTestedGovernance(int die) {
    return die <= 2 ? Governance::Poor : die <= 5 ? Governance::Fair : Governance::Good;
}

Posture GetTestedPosture(int die) {
    constexpr int k_leastHard = 4;
    return die >= k_leastHard ? Posture::Hard : Posture::Soft;
}

void RollPrestige(Table& table) {
    const int before = table.GetPosition().prestige;
    const int penalty = GetWorldPosture(table.GetBoard()).GetPenalty();
    // Braces evaluate their initializers from left to right, so the direction die is rolled before
    // the two amount dice. Function arguments wouldn't promise that order.
    kestrovan::PrestigeRollData roll{
        .before = before, .directionDie = table.RollDie(), .amountDice = {table.RollDie(), table.RollDie()}};
    table.SetPrestige(before + roll.GetShift(penalty != 0));
    // Read back from the table, so that the announcement shows the prestige actually set.
    roll.after = table.GetPosition().prestige;
    table.GetReporter().Announce(kestrovan::GameEvent::PrestigeRoll{roll.PackPrestige(), penalty, roll.PackDice()});
}

} // namespace standin

#pragma once

#include "standin/game/rules/Table.h"

// What happens on the map whichever event, plot or set-up causes it. Each does as much as the supply allows.

namespace standin {

/// Moves up to `count` tokens of a kind, the latest arrival first.
void MoveTokens(Table& table, TokenType type, TokenSpot from, TokenSpot to, int count = 1);

/// Moves a cell onto the map, across it or off it. It takes the place of a cadre where it arrives, and the last cell
/// that is removed from a country leaves one behind.
void MoveCell(Table& table, TokenId cell, TokenSpot to);
void PlaceCells(Table& table, CountryId country, int count, bool bFaceDown);

/// The status that a country would have after a shift; a positive one is toward Good, Ally or Hard.
CountryStatus GetShiftedGovernance(const Board& board, CountryId country, int shift);
CountryStatus GetShiftedAlignment(const Board& board, CountryId country, int shift);
CountryStatus GetShiftedPosture(const Board& board, CountryId country, int shift);

/// What a test's die makes of a Muslim country's governance, and of a non-Muslim country's posture.
Governance GetTestedGovernance(int die);
Posture GetTestedPosture(int die);

/// Rolls the US prestige: a direction die and two amount dice, which move it by the lower amount, down when the
/// direction die lies below the threshold of `kestrovan::PrestigeRollData`. The client is shown the roll.
void RollPrestige(Table& table);

/// Shifts a country's governance, unless relief is used up to prevent a decline.
void ShiftGovernance(Table& table, CountryId country, int shift);

} // namespace standin

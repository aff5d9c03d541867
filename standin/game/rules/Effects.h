#pragma once

#include "standin/game/state/Board.h"

#include <vector>

namespace standin {

class Table;

/// The countries in which the card's event would change something now.
std::vector<CountryId> GetTargets(const Board& board, const Card& card);

/// Whether the card's conditions are met and, if its event needs a target, it has one.
bool IsEventPlayable(const Board& board, const Card& card);

/// Applies an effect for a side, or schedules the decisions that it takes.
void ApplyEffect(Table& table, const Effect& effect, Side side, CardId card, CountryId country);

/// Takes a card's marker out of the event box if it is there.
void CancelEvent(Table& table, CardId card);

} // namespace standin

#pragma once

#include "standin/game/state/Board.h"

namespace standin {

/// Who has won by what lies on the map. The outcome is undecided if nobody has.
Outcome FindVictory(const Board& board);

/// Who wins now that the last deck has run out.
Outcome GetFinalOutcome(const Board& board);

} // namespace standin

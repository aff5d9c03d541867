#pragma once

#include "library/records/ShortSaveStruct.h"
#include "standin/game/state/Board.h"

namespace standin {

/// The summary that goes with a game's world data. `decider` is the side whose decision comes next, if any.
kestrovan::ShortSaveStruct MakeSaveSummary(const Board& board, Side decider, std::size_t worldDataSize);

} // namespace standin

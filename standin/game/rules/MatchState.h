#pragma once

#include "standin/game/rules/Step.h"
#include "standin/game/state/Position.h"
#include "standin/game/state/Random.h"

#include <vector>

namespace standin {

/// All that the rules need to go on with a game. It is a plain value: undo, saving and the computer's look ahead each
/// work on a copy.
struct MatchState {
    Position position;
    Random random;
    std::vector<Step> agenda; ///< The last step comes next. It is empty once the game is over.
    /// Dice that a test has set, which come before those of the random source. A saved game does not keep them.
    std::vector<std::uint8_t> forcedDice;
};

} // namespace standin

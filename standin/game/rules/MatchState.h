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
};

} // namespace standin

#pragma once

#include "library/records/TutorialAIStep.h"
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
    // What a test or a tutorial fixes in advance. A saved game keeps none of it, so a resumed one plays on freely.
    /// Dice that come before those of the random source.
    std::vector<std::uint8_t> forcedDice;
    /// The cards that the set-up lays on top of the deck, the first on top. The set-up uses them up.
    std::vector<CardId> drawOrder;
    /// The opponent's choices in a tutorial, the next first. Each waits until the tutorial names its hint.
    std::vector<kestrovan::TutorialAIStep> scriptedSteps;
};

} // namespace standin

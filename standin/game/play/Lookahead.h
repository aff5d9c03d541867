#pragma once

#include "standin/game/rules/MatchState.h"
#include "standin/game/state/MatchSetup.h"

// Questions about the future of a game, answered by playing on with a copy of it.

namespace standin {

/// How good the position is for a side once it has made a choice and all that follows from it is done. Further choices
/// on the way take their first answer, and chance is rolled anew, so the rating does not know the real outcome.
int RateChoice(const World& world, const MatchSetup& setup, MatchState state, Side side, const Choice& choice);

/// The side that makes the next decision, or none if the game ends before there is one.
Side FindNextDecider(const World& world, const MatchSetup& setup, MatchState state);

} // namespace standin

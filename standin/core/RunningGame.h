#pragma once

#include "standin/core/GameOutput.h"
#include "standin/core/GameQueries.h"

#include <string>
#include <vector>

namespace standin {

/// The game behind the exports. `GameSession` keeps the library's call rules and drives the game through these steps.
class RunningGame : public GameQueries {
public:
    /// Lets the game go on by itself. It is called once per `UpdateGame`, from the end of the loading on, unless that
    /// call applied a selection or earlier events are still queued. The first call sends the set-up.
    virtual void Update(GameOutput& output) = 0;

    /// Applies the client's choice. The list is used up by it, so the game offers the next one now or in an update.
    virtual void Select(const Selection& selection, GameOutput& output) = 0;

    /// Makes the uncommitted moves final. It is called only when there are some.
    virtual void Commit(GameOutput& output) = 0;

    /// Returns to the last commit and offers that state's list again. It is called only when there are uncommitted
    /// moves, after their queued events have been dropped.
    virtual void Revert(GameOutput& output) = 0;

    /// Names the scripted opponent step that a tutorial now waits for. The game takes it up in its next update.
    virtual void SetTutorialStepHint(SelectionHint) {}

    /// What went wrong with the hints of a tutorial since the last time, one line each, for the library's log.
    virtual std::vector<std::string> TakeComplaints() { return {}; }
};

} // namespace standin

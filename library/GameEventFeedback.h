#pragma once

namespace kestrovan {

/// What a handler says back to the event buffer.
struct GameEventFeedback {
    /// Ends the batch for this frame, once the other handlers of the same event have run.
    bool bBreakFromUpdateLoop = false;
};

} // namespace kestrovan

/*
 * Picks the closing delay and the visible timer controls, letting a tutorial override the setting.
 */
#include "decisions/operations/OperationsCloseDelay.h"

namespace kestrovan {

OperationsCloseDelay OperationsCloseDelay::Choose(std::optional<bool> tutorialAutoAdvance, std::int32_t opsAnnounce) {
    if (tutorialAutoAdvance)
        return {*tutorialAutoAdvance ? k_tutorialAutoAdvanceDelay : k_longDelayTime, true, true};
    const bool bPause = opsAnnounce != k_waitWithoutPause;
    switch (opsAnnounce) {
    case 0: return {k_longDelayTime, true, bPause};
    case 1: return {k_shortDelayTime, true, bPause};
    // Other values wait for the player: 2 hides the pause button, while 3 would show it.
    default: return {-1, false, bPause};
    }
}

} // namespace kestrovan

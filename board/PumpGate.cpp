/*
 * Gives each pump gate a short text for display and sorts the gates into those that wait on the
 * player and the rest, with two switches that keep no state.
 */
#include "board/PumpGate.h"

namespace kestrovan {

std::string_view GetPumpGateName(PumpGate gate) {
    // There is no default, so a compiler that checks enum switches can point out a gate without a
    // name.
    switch (gate) {
    case PumpGate::None: return "none";
    case PumpGate::NotInitialized: return "not initialised";
    case PumpGate::Paused: return "paused";
    case PumpGate::LogTrayOpen: return "log tray open";
    case PumpGate::Magnify: return "card magnified";
    case PumpGate::LoadHold: return "load hold";
    case PumpGate::OtherOnlineGame: return "another online game";
    case PumpGate::HotseatWait: return "hot-seat hand-over";
    case PumpGate::AnimationPause: return "animation";
    case PumpGate::BlockingPopup: return "popup";
    case PumpGate::BlockingOverlay: return "operations overlay";
    case PumpGate::BlockingReassessment: return "reassessment panel";
    case PumpGate::PauseTimer: return "pause timer";
    case PumpGate::CommitButton: return "Commit button";
    case PumpGate::ContinueButton: return "Continue button";
    case PumpGate::TutorialPause: return "tutorial";
    case PumpGate::ForfeitNotice: return "forfeit notice";
    }
    // Reached only by a value that is no enumerator, such as one cast from 200.
    return "unknown";
}

bool IsPlayerGate(PumpGate gate) {
    // A gate not listed here, such as LoadHold or PauseTimer, counts as not the player's, so its
    // long holds are logged. A new gate that waits on the player must be added.
    switch (gate) {
    case PumpGate::Paused:
    case PumpGate::LogTrayOpen:
    case PumpGate::Magnify:
    case PumpGate::HotseatWait:
    case PumpGate::BlockingPopup:
    case PumpGate::BlockingOverlay:
    case PumpGate::BlockingReassessment:
    case PumpGate::CommitButton:
    case PumpGate::ContinueButton:
    case PumpGate::TutorialPause:
    case PumpGate::ForfeitNotice: return true;
    default: return false;
    }
}

} // namespace kestrovan

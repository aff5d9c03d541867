#pragma once

#include <cstdint>
#include <string_view>

namespace kestrovan {

/// What held the library pump in a frame, in the order in which the frame step tests them. The debug readout shows it,
/// and a long hold by a gate that waits on no player is logged.
enum class PumpGate : std::uint8_t {
    None, ///< The pump ran.
    NotInitialized,
    Paused,
    LogTrayOpen,
    Magnify,
    LoadHold,
    OtherOnlineGame,
    HotseatWait,
    AnimationPause,
    BlockingPopup,
    BlockingOverlay,
    BlockingReassessment,
    PauseTimer,
    CommitButton,
    ContinueButton,
    TutorialPause,
    ForfeitNotice,
};

std::string_view GetPumpGateName(PumpGate gate);

/// Whether the gate waits for something that the player does (a tap, a button, a closed tray).
bool IsPlayerGate(PumpGate gate);

} // namespace kestrovan

#pragma once

#include <cstdint>
#include <optional>

namespace kestrovan {

/// How long a finished operation stays on screen before its overlay closes itself, and which of the overlay's timer
/// controls show meanwhile.
struct OperationsCloseDelay {
    static constexpr const char* k_setting = "Option_OpsAnnounce";
    static constexpr float k_shortDelayTime = 2.0f;
    static constexpr float k_longDelayTime = 5.0f;
    static constexpr float k_tutorialAutoAdvanceDelay = 0.5f;
    /// The setting's value at which the player closes the overlay and no pause button shows.
    static constexpr std::int32_t k_waitWithoutPause = 2;

    /// At or below 0 the overlay waits for the player's Dismiss.
    float seconds = k_longDelayTime;
    bool bTimerImageShown = true;
    bool bPauseButtonShown = true;

    bool operator==(const OperationsCloseDelay&) const = default;

    /// `tutorialAutoAdvance` is empty outside a tutorial. A tutorial sets the pace whatever the setting says.
    static OperationsCloseDelay Choose(std::optional<bool> tutorialAutoAdvance, std::int32_t opsAnnounce);
};

} // namespace kestrovan

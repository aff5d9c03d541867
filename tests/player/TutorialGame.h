#pragma once

#include "tests/player/TutorialPlayer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace player {

/// One tutorial for the player, and how it is played.
struct TutorialGame {
    std::int32_t entry = 0;
    std::uint64_t frameLimit = 100'000;
    /// Where the pictures of a text step, an action step and a stall go, if anywhere.
    std::optional<std::filesystem::path> screenshotFolder;
    /// A text step that the player reads for this long before it confirms it.
    std::optional<std::size_t> holdStep;
    float holdSeconds = 6;
    /// Plays at the animation speed that a new player has; otherwise at the fastest, as the games do.
    bool bDefaultSpeed = false;
    /// Asked after every frame; true ends the run where it stands, as a stop asked for by a signal does.
    std::function<bool()> shouldStop;

    /// "tutorial-2", "tutorial-2-hold-208", "tutorial-1-default-speed".
    std::string Name() const;
};

/// What became of a tutorial.
struct TutorialOutcome {
    /// Entries 0 to 3 have left for the offline games; entry 13's ordinary game has reached its second turn.
    bool bEnded = false;
    bool bStopped = false;
    std::uint64_t frames = 0;
    double seconds = 0;
    std::string stall;
    /// Every check of the run that failed, beside the stall, the breaches and the error lines.
    std::vector<std::string> failures;
    std::vector<std::string> breaches;
    std::vector<std::string> errors;
    TutorialCounts counts;

    bool IsClean() const { return bEnded && stall.empty() && failures.empty() && breaches.empty() && errors.empty(); }
    /// The run's name, how far it came, its frames, seconds and counts, and what went wrong.
    std::string Describe(const TutorialGame& game) const;
};

/// Plays the tutorial in a client of this process, against the stand-in under test, with data and settings folders of
/// its own that are removed afterwards.
TutorialOutcome PlayTutorial(const TutorialGame& game);

} // namespace player

#pragma once

#include "library/startup/DebugStart.h"
#include "tests/player/Player.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace player {

struct WindowSize {
    int width = 1280;
    int height = 720;
};

/// One game for the player: the game, the seed of the deal and of the player's choices, and how long it may run.
struct WholeGame {
    kestrovan::DefaultGame game;
    std::uint64_t seed = 1;
    std::uint64_t frameLimit = 200'000;
    /// Where the pictures of the set-up, the first overlay, the first popup and the game over go, if anywhere.
    std::optional<std::filesystem::path> screenshotFolder;
    PlayerSettings settings;
    /// The smallest window that the client is made for by default, in which a player must still find every choice; and
    /// small, so that the software renderer draws a window game's frames quickly enough for CI.
    WindowSize windowSize;
    /// Whether every frame is drawn, as in a window; otherwise only the screenshots are.
    bool bDrawEveryFrame = false;
    /// Called with the client's engine before its first frame, for a benchmark that watches the frames.
    std::function<void(engine::Engine&)> onStart;
    /// Told at the end of each frame how long the player and the checks of the game took in it, which a measurement
    /// of the client's own frames leaves out.
    std::function<void(std::chrono::nanoseconds)> onHarnessTime;
    /// In a real window on the display that the environment names, with the player's events going through SDL's
    /// queue, rather than headless.
    bool bWindow = false;
    /// Asked after every frame; true ends the game where it stands, as a stop asked for by a signal does.
    std::function<bool()> shouldStop;
};

/// What became of a game.
struct GameOutcome {
    bool bOver = false;
    /// Ended by `shouldStop` before it was over.
    bool bStopped = false;
    std::uint64_t frames = 0;
    std::string stall;
    /// What the screen showed the first time that it offered nothing but Undo.
    std::string deadEnd;
    /// What the screen showed when a game that is not over ran out of frames.
    std::string lastScreen;
    /// What the stand-in's contract checker saw.
    std::vector<std::string> breaches;
    /// What the board showed after a commit that the library's queries did not report.
    std::vector<std::string> mismatches;
    std::vector<std::string> errors;
    PlayerCounts counts;

    /// A screen that offered nothing but Undo while the library waited is a stall too, although Undo got past it, and a
    /// country that showed no tooltip under the resting pointer fails the game as well.
    bool IsClean() const {
        return bOver && stall.empty() && counts.deadEnds.empty() && counts.tooltipMisses.empty() && breaches.empty() &&
               mismatches.empty() && errors.empty();
    }
    /// The game's kind and seed, so that the line replays it, and what went wrong.
    std::string Describe(const WholeGame& game) const;
};

/// Plays the game in a client of this process, against the stand-in under test, with data and settings folders of its
/// own that are removed afterwards, so that games played at once never share a save or a setting.
GameOutcome PlayWholeGame(const WholeGame& game);

/// The game of each seed, so that a seed alone names a game: the sides alternate, the opponents (bot, AI, hot-seat)
/// change every second seed and the scenario every sixth.
kestrovan::DefaultGame ChooseGame(std::uint64_t seed);

/// "us-bot-1" and the like.
std::string NameGame(const kestrovan::DefaultGame& game);

} // namespace player

#pragma once

#include "tests/player/PlayerCounts.h"
#include "tests/player/WholeGame.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace player {

/// Games of the given seeds, played one after another or several at once.
struct GameRun {
    /// Each game's seed and kind replace those of this one.
    WholeGame game;
    /// Each seed chooses its game as `ChooseGame` does.
    std::vector<std::uint64_t> seeds;
    /// More than one plays that many games at once, each in a child process of its own, so that a crash, a sanitizer
    /// report or a leak ends one game and names its seed; one plays them in this process.
    unsigned jobs = 1;
};

struct RunSummary {
    PlayerCounts counts;
    /// The games that ended, stopped ones included.
    std::uint64_t played = 0;
    std::uint64_t clean = 0;
};

/// One run's result as it travels from a child process to the parent: whether it was clean, its line, and its counts.
struct RunReport {
    bool bClean = false;
    /// Stopped by a signal before its end: neither clean nor a failure.
    bool bStopped = false;
    std::string line;
    PlayerCounts counts;
};

/// Something to play in a process of its own, and its name for a report that never came.
struct RunJob {
    std::string name;
    std::function<RunReport()> play;
};

/// Plays each job in a child process of its own, that many at once, so that a crash, a sanitizer report or a leak
/// ends one run and names it; writes each run's line as it ends, "ok", "stop " or "FAIL" and then the line. Once
/// `shouldStop` answers true no further job starts, and those in play are asked to stop where they stand.
RunSummary PlayInProcesses(const std::vector<RunJob>& jobs, unsigned parallel, const std::function<bool()>& shouldStop,
                           std::ostream& out);

/// Plays the run's games and writes each game's line as it ends: "ok" or "FAIL", then what it was and how it went.
/// Once the game's `shouldStop` answers true no further game starts, and those in play stop where they stand.
RunSummary PlayGames(const GameRun& run, std::ostream& out);

} // namespace player

#pragma once

#include "engine/core/Result.h"
#include "library/startup/DebugStart.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kestrovan {

/// What the client was asked for when it was started.
struct CommandLine {
    bool bHelp = false;
    bool bHeadless = false;
    std::optional<std::uint64_t> frameLimit;
    std::optional<std::string> screenshotFile;
    /// Without one, the seed comes from the device. Either way it is logged, so that a run can be repeated.
    std::optional<std::uint64_t> randomSeed;
    /// The game that the client opens, until the front end lets the player choose one.
    DefaultGame defaultGame;
    /// Opens the game that an earlier run left unfinished in place of the default game.
    bool bResume = false;
    /// Starts this tutorial in place of the default game, until the front end lets the player choose one.
    std::optional<std::int32_t> tutorial;

    /// The arguments come without the program's name.
    static engine::Result<CommandLine> Parse(std::span<const char* const> arguments);
    static std::string_view GetUsage();
};

} // namespace kestrovan

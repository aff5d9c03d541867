// Plays whole games through the client the way a person does, and says what went wrong with the seed that replays it.
#include "engine/storage/Folders.h"
#include "tests/player/WholeGame.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view k_usage = "Usage: kestrovan-player [--games N] [--seed S] [--frames N] [--screenshots DIR]\n"
                                     "                        [--window]\n"
                                     "  Plays N games (default 4) from seed S on, cycling through the sides, the\n"
                                     "  opponents (bot, ai, hot-seat) and the four scenarios. A failure prints its\n"
                                     "  seed; --games 1 --seed S replays it. --window plays in a window on the\n"
                                     "  display, through its event queue, rather than headless.\n";

std::optional<std::uint64_t> ParseNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t games = 4;
    std::uint64_t firstSeed = 1;
    player::WholeGame wholeGame;
    const std::span<char*> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::optional<std::string_view> value =
            i + 1 < arguments.size() ? std::optional<std::string_view>(arguments[i + 1]) : std::nullopt;
        const std::optional<std::uint64_t> number = value ? ParseNumber(*value) : std::nullopt;
        if (argument == "--window") {
            wholeGame.bWindow = true;
            continue;
        }
        if (argument == "--games" && number)
            games = *number;
        else if (argument == "--seed" && number)
            firstSeed = *number;
        else if (argument == "--frames" && number)
            wholeGame.frameLimit = *number;
        else if (argument == "--screenshots" && value)
            wholeGame.screenshotFolder = std::string(*value);
        else {
            std::cerr << k_usage;
            return 2;
        }
        ++i;
    }

    player::PlayerCounts total;
    int failures = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + games; ++seed) {
        wholeGame.seed = seed;
        wholeGame.game = player::ChooseGame(seed);
        const player::GameOutcome outcome = player::PlayWholeGame(wholeGame);
        total.Add(outcome.counts);
        if (!outcome.IsClean())
            ++failures;
        std::cout << (outcome.IsClean() ? "ok   " : "FAIL ") << outcome.Describe(wholeGame) << std::endl;
    }
    total.Print(std::cout);
    std::cout << games - static_cast<std::uint64_t>(failures) << " of " << games << " games clean\n";
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

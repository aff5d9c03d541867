// Plays whole games through the client the way a person does, and says what went wrong with the seed that replays it.
#include "tests/player/GameRun.h"
#include "tests/player/TutorialGame.h"
#include "tests/player/WholeGame.h"
#include "tutorials/start/TutorialStart.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>
#include <thread>

namespace {

constexpr std::string_view k_usage =
    "Usage: kestrovan-player [--games N] [--seed S] [--jobs N] [--frames N] [--screenshots DIR]\n"
    "                        [--window] [--help]\n"
    "       kestrovan-player --tutorial N [--hold-step S] [--default-speed] [--frames N]\n"
    "                        [--screenshots DIR]\n"
    "  Plays N games (default 4) from seed S on, cycling through the sides, the\n"
    "  opponents (bot, ai, hot-seat) and the four scenarios, each with data and\n"
    "  settings folders of its own. --jobs plays that many at once, each in a\n"
    "  process of its own (default: one per core; 1 plays in this process). A\n"
    "  failure prints its seed; --games 1 --seed S replays it. SIGINT or SIGTERM\n"
    "  stops every game and prints what was played. --window plays in a window\n"
    "  on the display, through its event queue, rather than headless.\n"
    "  --tutorial plays tutorial N (0, 1, 2, 3 or 13) to its end as a person\n"
    "  follows it, and fails on a step that stalls; --hold-step reads the text\n"
    "  of step S for 6 s before confirming it, and --default-speed keeps the\n"
    "  animation speed of a new player rather than the fastest.\n";

/// Set by SIGINT and SIGTERM; the games in play see it after their frame and stop.
volatile std::sig_atomic_t s_stopRequested = 0;

// A signal handler may do very little, so this only sets the flag, and the games ask for it
// through shouldStop.
extern "C" void RequestStop(int) {
    s_stopRequested = 1;
}

/// Installed before the client starts, so that SDL, which takes these signals only where nobody else has, leaves them
/// to the player: a stop ends every game, not only the one in play.
void CatchStopSignals() {
    // The word struct is needed because a function has the same name. The braces zero the members
    // that are not set below.
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    // Without SA_RESTART, so that the parent's wait for its children wakes up.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Accepts only text that is a decimal number from end to end. Empty text, "12x", "-1" and a value
// too large for 64 bits all give nullopt, which main treats as a wrong argument.
std::optional<std::uint64_t> ParseNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Takes its own copy so that it can add shouldStop. The exit status follows IsClean alone, so the
// word "stop" in the output does not by itself mean success.
int RunTutorial(player::TutorialGame tutorial) {
    CatchStopSignals();
    tutorial.shouldStop = [] { return s_stopRequested != 0; };
    const player::TutorialOutcome outcome = player::PlayTutorial(tutorial);
    std::cout << (outcome.IsClean()  ? "ok   "
                  : outcome.bStopped ? "stop "
                                     : "FAIL ")
              << outcome.Describe(tutorial) << '\n';
    return outcome.IsClean() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

// Exits with 0 when everything that was asked for ended clean or help was shown, with 1 when it
// did not, and with 2 for arguments that it does not accept.
int main(int argc, char** argv) {
    std::uint64_t games = 4;
    bool bTutorial = false;
    player::TutorialGame tutorialSettings;
    std::uint64_t firstSeed = 1;
    // hardware_concurrency may return 0 where the number is unknown, hence the lower bound of 1.
    player::GameRun run{.jobs = std::max(1U, std::thread::hardware_concurrency())};
    const std::span<char*> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only a look ahead: the next argument is used up by the increment at the end of the loop.
        // The options without a value skip that with continue, so in "--window --games 3" the
        // second option is still read as one.
        const std::optional<std::string_view> value =
            i + 1 < arguments.size() ? std::optional<std::string_view>(arguments[i + 1]) : std::nullopt;
        const std::optional<std::uint64_t> number = value ? ParseNumber(*value) : std::nullopt;
        if (argument == "--help") {
            std::cout << k_usage;
            return EXIT_SUCCESS;
        }
        if (argument == "--window") {
            run.game.bWindow = true;
            continue;
        }
        if (argument == "--default-speed") {
            tutorialSettings.bDefaultSpeed = true;
            continue;
        }
        // A missing or malformed value makes its condition false and ends at the usage text. That
        // holds for --jobs too, since an empty optional compares less than any number, and 0 is
        // refused as well. --frames and --screenshots are stored for both kinds of run, because
        // --tutorial may follow them.
        if (argument == "--games" && number)
            games = *number;
        else if (argument == "--seed" && number)
            firstSeed = *number;
        else if (argument == "--jobs" && number > std::uint64_t{0})
            run.jobs = static_cast<unsigned>(*number);
        else if (argument == "--frames" && number)
            run.game.frameLimit = tutorialSettings.frameLimit = *number;
        else if (argument == "--screenshots" && value)
            run.game.screenshotFolder = tutorialSettings.screenshotFolder = std::string(*value);
        else if (argument == "--tutorial" && number &&
                 kestrovan::TutorialStart::m_TutorialEntries.Find(static_cast<std::int32_t>(*number))) {
            tutorialSettings.entry = static_cast<std::int32_t>(*number);
            bTutorial = true;
        } else if (argument == "--hold-step" && number)
            tutorialSettings.holdStep = static_cast<std::size_t>(*number);
        else {
            std::cerr << k_usage;
            return 2;
        }
        ++i;
    }

    if (bTutorial)
        return RunTutorial(tutorialSettings);
    // These two options mean something only to a tutorial, so without --tutorial they are refused
    // rather than ignored.
    if (tutorialSettings.holdStep || tutorialSettings.bDefaultSpeed) {
        std::cerr << k_usage;
        return 2;
    }
    // With --games 3 --seed 5 the seeds are 5, 6 and 7.
    for (std::uint64_t seed = firstSeed; seed < firstSeed + games; ++seed)
        run.seeds.push_back(seed);
    // Has to come before PlayGames, which starts the clients.
    CatchStopSignals();
    run.game.shouldStop = [] { return s_stopRequested != 0; };
    const player::RunSummary summary = player::PlayGames(run, std::cout);
    summary.counts.Print(std::cout);
    std::cout << summary.clean << " of " << summary.played << " games clean";
    if (summary.played < games)
        std::cout << "; stopped, " << games - summary.played << " not played";
    std::cout << '\n';
    // Compared with the games asked for, not those played: when 4 were asked for and a stop came
    // after 3 clean ones, the run still fails.
    return summary.clean == games ? EXIT_SUCCESS : EXIT_FAILURE;
}

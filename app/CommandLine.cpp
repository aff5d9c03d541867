/*
 * Turns the program's arguments into a CommandLine, or into an error that names the argument at
 * fault. Parse walks them once from left to right, and an option with a value also consumes the
 * argument after it. The small parsers answer nullopt for text they do not accept, which Parse
 * turns into a message. The first bad argument ends the parse, so a caller never gets a
 * half-filled result.
 */
#include "app/CommandLine.h"

#include "tutorials/start/TutorialStart.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <charconv>
#include <limits>

namespace kestrovan {
namespace {

/// The scenarios that the game has; the library would start any other number as the first one.
constexpr std::uint32_t k_firstScenario = 1;
constexpr std::uint32_t k_lastScenario = 4;

std::optional<std::uint64_t> ParseCount(std::string_view text) {
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // Stopping at a character that is no digit is no error to from_chars, so the end is compared
    // too: "12a" would otherwise count as 12. Signs, leading spaces and numbers over 64 bits give
    // nullopt.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(count) : std::nullopt;
}

std::optional<EChooseSidesMethod> ParseSide(std::string_view text) {
    if (text == "us")
        return EChooseSidesMethod::CREATORUS;
    if (text == "jihadist")
        return EChooseSidesMethod::CREATORJIHADIST;
    return std::nullopt;
}

std::optional<PlayerType> ParseOpponent(std::string_view text) {
    if (text == "bot")
        return PlayerType::Bot;
    if (text == "ai")
        return PlayerType::AI;
    if (text == "hot-seat")
        return PlayerType::Human;
    return std::nullopt;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::optional<std::uint64_t> count = ParseCount(text);
    // The range is checked before the cast, which would change a larger number: 3000000000 passes
    // for std::uint32_t but gives nullopt for std::int32_t, which ends at 2147483647.
    return count && *count <= std::numeric_limits<Number>::max() ? std::optional(static_cast<Number>(*count))
                                                                 : std::nullopt;
}

} // namespace

engine::Result<CommandLine> CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Moves i on to the value, so that the loop does not read it again as an option. Call it
        // once per option; after the last argument it gives empty text rather than reading past
        // the span.
        const auto takeValue = [&] { return std::string_view(++i < arguments.size() ? arguments[i] : ""); };
        if (argument == "--help") {
            // The parse goes on, so a bad argument after --help still gives an error.
            commandLine.bHelp = true;
        } else if (argument == "--resume") {
            commandLine.bResume = true;
        } else if (argument == "--headless") {
            commandLine.bHeadless = true;
        } else if (argument == "--frames") {
            // 0 is accepted, and Application then runs no frame.
            commandLine.frameLimit = ParseCount(takeValue());
            if (!commandLine.frameLimit)
                return engine::Error{"--frames needs a number of frames."};
        } else if (argument == "--screenshot") {
            commandLine.screenshotFile = takeValue();
            // In "--screenshot --headless" the name was left out, and without this check the next
            // option would be swallowed as the file's name.
            if (commandLine.screenshotFile->empty() || commandLine.screenshotFile->starts_with("--"))
                return engine::Error{"--screenshot needs the name of a file."};
        } else if (argument == "--seed") {
            commandLine.randomSeed = ParseCount(takeValue());
            if (!commandLine.randomSeed)
                return engine::Error{"--seed needs a number."};
        } else if (argument == "--side") {
            const std::optional<EChooseSidesMethod> side = ParseSide(takeValue());
            if (!side)
                return engine::Error{"--side needs us or jihadist."};
            commandLine.defaultGame.side = *side;
        } else if (argument == "--opponent") {
            const std::optional<PlayerType> opponent = ParseOpponent(takeValue());
            if (!opponent)
                return engine::Error{"--opponent needs bot, ai or hot-seat."};
            commandLine.defaultGame.opponent = *opponent;
        } else if (argument == "--scenario") {
            const std::optional<std::uint32_t> scenario = ParseNumber<std::uint32_t>(takeValue());
            if (!scenario || *scenario < k_firstScenario || *scenario > k_lastScenario)
                return engine::Error{fmt::format("--scenario needs the number of a scenario, {} to {}.",
                                                 k_firstScenario, k_lastScenario)};
            commandLine.defaultGame.scenario = *scenario;
        } else if (argument == "--tutorial") {
            const std::optional<std::int32_t> tutorial = ParseNumber<std::int32_t>(takeValue());
            // The table decides which numbers exist, and the message lists its entries, so neither
            // needs a change here when a tutorial is added.
            if (!tutorial || !TutorialStart::m_TutorialEntries.Find(*tutorial)) {
                std::vector<std::int32_t> numbers;
                for (const TutorialEntry& entry : TutorialStart::m_TutorialEntries.Get())
                    numbers.push_back(entry.m_TutorialIndex);
                return engine::Error{
                    fmt::format("--tutorial needs the number of a tutorial: {}.", fmt::join(numbers, ", "))};
            }
            commandLine.tutorial = *tutorial;
        } else {
            return engine::Error{fmt::format("Unknown argument \"{}\".", argument)};
        }
    }
    // A repeated option keeps its last value, and options that compete, such as --resume and
    // --tutorial, are both passed on.
    return commandLine;
}

std::string_view CommandLine::GetUsage() {
    // The scenario range, tutorial numbers and defaults are fixed text, so a change to
    // k_lastScenario, the tutorial table or DefaultGame needs one here as well.
    return "Usage: kestrovan [options]\n"
           "  --headless         run without a display or sound\n"
           "  --frames N         quit after N frames\n"
           "  --screenshot FILE  save the last frame as a PNG file\n"
           "  --seed N           start the random numbers from N, to repeat a run\n"
           "  --side SIDE        play us or jihadist (the default)\n"
           "  --opponent WHO     play against the bot, the ai (the default) or hot-seat\n"
           "  --scenario N       play scenario N, 1 to 4 (the default is 1)\n"
           "  --resume           go on with the game that an earlier run left unfinished\n"
           "  --tutorial N       play tutorial N (0, 1, 2, 3 or 13) in place of a game\n"
           "  --help             show this text\n";
}

} // namespace kestrovan

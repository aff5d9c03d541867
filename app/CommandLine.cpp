#include "app/CommandLine.h"

#include <fmt/core.h>

#include <charconv>

namespace kestrovan {
namespace {

std::optional<std::uint64_t> ParseCount(std::string_view text) {
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(count) : std::nullopt;
}

} // namespace

engine::Result<CommandLine> CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const auto takeValue = [&] { return std::string_view(++i < arguments.size() ? arguments[i] : ""); };
        if (argument == "--help") {
            commandLine.bHelp = true;
        } else if (argument == "--headless") {
            commandLine.bHeadless = true;
        } else if (argument == "--frames") {
            commandLine.frameLimit = ParseCount(takeValue());
            if (!commandLine.frameLimit)
                return engine::Error{"--frames needs a number of frames."};
        } else if (argument == "--screenshot") {
            commandLine.screenshotFile = takeValue();
            if (commandLine.screenshotFile->empty() || commandLine.screenshotFile->starts_with("--"))
                return engine::Error{"--screenshot needs the name of a file."};
        } else {
            return engine::Error{fmt::format("Unknown argument \"{}\".", argument)};
        }
    }
    return commandLine;
}

std::string_view CommandLine::GetUsage() {
    return "Usage: kestrovan [options]\n"
           "  --headless         run without a display or sound\n"
           "  --frames N         quit after N frames\n"
           "  --screenshot FILE  save the last frame as a PNG file\n"
           "  --help             show this text\n";
}

} // namespace kestrovan

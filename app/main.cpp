/*
 * Parses the arguments, locates the folders and runs one Application with both. The exit code
 * tells a script what went wrong: k_usageError for a request that cannot be met, EXIT_FAILURE when
 * the folders or the run fail.
 */
#include "app/Application.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr int k_usageError = 2;

} // namespace

int main(int argc, char** argv) {
    using kestrovan::CommandLine;

    // Parse expects no program name, so the span starts after argv[0].
    const auto commandLine = CommandLine::Parse({argv + 1, argv + argc});
    if (!commandLine) {
        std::cerr << commandLine.GetError().message << '\n' << CommandLine::GetUsage();
        return k_usageError;
    }
    // Help is answered before any folder is looked up or an engine made.
    if (commandLine->bHelp) {
        std::cout << CommandLine::GetUsage();
        return EXIT_SUCCESS;
    }

    engine::Log log;
    const auto folders = engine::Folders::Locate("kestrovan");
    if (!folders) {
        log.Error("{}", folders.GetError().message);
        return EXIT_FAILURE;
    }
    kestrovan::Application application(*commandLine, *folders, log);
    // Asking for a game that is not there is as wrong a request as a bad argument.
    if (const engine::Result<> resumable = application.LoadGameToResume(); !resumable) {
        std::cerr << resumable.GetError().message << '\n';
        return k_usageError;
    }
    // Run does not read the saved game again, since Application remembers that it is loaded.
    const engine::Result<> outcome = application.Run();
    if (!outcome) {
        log.Error("{}", outcome.GetError().message);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

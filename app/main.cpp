#include "app/Application.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr int k_usageError = 2;

} // namespace

int main(int argc, char** argv) {
    using kestrovan::CommandLine;

    const auto commandLine = CommandLine::Parse({argv + 1, argv + argc});
    if (!commandLine) {
        std::cerr << commandLine.GetError().message << '\n' << CommandLine::GetUsage();
        return k_usageError;
    }
    if (commandLine->bHelp) {
        std::cout << CommandLine::GetUsage();
        return EXIT_SUCCESS;
    }

    engine::Log log;
    const auto folders = engine::Folders::Locate("kestrovan");
    const engine::Result<> outcome =
        folders ? kestrovan::Application(*commandLine, *folders, log).Run() : folders.GetError();
    if (!outcome) {
        log.Error("{}", outcome.GetError().message);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

// The input is the four scripts in the order in which they are read, parted by '~'. A world that loads must also play.

#include "fuzz/PlayMatch.h"
#include "standin/game/world/WorldLoader.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace standin;
    std::istringstream input(std::string(data, data + size));
    try {
        const World world = LoadWorld([&](const std::string&) {
            std::string script;
            return std::getline(input, script, '~') ? std::optional(script) : std::nullopt;
        });
        const MatchSetup setup{.players = {{.id = 1, .playerType = PlayerType::Bot}, {.id = 2}}};
        PlayMatch(world, {setup, {MakeEmptyPosition(world), {}, {SetUpGame{}}}});
    } catch (const WorldError&) {
    }
    return 0;
}

// The input is the body of a saved game, which gets a valid checksum here. A game that is accepted must also play.

#include "fuzz/PlayMatch.h"
#include "standin/game/world/WorldLoader.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace standin;
    static const World s_world =
        LoadWorld(GetScriptsIn(std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets") / "Lua"));
    try {
        const std::vector<std::byte> worldData = SealWorldData(std::as_bytes(std::span(data, size)));
        PlayMatch(s_world, ReadWorldData(s_world, worldData, k_worldDataVersion));
    } catch (const SaveError&) {
    }
    return 0;
}

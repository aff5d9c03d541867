#pragma once

#include "board/map/WorldMap.h"

#include <string>
#include <vector>

namespace test {

/// A country of the stand-in's map script (assets/Lua/kestrovan_map.lua).
struct ScriptCountry {
    std::string name;
    bool bSchengen = false;
    /// As the script lists them, on one side of each border only.
    std::vector<std::string> borders;
};

std::string ReadSourceFile(const std::string& relativePath);
std::vector<ScriptCountry> ReadScriptCountries();
/// Whether the script lists a border between the two, on either side.
bool AreNeighbours(const std::vector<ScriptCountry>& countries, const std::string& a, const std::string& b);

kestrovan::WorldMap LoadCommittedMap();

} // namespace test

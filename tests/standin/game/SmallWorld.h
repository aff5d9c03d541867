/*
 * Holds the scripts of a tiny world as text and loads a World from them, so that tests need no
 * script files on disk.
 */
#pragma once

#include "standin/game/world/WorldLoader.h"

#include <map>
#include <string>

namespace standin {

/// The four scripts of a world of four countries and one card, which a test rewrites as it needs.
struct SmallWorld {
    // The keys are the file names under which the loader asks for the scripts. The token counts
    // are part of what tests expect: with 4 cells, for example, an event cannot place a fifth.
    std::map<std::string, std::string> scripts = {
        {"kestrovan_map.lua", R"(
            country { name = "Home", region = "West", governance = "good", borders = { "Coast" } }
            country { name = "Coast", region = "West", governance = "fair", borders = { "Hills" } }
            country { name = "Hills", region = "East", religion = "muslim", resources = 2 }
            country { name = "Sands", region = "East", religion = "mixed", resources = 1 })"},
        {"load_database.lua", R"(
            names { jihadist = "J", us = "US", troop_track = "Track", homeland = "Home" }
            tokens { kind = "cell", count = 4 }  tokens { kind = "troop", count = 6 }
            tokens { kind = "cadre", count = 1 }  tokens { kind = "relief", count = 1 }
            tokens { kind = "plot", count = 1, value = 1 }  tokens { kind = "plot", count = 1, value = 2 }
            tokens { kind = "plot", count = 1, value = 4, box = "arsenal" })"},
        {"kestrovan_cards.lua", R"(card { id = 101, name = "A", side = "us", ops = 1, sound = "s", event = {} })"},
        {"kestrovan_load.lua", "scenario { prestige = 5, funding = 5, countries = {} }"},
    };

    // Reads the map at the time of the call, so a script has to be changed before it. A name that
    // is not in the map is answered with nullopt.
    World Load() const {
        return LoadWorld([&](const std::string& fileName) {
            return scripts.contains(fileName) ? std::optional(scripts.at(fileName)) : std::nullopt;
        });
    }
};

} // namespace standin

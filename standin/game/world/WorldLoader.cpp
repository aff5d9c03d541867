/*
 * Builds a world by fetching, parsing and reading the scripts one after another into the same
 * `World`. The first failure ends the loading with a `WorldError` that names the script, so no
 * half-filled world is returned.
 */
#include "standin/game/world/WorldLoader.h"

#include "standin/game/world/WorldScripts.h"

#include <filesystem>
#include <fstream>

namespace standin {
namespace {

struct WorldScript {
    const char* fileName;
    void (*read)(const ScriptValue::Table&, World&);
};

// The order matters: scenarios, for instance, look up countries, tokens and cards.
constexpr WorldScript k_scripts[] = {
    {"kestrovan_map.lua", ReadMapScript},
    {"load_database.lua", ReadDatabaseScript},
    {"kestrovan_cards.lua", ReadCardScript},
    {"kestrovan_load.lua", ReadScenarioScript},
};

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string text(size, '\0');
    // Binary mode keeps the bytes in step with the size measured above; if fewer arrive, the read
    // fails and no text is returned.
    if (!std::ifstream(path, std::ios::binary).read(text.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return text;
}

} // namespace

World LoadWorld(const ScriptSource& source) {
    World world;
    for (const auto& [fileName, read] : k_scripts) {
        const std::optional<std::string> text = source(fileName);
        if (!text)
            throw WorldError(std::string(fileName) + " cannot be read");
        try {
            read(ParseScript(*text), world);
        } catch (const ScriptError& error) {
            throw WorldError(std::string(fileName) + ", " + error.what());
        }
    }
    return world;
}

ScriptSource GetScriptsIn(std::string folder) {
    // The function owns its path, so it may outlive the caller's string. No file is touched until
    // it is called.
    return [path = std::filesystem::path(std::move(folder))](const std::string& fileName) {
        return ReadFile(path / fileName);
    };
}

} // namespace standin

/*
 * Reads committed files from the source tree and turns the map script and the board map into
 * values that tests can compare. ReadSourceFile is the shared way to the disk, and an unreadable
 * file fails its check there. The script is matched with regular expressions, not run, so its
 * statements must keep the simple shape that the patterns expect.
 */
#include "tests/board/support/BoardAssets.h"

#include "engine/core/Check.h"
#include "engine/storage/Files.h"

#include <regex>

namespace test {

std::string ReadSourceFile(const std::string& relativePath) {
    const auto bytes = engine::ReadFile(std::filesystem::path(KESTROVAN_SOURCE_DIR) / relativePath);
    engine::Check(static_cast<bool>(bytes), "The committed file must be readable.");
    return std::string(engine::AsText(*bytes));
}

std::vector<ScriptCountry> ReadScriptCountries() {
    const std::string script = ReadSourceFile("assets/Lua/kestrovan_map.lua");
    // One statement from "country {" to the brace that closes it; a border list is the only table inside.
    const std::regex statement(R"(country\s*\{([^{}]*(\{[^{}]*\})?[^{}]*)\})");
    // The backslash keeps the parenthesis and the quote apart, since the two together would end
    // the raw string.
    const std::regex name(R"(name\s*=\s*"([^"]*)\")");
    const std::regex borders(R"(borders\s*=\s*\{([^}]*)\})");
    const std::regex quoted(R"("([^"]*)\")");
    std::vector<ScriptCountry> countries;
    for (auto it = std::sregex_iterator(script.begin(), script.end(), statement); it != std::sregex_iterator(); ++it) {
        const std::string body = (*it)[1];
        std::smatch match;
        ScriptCountry& country = countries.emplace_back();
        if (std::regex_search(body, match, name))
            country.name = match[1];
        // This is a plain text search, so the flag stays false if the script drops the spaces
        // around the equals sign.
        country.bSchengen = body.find("schengen = true") != std::string::npos;
        if (std::regex_search(body, match, borders)) {
            const std::string list = match[1];
            for (auto b = std::sregex_iterator(list.begin(), list.end(), quoted); b != std::sregex_iterator(); ++b)
                country.borders.push_back((*b)[1]);
        }
    }
    return countries;
}

bool AreNeighbours(const std::vector<ScriptCountry>& countries, const std::string& a, const std::string& b) {
    for (const ScriptCountry& country : countries) {
        const auto lists = [&](const std::string& other) {
            return std::ranges::find(country.borders, other) != country.borders.end();
        };
        // If only b lists a, the first half fails at a's entry and the second succeeds at b's.
        if ((country.name == a && lists(b)) || (country.name == b && lists(a)))
            return true;
    }
    return false;
}

kestrovan::WorldMap LoadCommittedMap() {
    auto map = kestrovan::WorldMap::Parse(ReadSourceFile("assets/Board/WorldMap.txt"));
    engine::Check(static_cast<bool>(map), "The committed map must parse.");
    return std::move(*map);
}

} // namespace test

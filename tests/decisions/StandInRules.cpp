#include "tests/decisions/StandInRules.h"

#include "library/events/EventFraming.h"
#include "library/records/Instances.h"
#include "standin/game/world/WorldLoader.h"

#include <map>

namespace test {
namespace {

using namespace standin;

World LoadWorld(const std::string& countries) {
    // The countries text is pasted between the braces of the scenario's list, so it must be valid
    // content of a Lua table; an empty text leaves the list empty.
    const std::map<std::string, std::string> scripts = {
        {"kestrovan_map.lua", R"(
            country { name = "United States", region = "Americas", governance = "good", borders = { "France" } }
            country { name = "Iraq", region = "Middle East", religion = "muslim", resources = 2,
                      borders = { "Saudi Arabia" } }
            country { name = "Saudi Arabia", region = "Middle East", religion = "mixed", resources = 3 }
            country { name = "France", region = "Europe", governance = "good", schengen = true,
                      borders = { "Germany", "Spain" } }
            country { name = "Germany", region = "Europe", governance = "good", schengen = true }
            country { name = "Spain", region = "Europe", governance = "good", schengen = true })"},
        {"load_database.lua", R"(
            names { jihadist = "J", us = "US", troop_track = "Track", homeland = "United States" }
            tokens { kind = "cell", count = 6 }  tokens { kind = "troop", count = 6 }
            tokens { kind = "cadre", count = 1 }  tokens { kind = "relief", count = 1 }
            tokens { kind = "plot", count = 3, value = 2 })"},
        {"kestrovan_cards.lua",
         R"(card { id = 101, name = "A", side = "jihadist", ops = 2, sound = "s", event = {} })"},
        {"kestrovan_load.lua", "scenario { prestige = 6, funding = 5, countries = { " + countries + " } }"},
    };
    // A name that the map lacks gives an empty optional, where at alone would throw.
    return standin::LoadWorld([&](const std::string& fileName) {
        return scripts.contains(fileName) ? std::optional(scripts.at(fileName)) : std::nullopt;
    });
}

} // namespace

StandInRules::StandInRules(const std::string& countries)
    : m_world(LoadWorld(countries)), m_state{MakeEmptyPosition(m_world), {}, {SetUpGame{}}} {
    m_setup.players.jihadist = {
        .id = kestrovan::k_firstOfflinePlayerID, .playerType = kestrovan::PlayerType::Human, .name = "Ann"};
    m_setup.players.us = {
        .id = kestrovan::k_secondOfflinePlayerID, .playerType = kestrovan::PlayerType::Human, .name = "Bob"};
    // The players are filled in first, because this carries out the SetUpGame step that the state
    // began with.
    table.RunStep();
    // The turn that would follow the set-up waits below the steps that a test runs.
    m_state.agenda = {BeginTurn{}};
    // The set-up's events are dropped, so that the first batch a test takes holds only what its
    // own steps caused.
    TakeEvents();
}

void StandInRules::Run(const Step& step) {
    table.Schedule({step});
    RunToDecision();
}

void StandInRules::Choose(Side side, const Choice& choice) {
    table.Choose(side, choice);
    RunToDecision();
}

void StandInRules::RunStep() {
    table.RunStep();
}

void StandInRules::RunToDecision() {
    while (HasSteps() && !table.GetDecision())
        table.RunStep();
}

// The client reads a line of the text log back from the library by its index, which the scripted library behind the
// client cannot answer: the lines stay out of the batch.
std::vector<std::byte> StandInRules::TakeEvents() {
    // The exchange leaves the journal empty, so each event is handed out once.
    const std::vector<std::byte> events = std::exchange(m_journal.events, {});
    std::vector<std::byte> batch;
    for (std::span<const std::byte> rest = events; const auto event = kestrovan::ReadEvent(rest);) {
        const std::span<const std::byte> framed = rest.first(event->GetSize());
        if (event->id != kestrovan::GameEventID::OutputMessage)
            batch.insert(batch.end(), framed.begin(), framed.end());
        rest = rest.subspan(event->GetSize());
    }
    return batch;
}

TokenId StandInRules::FindToken(TokenType type, std::size_t index) const {
    std::size_t found = 0;
    for (const Token& token : m_world.tokens) {
        // The count moves on only when the type matches, since the right side is not evaluated
        // otherwise. With six cells, index 1 is the second cell and index 6 runs past the loop to
        // None.
        if (token.type == type && found++ == index)
            return token.id;
    }
    return TokenId::None;
}

} // namespace test

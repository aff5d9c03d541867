/*
 * Turns each `scenario` statement into a `Scenario` at the end of `World::scenarios`. Names,
 * tokens and cards are checked against what the world already holds, so the scripts that add those
 * have to run first. Anything that does not fit throws a `ScriptError`, and a scenario is added
 * only once it has been read whole.
 */
#include "standin/game/world/WorldScripts.h"

#include <algorithm>

namespace standin {
namespace {

// A non-Muslim country keeps the governance it already has and may state a posture. A Muslim one
// must state both governance and alignment, and its posture stays `None`.
CountryStatus ReadStatus(const ScriptValue& entry, const Country& country) {
    CountryStatus status{.governance = country.governance};
    if (!country.IsMuslim()) {
        // The list differs by kind of country, so a governance given for a non-Muslim one is an
        // error instead of being silently ignored.
        entry.AllowFields({"name", "posture", "cells", "troops"});
        if (const ScriptValue* posture = entry.FindField("posture"))
            status.posture = posture->AsWord<Posture>({{"soft", Posture::Soft}, {"hard", Posture::Hard}});
        return status;
    }
    entry.AllowFields({"name", "governance", "alignment", "cells", "troops"});
    status.governance = ReadGovernance(entry.GetField("governance"));
    status.alignment =
        entry.GetField("alignment")
            .AsWord<Alignment>(
                {{"ally", Alignment::Ally}, {"neutral", Alignment::Neutral}, {"adversary", Alignment::Adversary}});
    return status;
}

int CountTokens(const World& world, TokenType type) {
    return static_cast<int>(std::ranges::count(world.tokens, type, &Token::type));
}

Scenario ReadScenario(const ScriptValue& statement, const World& world) {
    statement.AllowFields({"prestige", "funding", "countries", "rolls", "deck"});
    Scenario scenario{.prestige =
                          statement.GetField("prestige").AsNumber(k_prestigeRange.lowest, k_prestigeRange.highest),
                      .funding = statement.GetField("funding").AsNumber(k_fundingRange.lowest, k_fundingRange.highest)};
    // What is left serves as the upper bound for the next placement, so that all placements
    // together never use more tokens than exist. With 15 cells, a placement of 6 leaves at most 9
    // for the next.
    int cellsLeft = CountTokens(world, TokenType::Cell);
    int troopsLeft = CountTokens(world, TokenType::Troop);
    for (const ScriptValue& entry : statement.GetField("countries").AsTable()) {
        const Country& country = ReadCountry(entry.GetField("name"), world);
        // Braces evaluate from left to right, so `ReadStatus` rejects unknown fields before the
        // two numbers are read.
        const Scenario::Placement placement{country.id, ReadStatus(entry, country),
                                            ReadOptionalNumber(entry, "cells", cellsLeft),
                                            ReadOptionalNumber(entry, "troops", troopsLeft)};
        cellsLeft -= placement.cells;
        troopsLeft -= placement.troops;
        scenario.placements.push_back(placement);
    }
    if (const ScriptValue* rolls = statement.FindField("rolls")) {
        for (const ScriptValue& name : rolls->AsTable())
            scenario.rolled.push_back(ReadCountry(name, world).id);
    }
    if (const ScriptValue* deck = statement.FindField("deck")) {
        for (const ScriptValue& id : deck->AsTable()) {
            const CardId card{static_cast<std::uint16_t>(id.AsNumber(ToNumber(CardId::First), ToNumber(CardId::Last)))};
            // A number within the range can still lack a card. The count looks only at cards taken
            // so far, so in `{5, 9, 5}` it is the third entry that fails.
            if (!world.Find(card) || std::ranges::count(scenario.deckTop, card) > 0)
                id.Fail("the deck names card " + std::to_string(ToNumber(card)) +
                        ", which is no card or is named twice");
            scenario.deckTop.push_back(card);
        }
    }
    return scenario;
}

} // namespace

void ReadScenarioScript(const ScriptValue::Table& statements, World& world) {
    ExpectStatements(statements, {"scenario"});
    for (const ScriptValue& statement : statements)
        world.scenarios.push_back(ReadScenario(statement, world));
}

} // namespace standin

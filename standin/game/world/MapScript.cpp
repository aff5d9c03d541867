/*
 * Builds the list of countries from a script and links neighbours to each other. ReadMapScript
 * makes two passes, so that a border may name a country that comes later in the script. The second
 * pass pairs each statement with the country at the same index, which requires that the list was
 * empty at the start.
 */
#include "library/records/Instances.h"
#include "standin/game/world/WorldScripts.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int k_maxResources = 3;

void AddCountry(const ScriptValue& statement, World& world) {
    statement.AllowFields({"name", "region", "religion", "governance", "resources", "schengen", "borders"});
    // Ids follow the order of the script: the third country gets First + 2. The list must
    // therefore only grow at its end.
    Country country{.id = static_cast<CountryId>(ToNumber(CountryId::First) + world.countries.size()),
                    .name = ReadName(statement.GetField("name")),
                    .region = ReadName(statement.GetField("region")),
                    .resources = ReadOptionalNumber(statement, "resources", k_maxResources)};
    // Without 'religion' the governance is required; with it, the country keeps the default
    // governance.
    if (const ScriptValue* religion = statement.FindField("religion"))
        country.religion = religion->AsWord<Religion>({{"muslim", Religion::Muslim1}, {"mixed", Religion::Muslim2}});
    else
        country.governance = ReadGovernance(statement.GetField("governance"));
    if (const ScriptValue* schengen = statement.FindField("schengen"))
        country.schengen = schengen->AsFlag();

    if (world.FindCountry(country.name))
        statement.Fail("there is already a country \"" + country.name + "\"");
    if (world.countries.size() == kestrovan::k_maxCountries)
        statement.Fail("the board has no room for more countries");
    world.countries.push_back(std::move(country));
}

void AddBorders(const ScriptValue& borders, Country& country, World& world) {
    for (const ScriptValue& border : borders.AsTable()) {
        Country& neighbour = world.countries[World::GetIndex(ReadCountry(border, world).id)];
        // A border is entered on both sides at once, so the script may state it only once: if A
        // lists B, then B listing A fails. Comparing addresses catches a country that borders
        // itself.
        if (&neighbour == &country || std::ranges::count(country.neighbours, neighbour.id) > 0)
            border.Fail("\"" + neighbour.name + "\" is no new neighbour of \"" + country.name + "\"");
        country.neighbours.push_back(neighbour.id);
        neighbour.neighbours.push_back(country.id);
    }
}

} // namespace

void ReadMapScript(const ScriptValue::Table& statements, World& world) {
    ExpectStatements(statements, {"country"});
    for (const ScriptValue& statement : statements)
        AddCountry(statement, world);
    for (std::size_t index = 0; index < statements.size(); ++index) {
        if (const ScriptValue* borders = statements[index].FindField("borders"))
            AddBorders(*borders, world.countries[index], world);
    }
}

} // namespace standin

/*
 * Holds the checks and conversions that the script readers share. Those that take a `ScriptValue`
 * report a failure through it, so that the error carries its line.
 */
#include "standin/game/world/WorldScripts.h"

#include <algorithm>

namespace standin {

// Counts bytes, not letters: 63 pass, 64 fail. The reference leads into `value` and lasts no
// longer than its text.
const std::string& ReadName(const ScriptValue& value) {
    constexpr std::size_t k_maxNameLength = 63;
    const std::string& name = value.AsText();
    if (name.empty() || name.size() > k_maxNameLength)
        value.Fail("a name must have between 1 and " + std::to_string(k_maxNameLength) + " characters");
    return name;
}

// The reference leads into `world.countries`, so adding a country can invalidate it.
const Country& ReadCountry(const ScriptValue& value, const World& world) {
    const Country* country = world.FindCountry(value.AsText());
    if (!country)
        value.Fail("there is no country \"" + value.AsText() + "\"");
    return *country;
}

Governance ReadGovernance(const ScriptValue& value) {
    return value.AsWord<Governance>({{"good", Governance::Good},
                                     {"fair", Governance::Fair},
                                     {"poor", Governance::Poor},
                                     {"islamist", Governance::IslamistRule}});
}

// A field that is present must lie between 0 and `highest`; with a `highest` of 0 only 0 passes.
int ReadOptionalNumber(const ScriptValue& table, std::string_view name, int highest) {
    const ScriptValue* field = table.FindField(name);
    return field ? field->AsNumber(0, highest) : 0;
}

TokenId AddToken(Token token, World& world) {
    // Taken before the token is added, so the first gets `TokenId::First` and the fourth that plus
    // 3. This keeps the ids without gaps, as `World::Get` needs; any id the caller set is
    // overwritten.
    token.id = static_cast<TokenId>(ToNumber(TokenId::First) + world.tokens.size());
    world.tokens.push_back(token);
    return token.id;
}

void ExpectStatements(const ScriptValue::Table& statements, std::initializer_list<std::string_view> names) {
    if (statements.empty())
        throw ScriptError(1, "the script is empty");
    for (const ScriptValue& statement : statements) {
        if (std::ranges::find(names, statement.key) == names.end())
            statement.Fail("the statement '" + statement.key + "' does not belong in this script");
    }
}

} // namespace standin

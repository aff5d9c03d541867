#pragma once

#include "standin/game/world/ScriptValue.h"
#include "standin/game/world/World.h"

// The readers of the four scripts, in the order in which they run: each may refer to what the earlier ones added to the
// world. They throw a `ScriptError`.

namespace standin {

void ReadMapScript(const ScriptValue::Table& statements, World& world);
void ReadDatabaseScript(const ScriptValue::Table& statements, World& world);
void ReadCardScript(const ScriptValue::Table& statements, World& world);
void ReadScenarioScript(const ScriptValue::Table& statements, World& world);

/// A name that is not empty and fits the records that carry it.
const std::string& ReadName(const ScriptValue& value);
/// The country that a text names.
const Country& ReadCountry(const ScriptValue& value, const World& world);
Governance ReadGovernance(const ScriptValue& value);
/// A number field that counts as 0 when it is absent.
int ReadOptionalNumber(const ScriptValue& table, std::string_view name, int highest);

/// Adds a token to the world and gives it its id.
TokenId AddToken(Token token, World& world);

/// Rejects a script that has no statements, or any of another name.
void ExpectStatements(const ScriptValue::Table& statements, std::initializer_list<std::string_view> names);

} // namespace standin

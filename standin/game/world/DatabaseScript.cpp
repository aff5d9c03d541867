/*
 * Takes the names of the sides, the homeland and the stock of ordinary tokens from a script into
 * the world. Each statement goes to ReadNames or AddTokens by its key, and the two kinds may come
 * in any order. The countries must have been read before, because the homeland is one of them.
 */
#include "standin/game/world/WorldScripts.h"

#include <algorithm>

namespace standin {
namespace {

/// The three sections of a unit track hold five tokens each, and the client's lists of tokens are hardly longer.
constexpr int k_maxTokensOfAKind = 15;

void ReadNames(const ScriptValue& statement, World& world) {
    statement.AllowFields({"jihadist", "us", "troop_track", "homeland"});
    world.sideNames = {ReadName(statement.GetField("jihadist")), ReadName(statement.GetField("us"))};
    world.troopTrackName = ReadName(statement.GetField("troop_track"));
    world.homeland = ReadCountry(statement.GetField("homeland"), world).id;
}

Token ReadToken(const ScriptValue& statement) {
    // The word picks a whole token as a template. Cadre and relief name no start and so keep the
    // default of Token.
    Token token = statement.GetField("kind").AsWord<Token>({
        {"cell", {.type = TokenType::Cell, .owner = Side::JIHADIST, .start = TokenPlace::CellTrack}},
        {"troop", {.type = TokenType::Troop, .owner = Side::US, .start = TokenPlace::TroopTrack}},
        {"plot", {.type = TokenType::Plot, .owner = Side::JIHADIST, .start = TokenPlace::PlotBox}},
        {"cadre", {.type = TokenType::Cadre, .owner = Side::JIHADIST}},
        {"relief", {.type = k_reliefMarker, .owner = Side::US}},
    });
    // Only plots have a value and a choice of box, so for other kinds these fields are not
    // allowed.
    if (token.type != TokenType::Plot) {
        statement.AllowFields({"kind", "count"});
        return token;
    }
    statement.AllowFields({"kind", "count", "value", "box"});
    token.value = statement.GetField("value").AsNumber(1, k_wmdPlotValue);
    // Without 'box' a plot keeps the start of its template, the plot box.
    if (const ScriptValue* box = statement.FindField("box"))
        token.start =
            box->AsWord<TokenPlace>({{"arsenal", TokenPlace::Arsenal}, {"black market", TokenPlace::BlackMarket}});
    return token;
}

void AddTokens(const ScriptValue& statement, World& world) {
    const Token token = ReadToken(statement);
    // Tokens of this type from earlier statements count too: after 10 cells a further statement
    // may add at most 5. Plots share one limit whatever their value.
    const int room = k_maxTokensOfAKind - static_cast<int>(std::ranges::count(world.tokens, token.type, &Token::type));
    for (int count = statement.GetField("count").AsNumber(0, room); count > 0; --count)
        AddToken(token, world);
}

} // namespace

void ReadDatabaseScript(const ScriptValue::Table& statements, World& world) {
    ExpectStatements(statements, {"names", "tokens"});
    for (const ScriptValue& statement : statements) {
        if (statement.key == "names")
            ReadNames(statement, world);
        else
            AddTokens(statement, world);
    }
    // ReadNames sets the homeland, so None here shows that it has not run.
    if (world.homeland == CountryId::None)
        statements.back().Fail("the statement 'names' is missing");
}

} // namespace standin

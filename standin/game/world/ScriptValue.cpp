/*
 * Parses script text into a tree of `ScriptValue` and checks the values as readers take them out.
 * The parser descends recursively from statements to table bodies to entries, and each step
 * consumes the front of `m_rest`. Every value keeps its line, so a reader that rejects it long
 * after parsing can still say where it stands.
 */
#include "standin/game/world/ScriptValue.h"

#include <algorithm>
#include <charconv>

namespace standin {
namespace {

// Digits and capitals end a name: `cells2 = 1` yields the key `cells` and then fails, because `2`
// stands where `=` is expected.
bool IsNameCharacter(char character) {
    return (character >= 'a' && character <= 'z') || character == '_';
}

/// Walks over the text of one script.
class Parser {
public:
    explicit Parser(std::string_view text) : m_rest(text) {}

    ScriptValue::Table ReadStatements() {
        ScriptValue::Table statements;
        // Blanks are skipped after each statement too, so trailing blanks or comments end the loop
        // instead of passing for a nameless statement.
        for (SkipBlanks(); !m_rest.empty(); SkipBlanks()) {
            // Kept before the table is read, since `m_line` moves on with every line of it.
            const int line = m_line;
            const std::string name = ReadName();
            if (name.empty())
                Fail("expected the name of a statement");
            Expect('{');
            statements.push_back({name, line, ReadTableBody(1)});
        }
        return statements;
    }

private:
    // Bounds the recursion. A statement's own table has depth 1, so the eighth level still parses
    // and a ninth fails.
    static constexpr int k_maxDepth = 8;

    // Starts behind the opening brace and consumes the closing one. A comma may precede the brace,
    // so `{1, 2,}` has two entries, while `{1 2}` fails at the `2`.
    ScriptValue::Table ReadTableBody(int depth) {
        if (depth > k_maxDepth)
            Fail("tables are nested too deeply");
        ScriptValue::Table entries;
        // Even when it finds no brace, `Accept` has skipped the blanks, which `ReadEntry` needs
        // because `ReadName` skips none.
        while (!Accept('}')) {
            entries.push_back(ReadEntry(depth));
            if (!Accept(',')) {
                Expect('}');
                break;
            }
        }
        return entries;
    }

    // A leading word is taken for the key, so a flag can only follow `key =`; in a plain list
    // `{true}` fails for want of the `=`.
    ScriptValue ReadEntry(int depth) {
        ScriptValue entry{.key = ReadName(), .line = m_line};
        if (!entry.key.empty())
            Expect('=');
        if (Accept('{'))
            entry.content = ReadTableBody(depth + 1);
        else if (Accept('"'))
            entry.content = ReadTextBody();
        else if (!m_rest.empty() && IsNameCharacter(m_rest.front()))
            entry.content = ReadFlag();
        else
            entry.content = ReadNumber();
        return entry;
    }

    std::string ReadName() {
        const auto end = std::ranges::find_if_not(m_rest, IsNameCharacter);
        return std::string(Take(static_cast<std::size_t>(end - m_rest.begin())));
    }

    // Stops at a quote or a line end, whichever comes first, so a text cannot span lines and has
    // no escapes. For `ab"` the length is 2: three characters are taken and the quote is cut off.
    std::string ReadTextBody() {
        const std::size_t length = m_rest.find_first_of("\"\n");
        if (length == std::string_view::npos || m_rest[length] != '"')
            Fail("a text has no closing quote");
        return std::string(Take(length + 1).substr(0, length));
    }

    bool ReadFlag() {
        const std::string word = ReadName();
        if (word != "true" && word != "false")
            Fail("expected a value, not '" + word + "'");
        return word == "true";
    }

    int ReadNumber() {
        int number = 0;
        // Takes a minus sign but no plus. A number too large for an `int` fails like a missing
        // one. `12x` gives 12, and the `x` then fails in the caller.
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        if (error != std::errc())
            Fail("expected a value");
        Take(static_cast<std::size_t>(end - m_rest.data()));
        return number;
    }

    bool Accept(char symbol) {
        SkipBlanks();
        if (!m_rest.starts_with(symbol))
            return false;
        Take(1);
        return true;
    }

    void Expect(char symbol) {
        if (!Accept(symbol))
            Fail(std::string("expected '") + symbol + "'");
    }

    void SkipBlanks() {
        constexpr std::string_view k_blanks = " \t\r\n";
        while (!m_rest.empty()) {
            // Leaves the line end in place, so that the next turn counts it. In a last line
            // without one, `find` gives `npos` and the minimum is the rest of the text.
            if (m_rest.starts_with("--"))
                Take(std::min(m_rest.find('\n'), m_rest.size()));
            else if (k_blanks.find(m_rest.front()) == std::string_view::npos)
                return;
            else if (Take(1) == "\n")
                ++m_line;
        }
    }

    // The length must not exceed what is left: `substr` would shorten it, but `remove_prefix` does
    // not.
    std::string_view Take(std::size_t length) {
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return taken;
    }

    [[noreturn]] void Fail(const std::string& problem) const { throw ScriptError(m_line, problem); }

    std::string_view m_rest;
    int m_line = 1;
};

template <class T>
const T& GetContent(const ScriptValue& value, const char* kind) {
    const T* content = std::get_if<T>(&value.content);
    if (!content)
        value.Fail((value.key.empty() ? "an entry" : "'" + value.key + "'") + " must be " + kind);
    return *content;
}

} // namespace

// Both bounds are allowed values.
int ScriptValue::AsNumber(int lowest, int highest) const {
    const int number = GetContent<int>(*this, "a number");
    if (number < lowest || number > highest)
        Fail("'" + key + "' must lie between " + std::to_string(lowest) + " and " + std::to_string(highest));
    return number;
}

bool ScriptValue::AsFlag() const {
    return GetContent<bool>(*this, "true or false");
}

const std::string& ScriptValue::AsText() const {
    return GetContent<std::string>(*this, "a text");
}

const ScriptValue::Table& ScriptValue::AsTable() const {
    return GetContent<Table>(*this, "a table");
}

// Gives null only for an absent field; a value that is no table throws. If a key is repeated, the
// first one counts. The pointer leads into this value's own table and lasts only as long as that
// stays unchanged.
const ScriptValue* ScriptValue::FindField(std::string_view name) const {
    const auto field = std::ranges::find(AsTable(), name, &ScriptValue::key);
    return field == AsTable().end() ? nullptr : &*field;
}

const ScriptValue& ScriptValue::GetField(std::string_view name) const {
    const ScriptValue* field = FindField(name);
    if (!field)
        Fail("the field '" + std::string(name) + "' is missing");
    return *field;
}

// An entry without a key is rejected too, as its empty key is not among the names.
void ScriptValue::AllowFields(std::initializer_list<std::string_view> names) const {
    for (const ScriptValue& field : AsTable()) {
        if (std::ranges::find(names, field.key) == names.end())
            field.Fail("the field '" + field.key + "' is unknown");
    }
}

ScriptValue::Table ParseScript(std::string_view text) {
    return Parser(text).ReadStatements();
}

} // namespace standin

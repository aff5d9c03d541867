#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace standin {

/// What is wrong with a script, and in which of its lines.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& problem)
        : std::runtime_error("line " + std::to_string(line) + ": " + problem) {}
};

/// A value in a script: a number, a text, a flag or a table of further values. A value that is not what its reader
/// asks for throws a `ScriptError`.
struct ScriptValue {
    using Table = std::vector<ScriptValue>;

    std::string key; ///< Empty for an entry of a plain list.
    int line = 0;
    std::variant<int, bool, std::string, Table> content;

    int AsNumber(int lowest, int highest) const;
    bool AsFlag() const;
    const std::string& AsText() const;
    const Table& AsTable() const;

    /// The meaning of a text that must be one of a few words.
    template <class T>
    T AsWord(std::initializer_list<std::pair<std::string_view, T>> meanings) const {
        for (const auto& [word, meaning] : meanings) {
            if (word == AsText())
                return meaning;
        }
        Fail("\"" + AsText() + "\" is no value for '" + key + "'");
    }

    const ScriptValue* FindField(std::string_view name) const;
    const ScriptValue& GetField(std::string_view name) const;
    /// Rejects a table with any other field, so that a misspelt one does not pass for an absent one.
    void AllowFields(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void Fail(const std::string& problem) const { throw ScriptError(line, problem); }
};

/// Reads a script, which is a row of `name { ... }` statements. Each gives a table whose key is the name.
ScriptValue::Table ParseScript(std::string_view text);

} // namespace standin

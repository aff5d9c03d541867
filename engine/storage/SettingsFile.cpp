/*
 * Converts settings to and from text, one line each: a type word, a space, the key, an equals sign
 * and the value. Escape and TakeField undo each other, so a key or a text may hold line breaks
 * without ending its line. ParseSettings cuts the text into lines and ParseLine splits them, with
 * the type word choosing how the value is read. One bad line fails the whole text.
 */
#include "engine/storage/SettingsFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {
namespace {

enum class Field { Key, Value };

// Only a key needs its equals sign escaped, as the first bare one ends it: a=b becomes a\=b as a
// key and stays a=b as a value.
std::string Escape(std::string_view text, Field field) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\n' || c == '\r' || c == '\\' || (c == '=' && field == Field::Key))
            escaped += '\\';
        escaped += c == '\n' ? 'n' : c == '\r' ? 'r' : c;
    }
    return escaped;
}

// Takes a key with its equals sign, or a value up to the end of the line, off the front of `line`.
std::optional<std::string> TakeField(std::string_view& line, Field field) {
    std::string text;
    bool bEscaped = false;
    while (!line.empty()) {
        const char c = line.front();
        line.remove_prefix(1);
        if (std::exchange(bEscaped, false)) {
            if (c != 'n' && c != 'r' && c != '\\' && c != '=')
                return std::nullopt;
            text += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else if (c == '\\') {
            bEscaped = true;
        } else if (c == '=' && field == Field::Key) {
            return text;
        } else {
            text += c;
        }
    }
    // The end of the input is where a value stops, but a key must meet its equals sign first, and
    // a backslash must have a character after it.
    return bEscaped || field == Field::Key ? std::nullopt : std::optional(text);
}

template <class Number>
std::optional<SettingValue> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: 12x, an empty text and a number out of range are refused.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<SettingValue> ParseValue(std::string_view type, std::string_view text) {
    if (type == "int")
        return ParseNumber<std::int32_t>(text);
    if (type == "float")
        return ParseNumber<float>(text);
    if (type == "string")
        return TakeField(text, Field::Value);
    return std::nullopt;
}

bool ParseLine(std::string_view line, SettingValues& values) {
    // Only the first space separates, so "int a b=5" sets the key "a b".
    const std::size_t space = line.find(' ');
    if (space == line.npos)
        return false;
    std::string_view rest = line.substr(space + 1);
    // Taking the key leaves just the value in rest, so this must come before ParseValue.
    const std::optional<std::string> key = TakeField(rest, Field::Key);
    std::optional<SettingValue> value = ParseValue(line.substr(0, space), rest);
    if (!key || !value)
        return false;
    // When a key is repeated, the last line wins.
    values[*key] = std::move(*value);
    return true;
}

} // namespace

std::string FormatSettings(const SettingValues& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        const std::string name = Escape(key, Field::Key);
        if (const auto* integer = std::get_if<std::int32_t>(&value))
            text += fmt::format("int {}={}\n", name, *integer);
        else if (const auto* number = std::get_if<float>(&value))
            text += fmt::format("float {}={}\n", name, *number);
        else
            text += fmt::format("string {}={}\n", name, Escape(std::get<std::string>(value), Field::Value));
    }
    return text;
}

Result<SettingValues> ParseSettings(std::string_view text) {
    SettingValues values;
    for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its newline: for "int a=1" the smaller of 8 and 7 keeps the cut
        // within the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // Escape turns a carriage return into a backslash and an r, so in text from FormatSettings
        // a bare one can only come from converted line ends.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty() && !ParseLine(line, values))
            return Error{fmt::format("Line {} is not a setting", lineNumber)};
    }
    return values;
}

} // namespace engine

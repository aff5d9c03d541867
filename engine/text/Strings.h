#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Replaces from left to right and never looks into a replacement. An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Empty pieces are kept, so there is always one piece more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Whether the text is empty or holds only white space.
bool IsBlank(std::string_view text);

/// Compares UTF-8 texts character by character, the same way whatever the user's locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Empty unless the whole text is one number that fits T. A minus is the only sign allowed.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text, int base = 10) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace engine

#pragma once

namespace engine {

/// Ideographs, kana, and the full-width forms and punctuation that go with them.
constexpr bool IsChineseOrJapanese(char32_t c) {
    return c >= U'\u2E80' && (c <= U'\u9FFF' || (c >= U'\uF900' && c <= U'\uFAFF') ||
                              (c >= U'\uFF00' && c <= U'\uFFEF') || (c >= U'\U00020000' && c <= U'\U0003FFFF'));
}

constexpr bool IsControl(char32_t c) {
    return c < U' ' || (c >= U'\x7F' && c <= U'\x9F');
}

/// Characters that only steer layout, such as the word joiner, and take no room on a line.
constexpr bool IsZeroWidth(char32_t c) {
    return (c >= U'\u200B' && c <= U'\u200F') || (c >= U'\u2060' && c <= U'\u2064') || c == U'\uFEFF';
}

/// Tabs, line breaks and the spaces of every width.
constexpr bool IsWhiteSpace(char32_t c) {
    if (c <= U' ')
        return c == U' ' || (c >= U'\t' && c <= U'\r');
    return c == U'\u00A0' || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u202F' || c == U'\u3000';
}

/// Whether a line may end between two neighbouring characters.
///
/// It may after spaces, after a hyphen within a word, and on either side of a Chinese or Japanese character, as long as
/// no closing punctuation comes to start a line and no opening bracket to end one.
bool CanBreakBetween(char32_t left, char32_t right);

/// The small letter of a capital of the Latin, Greek or Cyrillic alphabet. Any other character stays as it is.
char32_t FoldCase(char32_t c);

} // namespace engine

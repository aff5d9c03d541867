#pragma once

namespace engine {

/// Ideographs, kana, and the full-width forms and punctuation that go with them.
constexpr bool IsChineseOrJapanese(char32_t c) {
    return c >= U'\u2E80' && (c <= U'\u9FFF' || (c >= U'\uF900' && c <= U'\uFAFF') ||
                              (c >= U'\uFF00' && c <= U'\uFFEF') || (c >= U'\U00020000' && c <= U'\U0003FFFF'));
}

} // namespace engine

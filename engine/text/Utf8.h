#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Stands for each byte that is no part of a well-formed character.
inline constexpr char32_t k_replacementCharacter = U'\uFFFD';

/// Reads the code point at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t ReadCodePoint(std::string_view text, std::size_t& offset);
/// A value that is no character is written as the replacement character.
void AppendCodePoint(std::string& text, char32_t codePoint);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

std::size_t CountCodePoints(std::string_view text);
/// The start of the text, up to `count` code points long.
std::string_view TakeCodePoints(std::string_view text, std::size_t count);

} // namespace engine

#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace kestrovan {

/// A record's inline array of N characters, which holds NUL-terminated UTF-8 text.
template <std::size_t N>
struct FixedText {
    FixedText() = default;
    constexpr FixedText(const char* text) : FixedText(std::string_view(text)) {}

    /// Keeps at most N - 1 bytes of the text and never half a character.
    constexpr explicit FixedText(std::string_view text) : characters{} {
        std::size_t length = std::min(text.size(), N - 1);
        while (length > 0 && length < text.size() && IsContinuationByte(text[length]))
            --length;
        std::copy_n(text.data(), length, characters);
    }

    /// The text up to its first NUL, or the whole array if the writer left no NUL in it.
    constexpr std::string_view GetText() const {
        const std::string_view all(characters, N);
        return all.substr(0, all.find('\0'));
    }

    constexpr void SetText(std::string_view text) { *this = FixedText(text); }
    constexpr bool operator==(const FixedText& other) const { return GetText() == other.GetText(); }

    char characters[N];

private:
    static constexpr bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
};

/// The field in which every record carries the name of a player or a user.
using DisplayName = FixedText<32>;

} // namespace kestrovan

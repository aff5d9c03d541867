/*
 * Converts between UTF-8 and code points. The reading functions all step through ReadCodePoint, so
 * they agree on where a character ends and count malformed bytes alike. Encoding goes through
 * AppendCodePoint, which uses the same tables by sequence length.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine {

namespace {

constexpr std::size_t k_longestSequence = 4;
/// By the length of a sequence, the smallest code point that needs that many bytes.
constexpr std::array<char32_t, k_longestSequence + 1> k_smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
/// By the length of a sequence, the high bits of its first byte.
constexpr std::array<char32_t, k_longestSequence + 1> k_leadMark{0, 0, 0xC0, 0xE0, 0xF0};
constexpr char32_t k_continuationMark = 0x80;
constexpr char32_t k_continuationPayload = 0x3F;
constexpr std::size_t k_continuationBits = 6;

constexpr char32_t k_firstSurrogate = 0xD800;
constexpr char32_t k_lastSurrogate = 0xDFFF;
constexpr char32_t k_lastCodePoint = 0x10FFFF;

bool IsCharacter(char32_t value) {
    return value < k_firstSurrogate || (value > k_lastSurrogate && value <= k_lastCodePoint);
}

} // namespace

char32_t ReadCodePoint(std::string_view text, std::size_t& offset) {
    // The offset moves by one byte at once and by the rest only on success. Malformed input thus
    // uses up a single byte per replacement character, and callers' loops are sure to end.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    // One leading 1 bit marks a continuation byte, which cannot start a character. The last test
    // keeps the loop below from running into the end of the text.
    if (length == 1 || length > k_longestSequence || length - 1 > text.size() - offset)
        return k_replacementCharacter;

    // For the bytes E2 82 AC, the lead leaves 2, the next byte makes it 0x82 and the last 0x20AC.
    char32_t value = lead & ~k_leadMark[length];
    for (const char byte : text.substr(offset, length - 1)) {
        const char32_t bits = static_cast<unsigned char>(byte);
        if ((bits & ~k_continuationPayload) != k_continuationMark)
            return k_replacementCharacter;
        value = value << k_continuationBits | (bits & k_continuationPayload);
    }
    // Refuses values written with more bytes than they need, such as C0 80 for 0, as well as
    // surrogates and values past the last code point.
    if (value < k_smallestOfLength[length] || !IsCharacter(value))
        return k_replacementCharacter;
    offset += length - 1;
    return value;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (!IsCharacter(codePoint))
        codePoint = k_replacementCharacter;
    std::size_t length = k_longestSequence;
    // Stops at length 1 at the latest, since the smallest value there is 0.
    while (codePoint < k_smallestOfLength[length])
        --length;

    // The lead takes the highest bits and each further byte the next six: 0x20AC has length 3, so
    // the shifts are 12, 6 and 0.
    std::size_t shift = (length - 1) * k_continuationBits;
    text += static_cast<char>(k_leadMark[length] | codePoint >> shift);
    while (shift > 0) {
        shift -= k_continuationBits;
        text += static_cast<char>(k_continuationMark | (codePoint >> shift & k_continuationPayload));
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();)
        codePoints += ReadCodePoint(text, offset);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints)
        AppendCodePoint(text, codePoint);
    return text;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        ReadCodePoint(text, offset);
    return count;
}

std::string_view TakeCodePoints(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count)
        ReadCodePoint(text, offset);
    return text.substr(0, offset);
}

} // namespace engine

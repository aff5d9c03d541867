/*
 * Turns hexadecimal digits and short texts into raw bytes and edits such streams.
 */
#include "tests/support/HandWrittenBytes.h"

#include "engine/core/Check.h"

namespace test {

std::string Hex(std::string_view digits) {
    std::string bytes;
    // Spaces are skipped between pairs, not inside one: "0C 0200" gives the three bytes 0C, 02 and
    // 00.
    for (std::size_t at = 0; (at = digits.find_first_not_of(' ', at)) != std::string_view::npos; at += 2)
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
    return bytes;
}

std::string Prefixed(std::string_view text) {
    // The length takes one byte: "abc" becomes 03 and the three letters.
    return static_cast<char>(text.size()) + std::string(text);
}

std::string Replace(std::string stream, std::string_view from, std::string_view to) {
    const std::size_t at = stream.find(from);
    engine::Check(at != std::string::npos, "The bytes to replace must be in the stream.");
    return stream.replace(at, from.size(), to);
}

} // namespace test

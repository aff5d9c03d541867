#pragma once

#include <string>
#include <string_view>

// Builds byte streams by hand, as strings that can be joined and edited, without any of the code under test.

namespace test {

/// The bytes of pairs of hexadecimal digits, such as "0C 02000000".
std::string Hex(std::string_view digits);

/// A text of fewer than 128 bytes after its length.
std::string Prefixed(std::string_view text);

/// The stream with the first occurrence of `from`, which must be in it, replaced.
std::string Replace(std::string stream, std::string_view from, std::string_view to);

} // namespace test

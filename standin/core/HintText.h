/*
 * Turns a selection hint into upper-case hexadecimal text behind a lower-case prefix, without
 * leading zeros.
 */
#pragma once

#include "library/records/SelectionHint.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <type_traits>

namespace standin {

/// A hint as the scripts write it, such as "0xA044".
inline std::string DescribeHint(kestrovan::SelectionHint hint) {
    // Eight characters hold values up to 0xFFFFFFFF; there is no terminator, so the end pointer
    // bounds the text.
    char digits[8] = {};
    const auto value = static_cast<std::underlying_type_t<kestrovan::SelectionHint>>(hint);
    char* const end = std::to_chars(std::begin(digits), std::end(digits), value, 16).ptr;
    std::transform(digits, end, digits, [](char digit) { return static_cast<char>(std::toupper(digit)); });
    return "0x" + std::string(digits, end);
}

} // namespace standin

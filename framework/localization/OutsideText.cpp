/*
 * Rich-text tags are escaped first; one pass over the result then replaces or pads the four
 * characters that the key markup reads.
 */
#include "framework/localization/OutsideText.h"

#include "engine/text/RichText.h"

namespace kestrovan {
namespace {

constexpr std::string_view k_wordJoiner = "\u2060";
constexpr std::string_view k_ratio = "\u2236";
constexpr std::string_view k_rightCurlyOrnament = "\u2775";

} // namespace

std::string EscapeOutsideText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Single bytes can be tested because in UTF-8 no part of a multi-byte character equals an
    // ASCII character.
    for (const char byte : engine::EscapeRichText(text)) {
        if (byte == ':') {
            escaped += k_ratio;
        } else if (byte == '}') {
            escaped += k_rightCurlyOrnament;
        } else {
            escaped += byte;
            if (byte == '$' || byte == '%')
                escaped += k_wordJoiner;
        }
    }
    return escaped;
}

} // namespace kestrovan

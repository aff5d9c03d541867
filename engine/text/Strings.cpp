/*
 * Searches, splits and compares UTF-8 text passed as string views. ReplaceAll and Split cut the
 * part they have handled off the front of their view, while the two tests below them work on
 * decoded code points.
 */
#include "engine/text/Strings.h"

#include "engine/text/CharacterClasses.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would match at 0 again and again without shortening the view, so the loop
    // would not end.
    if (from.empty())
        return std::string(text);
    std::string replaced;
    replaced.reserve(text.size());
    for (std::size_t match; (match = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, match)).append(to);
        // Skipping the whole match keeps matches from overlapping: replacing aa by b in aaa gives
        // ba.
        text.remove_prefix(match + from.size());
    }
    replaced.append(text);
    return replaced;
}

// The pieces point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

bool IsBlank(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (!IsWhiteSpace(ReadCodePoint(text, offset)))
            return false;
    }
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(DecodeUtf8(a), DecodeUtf8(b), {}, FoldCase, FoldCase);
}

} // namespace engine

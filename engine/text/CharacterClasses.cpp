/*
 * Decides from small tables where a line may be broken and which small letter belongs to a
 * capital. Neither function keeps state or depends on the locale.
 */
#include "engine/text/CharacterClasses.h"

#include <string_view>

namespace engine {

namespace {

constexpr std::u32string_view k_noBreakSpaces = U"\u00A0\u2007\u202F";
constexpr std::u32string_view k_neverStartsLine =
    U"!%),.:;?]}"
    U"»’”…‥、。々〉》」』】〕〜ぁぃぅぇぉっゃゅょゎゝゞァィゥェォッャュョヮヵヶ・ーヽヾ！％），．：；？］｝～";
constexpr std::u32string_view k_neverEndsLine = U"([{«‘“〈《「『【〔（［｛";

/// Capitals from `first` to `last`, `step` apart, whose small letters run alike from `firstSmall`.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t firstSmall;
    char32_t step = 1;
};

// The first Latin range stops at Ö and the next resumes at Ø because the multiplication sign lies
// between them.
constexpr CaseRange k_caseRanges[] = {
    {U'A', U'Z', U'a'},    {U'À', U'Ö', U'à'},    {U'Ø', U'Þ', U'ø'},    {U'Ā', U'Į', U'ā', 2}, {U'Ĳ', U'Ķ', U'ĳ', 2},
    {U'Ĺ', U'Ň', U'ĺ', 2}, {U'Ŋ', U'Ŷ', U'ŋ', 2}, {U'Ÿ', U'Ÿ', U'ÿ'},    {U'Ź', U'Ž', U'ź', 2}, {U'Α', U'Ϋ', U'α'},
    {U'Ѐ', U'Џ', U'ѐ'},    {U'А', U'Я', U'а'},    {U'Ａ', U'Ｚ', U'ａ'},
};

bool IsAmong(std::u32string_view characters, char32_t c) {
    return characters.find(c) != std::u32string_view::npos;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

} // namespace

bool CanBreakBetween(char32_t left, char32_t right) {
    // White space stays on the line before it, so a run of spaces can be broken only after its
    // last one.
    if (IsWhiteSpace(right))
        return false;
    if (IsWhiteSpace(left))
        return !IsAmong(k_noBreakSpaces, left);
    // Before a digit a hyphen may be a minus sign, which must stay with its number.
    const bool bAfterHyphen = left == U'-' && !IsDigit(right);
    return (bAfterHyphen || IsChineseOrJapanese(left) || IsChineseOrJapanese(right)) &&
           !IsAmong(k_neverStartsLine, right) && !IsAmong(k_neverEndsLine, left);
}

char32_t FoldCase(char32_t c) {
    for (const CaseRange& range : k_caseRanges) {
        // With a step of 2 the remainder tells capitals from the small letters between them: Ă is
        // 2 past Ā and gives ă, while ā is 1 past it and stays as it is.
        if (c >= range.first && c <= range.last && (c - range.first) % range.step == 0)
            return range.firstSmall + (c - range.first);
    }
    return c;
}

} // namespace engine

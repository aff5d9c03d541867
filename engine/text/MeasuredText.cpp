/*
 * Measures a styled text once and can then break it for any width without asking the font again.
 * The constructor lays all characters on one endless line and records where each starts.
 * `BreakLines` cuts that line at the places `FindLineEnd` gives, and `MakeLine` stacks the pieces,
 * each below the one before.
 */
#include "engine/text/MeasuredText.h"

#include "engine/text/CharacterClasses.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float k_spacesPerTab = 4;
/// A box that was sized to fit a text must not wrap it because of rounding on the way through a layout.
constexpr float k_fitTolerance = 0.05f;

float MeasureAdvance(const Font& font, const StyledCharacter& character) {
    if (character.sprite)
        return character.size;
    // Must come before the control test, which would give a tab no width.
    if (character.codePoint == U'\t')
        return font.GetAdvance(U' ', character.style) * character.size * k_spacesPerTab;
    return IsControl(character.codePoint) ? 0 : font.GetAdvance(character.codePoint, character.style) * character.size;
}

float MeasureKerning(const Font& font, const StyledCharacter& left, const StyledCharacter& right) {
    if (left.sprite || right.sprite || left.size != right.size || left.style != right.style)
        return 0;
    return font.GetKerning(left.codePoint, right.codePoint, right.style) * right.size;
}

} // namespace

MeasuredText::MeasuredText(StyledText text, const Font& font)
    : m_text(std::move(text)), m_font(&font), m_lineMetrics(font.GetLineMetrics()) {
    m_spans.reserve(m_text.characters.size());
    const StyledCharacter* previous = nullptr;
    for (const StyledCharacter& character : m_text.characters) {
        // Kerning goes into the start of the right-hand character, so it drops out of the width
        // when a line begins there.
        const float start = m_end + (previous ? MeasureKerning(font, *previous, character) : 0);
        m_spans.push_back({start, MeasureAdvance(font, character)});
        m_end = start + m_spans.back().advance;
        previous = &character;
    }
}

std::vector<TextLine> MeasuredText::BreakLines(float maxWidth) const {
    std::vector<TextLine> lines;
    const std::size_t count = m_spans.size();
    // `FindLineEnd` returns a place beyond `begin`, so the loop ends, and each line begins where
    // the last one ended.
    for (std::size_t begin = 0; begin < count; begin = lines.back().end)
        lines.push_back(MakeLine(begin, FindLineEnd(begin, maxWidth), lines.empty() ? nullptr : &lines.back()));
    // A final line break opens one more, empty line, while an empty text has no lines at all.
    if (count > 0 && GetCodePoint(count - 1) == U'\n')
        lines.push_back(MakeLine(count, count, &lines.back()));
    return lines;
}

Vector2 MeasuredText::GetSize(float maxWidth) const {
    Vector2 size;
    for (const TextLine& line : BreakLines(maxWidth))
        size = {std::max(size.x, line.width), line.bottom};
    return size;
}

float MeasuredText::GetWidth(std::size_t first, std::size_t last) const {
    return m_spans[last].start - m_spans[first].start + m_spans[last].advance;
}

std::size_t MeasuredText::FindLineEnd(std::size_t begin, float maxWidth) const {
    for (std::size_t i = begin; i < m_spans.size(); ++i) {
        if (GetCodePoint(i) == U'\n')
            return i + 1;
        // A line always takes its first character, and white space may hang over the edge.
        if (i == begin || GetWidth(begin, i) <= maxWidth + k_fitTolerance || IsWhiteSpace(GetCodePoint(i)))
            continue;
        // Looks back for the nearest place to break. Take `ab cd` at size 1 with half an em for
        // each character and a width of 1.5: `c` would end at 2, so the line ends after the space,
        // at place 3.
        for (std::size_t end = i; end > begin; --end) {
            if (CanBreakBetween(GetCodePoint(end - 1), GetCodePoint(end)))
                return end;
        }
        // A word wider than the line is cut before the character that overflows.
        return i;
    }
    return m_spans.size();
}

TextLine MeasuredText::MakeLine(std::size_t begin, std::size_t end, const TextLine* previous) const {
    // The empty line after a final line break is as high as that break.
    float size = m_text.characters[end - 1].size;
    for (std::size_t i = begin; i < end; ++i)
        size = std::max(size, m_text.characters[i].size);

    std::size_t visibleEnd = end;
    // Trailing white space does not count towards the width, so spaces that hang over the edge do
    // not widen the text.
    while (visibleEnd > begin && IsWhiteSpace(GetCodePoint(visibleEnd - 1)))
        --visibleEnd;

    TextLine line{.begin = begin, .end = end, .width = visibleEnd > begin ? GetWidth(begin, visibleEnd - 1) : 0};
    // Places grow downwards from 0. With an ascent of 0.75, a descent of 0.25 and size 20, the
    // first baseline is at 15 and the bottom at 20.
    line.top = previous ? previous->bottom + m_lineMetrics.lineGap * size : 0;
    line.baseline = line.top + m_lineMetrics.ascent * size;
    line.bottom = line.baseline + m_lineMetrics.descent * size;
    return line;
}

} // namespace engine

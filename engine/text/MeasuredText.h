#pragma once

#include "engine/math/Vector2.h"
#include "engine/text/StyledText.h"

#include <limits>

namespace engine {

/// The characters from `begin` up to but not including `end`, which share a baseline.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without the white space at the end of the line.
    float width = 0;
    /// How far the line's top, baseline and bottom lie below the top of the text.
    float top = 0;
    float baseline = 0;
    float bottom = 0;
};

/// A styled text measured in one font, which can then be broken into lines of any width without asking the font again.
class MeasuredText {
public:
    static constexpr float k_unlimitedWidth = std::numeric_limits<float>::infinity();

    /// The font must outlive this object.
    MeasuredText(StyledText text, const Font& font);

    const StyledText& GetText() const { return m_text; }
    const Font& GetFont() const { return *m_font; }

    /// Where a character starts if the whole text is set in one line. The index after the last gives the end.
    float GetOffset(std::size_t index) const { return index < m_spans.size() ? m_spans[index].start : m_end; }
    float GetAdvance(std::size_t index) const { return m_spans[index].advance; }

    /// An empty text has no lines. A word that is wider than a line is broken where it reaches the edge.
    std::vector<TextLine> BreakLines(float maxWidth = k_unlimitedWidth) const;
    /// The size of the box around those lines.
    Vector2 GetSize(float maxWidth = k_unlimitedWidth) const;

private:
    struct Span {
        float start = 0;
        float advance = 0;
    };

    char32_t GetCodePoint(std::size_t index) const { return m_text.characters[index].codePoint; }
    /// From the start of the character `first` to the end of the character `last`.
    float GetWidth(std::size_t first, std::size_t last) const;
    std::size_t FindLineEnd(std::size_t begin, float maxWidth) const;
    TextLine MakeLine(std::size_t begin, std::size_t end, const TextLine* previous) const;

    StyledText m_text;
    const Font* m_font;
    LineMetrics m_lineMetrics;
    std::vector<Span> m_spans;
    float m_end = 0;
};

} // namespace engine

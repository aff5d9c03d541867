#pragma once

namespace engine {

/// The variants of a font that markup can choose.
struct FontStyle {
    bool bBold = false;
    bool bItalic = false;

    constexpr bool operator==(const FontStyle&) const = default;
};

/// The vertical measures of a line of text. All three are positive.
struct LineMetrics {
    /// From the baseline up to the top of the line.
    float ascent = 0;
    /// From the baseline down to the bottom of the line.
    float descent = 0;
    /// From the bottom of the line to the top of the next.
    float lineGap = 0;
};

/// A typeface as text layout sees it. Whoever implements it also knows how to draw it.
///
/// Every measure is for a font size of 1 and scales with the size, so a text wraps the same way at every zoom. Layout
/// asks for each glyph of a text, so an implementation should answer from a cache.
class Font {
public:
    virtual ~Font() = default;

    virtual LineMetrics GetLineMetrics() const = 0;
    /// For a code point that the font lacks, this is the advance of whatever is drawn in its place.
    virtual float GetAdvance(char32_t codePoint, FontStyle style) const = 0;
    /// What is added to the advance of `left` when `right` follows it.
    virtual float GetKerning(char32_t left, char32_t right, FontStyle style) const = 0;
};

} // namespace engine

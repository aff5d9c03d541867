/*
 * Places measured text in a box whose y axis points up. The constructor breaks the text into
 * lines, aligns each line by its own width and sends its characters through PlaceLine, which fills
 * the glyph run, the sprites and the link areas. FindLink later searches those areas. The links
 * are copied, so a link it returns lives as long as the layout, but the font is held by pointer.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/CharacterClasses.h"

#include <algorithm>

namespace engine {

namespace {

/// The share of the free space that lies before the text: none, half or all for the three values of an alignment.
template <class Alignment>
float GetLeadingShare(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(const MeasuredText& text, Rect box, TextAlignment alignment, TextWrapping wrapping)
    : m_run{.font = &text.GetFont()}, m_links(text.GetText().links) {
    const std::vector<TextLine> lines =
        text.BreakLines(wrapping == TextWrapping::Wrap ? box.width : MeasuredText::k_unlimitedWidth);
    const float height = lines.empty() ? 0 : lines.back().bottom;
    // With a box 100 high and text 40 high, middle alignment puts the top 30 below the box's upper
    // edge. Text that is too high makes the free space negative and so reaches out of the box.
    const float top = box.Max().y - (box.height - height) * GetLeadingShare(alignment.vertical);
    const auto getLeft = [&](float width) {
        return box.x + (box.width - width) * GetLeadingShare(alignment.horizontal);
    };

    m_run.glyphs.reserve(text.GetText().characters.size());
    float width = 0;
    for (const TextLine& line : lines) {
        PlaceLine(text, line, {getLeft(line.width), top});
        width = std::max(width, line.width);
    }
    m_run.bounds = {getLeft(width), top - height, width, height};
}

const TextLink* TextLayout::FindLink(Vector2 point) const {
    const auto area = std::ranges::find_if(m_linkAreas, [point](const LinkArea& a) { return a.rect.Contains(point); });
    return area == m_linkAreas.end() ? nullptr : &m_links[area->link];
}

void TextLayout::PlaceLine(const MeasuredText& text, const TextLine& line, Vector2 origin) {
    // Starts empty on each line, so a link that wraps gets a separate area on every line it
    // touches.
    std::optional<std::uint32_t> previousLink;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const StyledCharacter& character = text.GetText().characters[i];
        const float x = origin.x + (text.GetOffset(i) - text.GetOffset(line.begin));
        PlaceCharacter(text.GetText(), character, {x, origin.y - line.baseline});
        if (character.link) {
            AddLinkArea(*character.link, {x, origin.y - line.bottom, text.GetAdvance(i), line.bottom - line.top},
                        character.link == previousLink);
        }
        previousLink = character.link;
    }
}

void TextLayout::PlaceCharacter(const StyledText& text, const StyledCharacter& character, Vector2 pen) {
    if (character.sprite) {
        const LineMetrics metrics = m_run.font->GetLineMetrics();
        // The square is centred between ascent and descent: with 0.8, 0.2 and a size of 20, the
        // middle is 6 above the baseline and the square reaches from 4 below to 16 above.
        const float middle = pen.y + (metrics.ascent - metrics.descent) * character.size / 2;
        m_sprites.push_back(
            {text.sprites[*character.sprite], {pen.x, middle - character.size / 2, character.size, character.size}});
    } else if (!IsWhiteSpace(character.codePoint) && !IsControl(character.codePoint)) {
        m_run.glyphs.push_back({character.codePoint, pen, character.size, character.style, character.color});
    }
}

// The flag may be set only if the previous character of the same line added the last area, which
// is then stretched to the new right edge.
void TextLayout::AddLinkArea(std::uint32_t link, Rect rect, bool bContinuesLast) {
    if (bContinuesLast)
        m_linkAreas.back().rect = Rect::FromMinMax(m_linkAreas.back().rect.Min(), rect.Max());
    else
        m_linkAreas.push_back({link, rect});
}

} // namespace engine

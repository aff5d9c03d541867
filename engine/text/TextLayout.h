#pragma once

#include "engine/text/GlyphRun.h"
#include "engine/text/MeasuredText.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// Where a text lies in its box.
struct TextAlignment {
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;

    static constexpr TextAlignment Centered() { return {HorizontalAlignment::Center, VerticalAlignment::Middle}; }

    constexpr bool operator==(const TextAlignment&) const = default;
};

/// Whether lines end at the edge of the box, or only at line breaks.
enum class TextWrapping { Wrap, None };

/// A picture within a line of text: a square of one em.
struct InlineSprite {
    std::string name;
    Rect rect;
};

/// A text placed in a box. What does not fit reaches over the edges that the alignment leaves free.
class TextLayout {
public:
    TextLayout(const MeasuredText& text, Rect box, TextAlignment alignment, TextWrapping wrapping);

    const GlyphRun& GetGlyphs() const { return m_run; }
    const std::vector<InlineSprite>& GetSprites() const { return m_sprites; }

    /// The link whose characters cover a point of the box's space, or null.
    const TextLink* FindLink(Vector2 point) const;

private:
    /// The part of one line that one link covers.
    struct LinkArea {
        std::uint32_t link;
        Rect rect;
    };

    /// `origin` is the line's left edge at the height of the top of the text.
    void PlaceLine(const MeasuredText& text, const TextLine& line, Vector2 origin);
    void PlaceCharacter(const StyledText& text, const StyledCharacter& character, Vector2 pen);
    void AddLinkArea(std::uint32_t link, Rect rect, bool bContinuesLast);

    GlyphRun m_run;
    std::vector<InlineSprite> m_sprites;
    std::vector<TextLink> m_links;
    std::vector<LinkArea> m_linkAreas;
};

} // namespace engine

/*
 * Measures, lays out and paints a text in stages that build on each other: the measured text, its
 * sizes, and the layout in a box. A new text, font or font size drops all of them through
 * ForgetMeasures and marks the object's layout dirty. A new rectangle costs only a new layout and,
 * for wrapped text, a new height.
 */
#include "engine/ui/widgets/Label.h"

#include "engine/text/RichText.h"
#include "engine/ui/draw/DrawList.h"

namespace engine {

Label::Label(LabelKind kind, std::string text, const LabelStyle& style)
    : m_kind(kind), m_text(std::move(text)), m_fontSize(style.fontSize), m_fontStyle(style.fontStyle),
      m_alignment(style.alignment), m_wrapping(style.wrapping) {
    SetColor(style.color);
}

void Label::SetText(std::string_view text) {
    if (text == m_text)
        return;
    m_text = text;
    ForgetMeasures();
}

const Font& Label::GetFont() const {
    return m_font ? *m_font : FontLibrary::Of(GetEngine()).GetFont(m_kind);
}

void Label::SetFont(const Font* font) {
    if (std::exchange(m_font, font) != font)
        ForgetMeasures();
}

void Label::SetFontSize(float size) {
    if (std::exchange(m_fontSize, size) != size)
        ForgetMeasures();
}

const MeasuredText& Label::GetMeasuredText() {
    if (!m_measured) {
        m_measured.emplace(m_kind == LabelKind::Rich ? ParseRichText(m_text, m_fontSize, m_fontStyle)
                                                     : StyledText::FromPlainText(m_text, m_fontSize, m_fontStyle),
                           GetFont());
    }
    return *m_measured;
}

const TextLayout& Label::GetLayout() {
    const Rect& box = GetRectTransform().GetRect();
    if (!m_layout || box != m_layoutBox) {
        m_layout = std::make_shared<TextLayout>(GetMeasuredText(), box, m_alignment, m_wrapping);
        m_layoutBox = box;
    }
    return *m_layout;
}

float Label::GetPreferredSize(Axis axis) {
    // Wrapped text gets its height from the width that the rectangle has now, so the width has to
    // be arranged before the height is asked for.
    if (axis == Axis::Vertical && m_wrapping == TextWrapping::Wrap)
        return Measure(m_wrapped, GetRectTransform().GetSize().x).y;
    return Along(Measure(m_unwrapped, MeasuredText::k_unlimitedWidth), axis);
}

void Label::Paint(DrawList& list, const Matrix& transform, Color color) {
    const GlyphRun& glyphs = GetLayout().GetGlyphs();
    // The pointer is to the glyphs but shares ownership of the whole layout, which GetLayout has
    // just made sure exists.
    list.AddText(transform, {m_layout, &glyphs}, color);
}

Vector2 Label::Measure(std::optional<Extent>& cache, float maxWidth) {
    // A cache holds the result for one width. Separate caches keep the unwrapped and the wrapped
    // question from pushing each other out.
    if (!cache || cache->maxWidth != maxWidth)
        cache = {maxWidth, GetMeasuredText().GetSize(maxWidth)};
    return cache->size;
}

void Label::ForgetMeasures() {
    m_measured.reset();
    m_unwrapped.reset();
    m_wrapped.reset();
    m_layout.reset();
    MarkLayoutDirty();
}

} // namespace engine

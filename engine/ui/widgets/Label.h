#pragma once

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

/// How a label looks when it is made.
struct LabelStyle {
    static constexpr float k_defaultFontSize = 24;

    float fontSize = k_defaultFontSize;
    Color color = Color::White();
    TextAlignment alignment;
    TextWrapping wrapping = TextWrapping::Wrap;
    FontStyle fontStyle;
};

/// The base of PlainLabel and RichLabel: a text in its object's rectangle.
///
/// The text is measured and laid out when it is next needed, and both results are kept until their inputs change.
class Label : public Graphic {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);

    const Font& GetFont() const;
    /// Null means the FontLibrary's general font for this kind of label.
    void SetFont(const Font* font);
    float GetFontSize() const { return m_fontSize; }
    void SetFontSize(float size);

    const MeasuredText& GetMeasuredText();
    /// In the object's own coordinates.
    const TextLayout& GetLayout();

    /// The width of the text without wrapping, or its height at the rectangle's width.
    float GetPreferredSize(Axis axis) override;

protected:
    Label(LabelKind kind, std::string text, const LabelStyle& style);

    void Paint(DrawList& list, const Matrix& transform, Color color) override;

private:
    /// The size of the text when its lines are at most `maxWidth` wide.
    struct Extent {
        float maxWidth = 0;
        Vector2 size;
    };

    Rect GetPaintedBounds() override { return GetLayout().GetGlyphs().bounds; }

    Vector2 Measure(std::optional<Extent>& cache, float maxWidth);
    void ForgetMeasures();

    LabelKind m_kind;
    std::string m_text;
    const Font* m_font = nullptr;
    float m_fontSize;
    FontStyle m_fontStyle;
    TextAlignment m_alignment;
    TextWrapping m_wrapping;

    std::optional<MeasuredText> m_measured;
    std::optional<Extent> m_unwrapped;
    std::optional<Extent> m_wrapped;
    /// Shared with the draw list, which may still hold an older one.
    std::shared_ptr<const TextLayout> m_layout;
    Rect m_layoutBox;
};

} // namespace engine

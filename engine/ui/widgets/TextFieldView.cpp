/*
 * Builds a clipped area with three siblings in it and places them for editing or for rest.
 * Scrolling moves the label itself, while ShowMark subtracts the same m_scroll from the places of
 * the selection and the caret, so ShowEditing must scroll before it places them. FindPlace
 * measures from the label's moved rectangle and needs no scroll of its own.
 */
#include "engine/ui/widgets/TextFieldView.h"

#include "engine/text/LineEditor.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"

namespace engine {
namespace {

constexpr float k_sideMargin = 10;
constexpr float k_caretWidth = 2;
constexpr Color k_selectionColor{0.3f, 0.55f, 1, 0.5f};

} // namespace

TextFieldView::TextFieldView(SceneObject& field, LabelStyle style) {
    SceneObject& area = field.CreateChild("Text Area");
    RectTransform::Of(area).Stretch();
    RectTransform::Of(area).SetOffsets({k_sideMargin, 0}, {-k_sideMargin, 0});
    area.AddComponent<Mask>();

    style.alignment = {HorizontalAlignment::Left, VerticalAlignment::Middle};
    style.wrapping = TextWrapping::None;
    m_selection = area.CreateChild("Selection").AddComponent<Image>(k_selectionColor);
    m_label = area.CreateChild("Text").AddComponent<PlainLabel>("", style);
    m_caret = area.CreateChild("Caret").AddComponent<Image>(style.color);
    m_label->GetRectTransform().Stretch();
    ShowResting();
}

void TextFieldView::ShowEditing(const LineEditor& editor, bool bCaretLit) {
    const MeasuredText& text = m_label->GetMeasuredText();
    // The caret's width is kept free, so that it still fits behind the last character.
    const float room = std::max(m_label->GetRectTransform().GetSize().x - k_caretWidth, 0.0f);
    const float overflow = std::max(text.GetOffset(editor.GetLength()) - room, 0.0f);
    const float caret = text.GetOffset(editor.GetCaret());
    // With a room of 100 and a text 250 wide, the overflow is 150. A caret at 250 moves a scroll
    // of 0 to 150, and a caret at 40 pulls a scroll of 90 back to 40. The inner minimum closes the
    // gap on the right after text was erased.
    ScrollTo(std::clamp(std::min(m_scroll, overflow), caret - room, caret));

    const float selectionStart = text.GetOffset(editor.GetSelectionBegin());
    ShowMark(*m_selection, selectionStart, text.GetOffset(editor.GetSelectionEnd()) - selectionStart,
             editor.HasSelection());
    ShowMark(*m_caret, caret, k_caretWidth, bCaretLit);
}

void TextFieldView::ShowResting() {
    ScrollTo(0);
    m_selection->SetEnabled(false);
    m_caret->SetEnabled(false);
}

std::size_t TextFieldView::FindPlace(Vector2 screenPoint) const {
    const RectTransform& rect = m_label->GetRectTransform();
    const float x = rect.ScreenToLocal(screenPoint).value_or(Vector2{}).x - rect.GetRect().x;
    const MeasuredText& text = m_label->GetMeasuredText();
    std::size_t place = 0;
    // Passing a character's middle moves on to the next gap: with advances of 10, x = 14 gives 1
    // and x = 16 gives 2.
    while (place < text.GetText().characters.size() && x > text.GetOffset(place) + text.GetAdvance(place) / 2)
        ++place;
    return place;
}

void TextFieldView::ScrollTo(float scroll) {
    m_scroll = scroll;
    m_label->GetRectTransform().SetAnchoredPosition({-scroll, 0});
}

void TextFieldView::ShowMark(Image& mark, float left, float width, bool bShown) const {
    const LineMetrics metrics = m_label->GetFont().GetLineMetrics();
    const float height = (metrics.ascent + metrics.descent) * m_label->GetFontSize();
    mark.GetRectTransform().Place(anchor::k_left, {left - m_scroll, 0}, {width, height});
    mark.SetEnabled(bShown);
}

} // namespace engine

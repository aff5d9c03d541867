/*
 * Edits a line as code points, decoding UTF-8 on the way in and encoding it on the way out.
 * Changes work through the selection: erasing one character first selects it, and typing first
 * erases what is selected. Caret and anchor stay within the text, and the text within its limit.
 */
#include "engine/text/LineEditor.h"

#include "engine/text/CharacterClasses.h"
#include "engine/text/Utf8.h"

namespace engine {

std::string LineEditor::GetText() const {
    return EncodeUtf8(m_text);
}

void LineEditor::SetText(std::string_view text) {
    SelectAll();
    // `Type` returns early when there is nothing to insert, so without this call an empty text
    // would not clear the line.
    EraseSelection();
    Type(text);
}

void LineEditor::SetCharacterLimit(std::size_t limit) {
    m_limit = limit;
    if (m_text.size() > limit) {
        m_text.resize(limit);
        MoveTo(m_caret);
    }
}

void LineEditor::MoveTo(std::size_t place, bool bSelect) {
    m_caret = std::min(place, m_text.size());
    if (!bSelect)
        m_anchor = m_caret;
}

void LineEditor::MoveLeft(bool bSelect) {
    if (HasSelection() && !bSelect)
        MoveTo(GetSelectionBegin());
    else if (m_caret > 0)
        MoveTo(m_caret - 1, bSelect);
}

void LineEditor::MoveRight(bool bSelect) {
    MoveTo(HasSelection() && !bSelect ? GetSelectionEnd() : m_caret + 1, bSelect);
}

void LineEditor::SelectAll() {
    m_anchor = 0;
    m_caret = m_text.size();
}

void LineEditor::Type(std::string_view text) {
    std::u32string typed = DecodeUtf8(text);
    std::erase_if(typed, IsControl);
    if (typed.empty())
        return;
    EraseSelection();
    // Must follow the erasure, which makes room: with a limit of 5 and `cd` selected in `abcd`,
    // typing `wxyz` gives `abwxy`.
    typed.resize(std::min(typed.size(), m_limit - m_text.size()));
    m_text.insert(m_caret, typed);
    MoveTo(m_caret + typed.size());
}

void LineEditor::EraseBackwards() {
    if (!HasSelection())
        MoveLeft(true);
    EraseSelection();
}

void LineEditor::EraseForwards() {
    if (!HasSelection())
        MoveRight(true);
    EraseSelection();
}

void LineEditor::EraseSelection() {
    m_text.erase(GetSelectionBegin(), GetSelectionEnd() - GetSelectionBegin());
    MoveTo(GetSelectionBegin());
}

} // namespace engine

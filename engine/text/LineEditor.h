#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

/// One line of text with a caret and a selection, as a text field edits it. Places are counted in code points.
class LineEditor {
public:
    static constexpr std::size_t k_noLimit = std::u32string::npos;

    std::string GetText() const;
    std::size_t GetLength() const { return m_text.size(); }
    /// Replaces everything as if the text had been typed.
    void SetText(std::string_view text);

    std::size_t GetCharacterLimit() const { return m_limit; }
    /// A text that is longer is cut.
    void SetCharacterLimit(std::size_t limit);

    std::size_t GetCaret() const { return m_caret; }
    std::size_t GetSelectionBegin() const { return std::min(m_caret, m_anchor); }
    std::size_t GetSelectionEnd() const { return std::max(m_caret, m_anchor); }
    bool HasSelection() const { return m_caret != m_anchor; }

    // With `bSelect`, the selection stretches from where it began to the new place of the caret.
    void MoveTo(std::size_t place, bool bSelect = false);
    void MoveLeft(bool bSelect);
    void MoveRight(bool bSelect);
    void SelectAll();

    /// Replaces the selection. Control characters, line breaks among them, and what exceeds the limit are dropped.
    void Type(std::string_view text);
    // Both erase the selection if there is one, and else one character.
    void EraseBackwards();
    void EraseForwards();

private:
    void EraseSelection();

    std::u32string m_text;
    std::size_t m_limit = k_noLimit;
    std::size_t m_caret = 0;
    /// The end of the selection that does not move.
    std::size_t m_anchor = 0;
};

} // namespace engine

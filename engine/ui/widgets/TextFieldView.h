#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

#include <cstddef>

namespace engine {

class Image;
class LineEditor;
class PlainLabel;
class SceneObject;
struct LabelStyle;

/// The objects that show a text field: a masked area with the selection, the text and the caret in it.
class TextFieldView {
public:
    /// Builds them below the field's object. The text is always one line, at the left.
    TextFieldView(SceneObject& field, LabelStyle style);

    PlainLabel& GetLabel() const { return *m_label; }

    /// Scrolls the text so that the caret is in sight, and shows the selection.
    void ShowEditing(const LineEditor& editor, bool bCaretLit);
    /// Shows the start of the text, and no caret.
    void ShowResting();

    /// The gap between two characters that is nearest to a screen point.
    std::size_t FindPlace(Vector2 screenPoint) const;

private:
    void ScrollTo(float scroll);
    void ShowMark(Image& mark, float left, float width, bool bShown) const;

    Handle<PlainLabel> m_label;
    Handle<Image> m_selection;
    Handle<Image> m_caret;
    /// How much of the text is hidden on the left.
    float m_scroll = 0;
};

} // namespace engine

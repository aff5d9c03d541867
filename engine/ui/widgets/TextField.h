#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Clock.h"
#include "engine/text/LineEditor.h"
#include "engine/ui/events/Selectable.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextFieldView.h"

namespace engine {

/// A control for typing one line of text, which is edited for as long as the control has the focus.
class TextField final : public Selectable, public DragHandler {
public:
    /// Makes the object a text field. An image on the object serves as its background.
    static TextField& AddTo(SceneObject& object, const LabelStyle& style = {});

    explicit TextField(TextFieldView view) : m_view(std::move(view)) {}

    const std::string& GetText() const { return m_text; }
    /// The text is treated as typed text is: cut to the limit, and without line breaks.
    void SetText(std::string_view text, Notify notify = Notify::Yes);

    /// In code points.
    void SetCharacterLimit(std::size_t limit);
    /// A masked field shows one asterisk for each character, and its label never holds the text.
    void SetMasked(bool bMasked);

    /// For its font. The field sets the label's text.
    PlainLabel& GetLabel() const { return m_view.GetLabel(); }

    CallbackList<const std::string&>& GetValueChanged() { return m_valueChanged; }
    /// Told when Return is pressed. The field keeps the focus.
    CallbackList<>& GetSubmitted() { return m_submitted; }

    void OnPress(PointerEvent& event) override;
    void OnDragMove(PointerEvent& event) override;

private:
    void OnActivate() override;
    void LateFrameStep() override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnKey(KeyCode key) override;
    void OnText(std::string_view text) override;

    /// Follows every use of the editor.
    void FinishEdit(Notify notify = Notify::Yes);
    void ShowText() const;

    TextFieldView m_view;
    LineEditor m_editor;
    /// What the editor held at the end of the last edit.
    std::string m_text;
    bool m_bMasked = false;
    /// The caret's blinking starts over with each edit, so that it can be seen while it moves.
    Microseconds m_lastEditTime = 0;
    CallbackList<const std::string&> m_valueChanged;
    CallbackList<> m_submitted;
};

} // namespace engine

/*
 * Feeds presses, drags, keys and typed text into the line editor, then lets FinishEdit compare the
 * editor's text with m_text, refresh the label and tell the subscribers if the two differ. The
 * caret and the selection are drawn elsewhere, by LateFrameStep, from the editor's state while the
 * field has the focus. Gaining the focus turns text entry on in the input service, and losing it
 * must turn it off again.
 */
#include "engine/ui/widgets/TextField.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/PlainLabel.h"

namespace engine {
namespace {

constexpr char k_maskCharacter = '*';
constexpr Microseconds k_blinkPeriod = 1'000'000;

Input& GetInput(const Component& component) {
    return component.GetEngine().GetServices().Get<Input>();
}

} // namespace

TextField& TextField::AddTo(SceneObject& object, const LabelStyle& style) {
    RectTransform::Of(object);
    return object.AddComponent<TextField>(TextFieldView(object, style));
}

void TextField::SetText(std::string_view text, Notify notify) {
    if (text == m_text)
        return;
    m_editor.SetText(text);
    // The editor may cut the new text down to what the field already holds. FinishEdit compares
    // again, so nobody is told in that case.
    FinishEdit(notify);
}

void TextField::SetCharacterLimit(std::size_t limit) {
    m_editor.SetCharacterLimit(limit);
    // A lower limit may shorten the text, and the subscribers then hear of it.
    FinishEdit();
}

void TextField::SetMasked(bool bMasked) {
    m_bMasked = bMasked;
    ShowText();
}

void TextField::OnPress(PointerEvent& event) {
    Selectable::OnPress(event);
    if (!Accepts(event))
        return;
    m_editor.MoveTo(m_view.FindPlace(event.position), GetInput(*this).IsShiftHeld());
    FinishEdit();
}

void TextField::OnDragMove(PointerEvent& event) {
    if (!HasFocus())
        return;
    // A drag moves the caret as a press with Shift held does.
    m_editor.MoveTo(m_view.FindPlace(event.position), true);
    FinishEdit();
}

// A clone of a field that is being edited comes with its caret.
void TextField::OnActivate() {
    Selectable::OnActivate();
    m_view.ShowResting();
}

void TextField::LateFrameStep() {
    Selectable::LateFrameStep();
    // The caret is lit in the first half of each period: 700,000 microseconds after an edit it is
    // dark, at 1,200,000 it is lit again.
    if (HasFocus())
        m_view.ShowEditing(m_editor,
                           (GetEngine().GetClock().GetNow() - m_lastEditTime) % k_blinkPeriod < k_blinkPeriod / 2);
}

void TextField::OnFocusGained() {
    GetInput(*this).SetTextEntryActive(true);
    m_editor.SelectAll();
    FinishEdit();
}

void TextField::OnFocusLost() {
    GetInput(*this).SetTextEntryActive(false);
    m_view.ShowResting();
}

void TextField::OnKey(KeyCode key) {
    const Input& input = GetInput(*this);
    switch (key) {
    case KeyCode::Left: m_editor.MoveLeft(input.IsShiftHeld()); break;
    case KeyCode::Right: m_editor.MoveRight(input.IsShiftHeld()); break;
    case KeyCode::Home: m_editor.MoveTo(0, input.IsShiftHeld()); break;
    case KeyCode::End: m_editor.MoveTo(m_editor.GetLength(), input.IsShiftHeld()); break;
    case KeyCode::Backspace: m_editor.EraseBackwards(); break;
    case KeyCode::Delete: m_editor.EraseForwards(); break;
    case KeyCode::A:
        if (input.IsControlHeld())
            m_editor.SelectAll();
        break;
    case KeyCode::Return:
    // Submitting leaves the editor untouched, so FinishEdit is skipped, as it is for Escape.
    case KeyCode::KeypadEnter: m_submitted.Invoke(); return;
    case KeyCode::Escape: DropFocus(); return;
    default: return;
    }
    FinishEdit();
}

void TextField::OnText(std::string_view text) {
    m_editor.Type(text);
    FinishEdit();
}

void TextField::FinishEdit(Notify notify) {
    // Set before the comparison, so that a mere caret move restarts the blinking too.
    m_lastEditTime = GetEngine().GetClock().GetNow();
    // The subscribers get this copy, because one of them may change the text.
    const std::string text = m_editor.GetText();
    if (text == m_text)
        return;
    // Stored before the subscribers run, so that a nested SetText compares with the new text.
    m_text = text;
    ShowText();
    if (notify == Notify::Yes)
        m_valueChanged.Invoke(text);
}

void TextField::ShowText() const {
    GetLabel().SetText(m_bMasked ? std::string(m_editor.GetLength(), k_maskCharacter) : m_text);
}

} // namespace engine

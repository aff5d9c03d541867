#include "engine/ui/events/KeyboardFocus.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/events/Selectable.h"

namespace engine {

KeyboardFocus::KeyboardFocus(Input& input) {
    input.GetEventArrived().Add([this](const InputEvent& event) { Deliver(event); });
}

Selectable* KeyboardFocus::GetFocused() const {
    return m_focused.Get();
}

void KeyboardFocus::SetFocused(Selectable* control) {
    if (control == GetFocused() && (!control || control->CanBeUsed()))
        return;
    if (const Handle<Selectable> previous = std::exchange(m_focused, nullptr))
        previous->OnFocusLost();
    // The control that lost the focus may have passed it on, or have closed the screen of the one that is to get it.
    if (m_focused || !control || !control->CanBeUsed())
        return;
    m_focused = control;
    control->OnFocusGained();
}

void KeyboardFocus::FocusNearest(const SceneObject* object) {
    SetFocused(object ? object->FindInParents<Selectable>() : nullptr);
}

void KeyboardFocus::Deliver(const InputEvent& event) const {
    if (!m_focused || !m_focused->CanBeUsed())
        return;
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->bDown)
        m_focused->OnKey(key->key);
    else if (const auto* text = std::get_if<TextEvent>(&event))
        m_focused->OnText(text->text);
}

} // namespace engine

#pragma once

#include "engine/core/Handle.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Input;
class SceneObject;
class Selectable;

/// The service that knows the one control that has the focus, and hands it the keys and the typed text.
class KeyboardFocus {
public:
    explicit KeyboardFocus(Input& input);
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    Selectable* GetFocused() const;
    /// With null, or with a control that cannot be used, nothing has the focus.
    void SetFocused(Selectable* control);
    /// Gives the focus to the nearest control on or above the object, as a press does.
    void FocusNearest(const SceneObject* object);

private:
    void Deliver(const InputEvent& event) const;

    Handle<Selectable> m_focused;
};

} // namespace engine

#pragma once

#include "engine/core/CallbackList.h"
#include "engine/ui/events/Selectable.h"

namespace engine {

/// A control that tells its subscribers when it is clicked with the left button or tapped.
class Button final : public Selectable, public ClickHandler {
public:
    /// Code may invoke the list itself, to run the button's actions without a click.
    CallbackList<>& GetClicked() { return m_clicked; }

    void OnClick(PointerEvent& event) override {
        if (!Accepts(event))
            return;
        event.bHandled = true;
        m_clicked.Invoke();
    }

private:
    CallbackList<> m_clicked;
};

} // namespace engine

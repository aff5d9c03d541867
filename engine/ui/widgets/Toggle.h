#pragma once

#include "engine/core/CallbackList.h"
#include "engine/ui/events/Selectable.h"

namespace engine {

class ToggleGroup;

/// A control that a click switches on and off. It starts off.
class Toggle final : public Selectable, public ClickHandler {
public:
    bool IsOn() const { return m_bOn; }
    /// In a group, both toggles have changed before anyone is told, and the one that went off tells first.
    void SetOn(bool bOn, Notify notify = Notify::Yes);
    /// A click on the toggle that is on, in a group that keeps it on, reports `true` again: the choice was made anew.
    CallbackList<bool>& GetValueChanged() { return m_valueChanged; }

    /// An object below the toggle that is active exactly while the toggle is on.
    void SetCheckMark(SceneObject* checkMark);

    ToggleGroup* GetGroup() const;
    /// A toggle that is on goes off, without telling anyone, when it joins a group in which another is on.
    void SetGroup(ToggleGroup* group);

    void OnClick(PointerEvent& event) override;

private:
    void OnCreate() override { SettleIntoGroup(); }

    void SettleIntoGroup();
    void Show(bool bOn);

    Handle<SceneObject> m_checkMark;
    Handle<ToggleGroup> m_group;
    bool m_bOn = false;
    CallbackList<bool> m_valueChanged;
};

} // namespace engine

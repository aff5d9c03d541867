#include "engine/ui/widgets/Toggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

void Toggle::SetOn(bool bOn, Notify notify) {
    if (bOn == m_bOn)
        return;
    Toggle* displaced = nullptr;
    if (bOn && m_group) {
        displaced = m_group->GetToggleThatIsOn();
        m_group->m_lastOn = this;
    }
    if (displaced)
        displaced->Show(false);
    Show(bOn);

    if (notify == Notify::No)
        return;
    if (displaced)
        displaced->m_valueChanged.Invoke(false);
    // A subscriber of the other toggle may have undone the change, and has then reported that itself.
    if (m_bOn == bOn)
        m_valueChanged.Invoke(bOn);
}

void Toggle::SetCheckMark(SceneObject* checkMark) {
    m_checkMark = checkMark;
    Show(m_bOn);
}

ToggleGroup* Toggle::GetGroup() const {
    return m_group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    m_group = group;
    SettleIntoGroup();
}

void Toggle::OnClick(PointerEvent& event) {
    if (!Accepts(event))
        return;
    event.bHandled = true;
    if (m_bOn && m_group && !m_group->AllowsSwitchOff())
        m_valueChanged.Invoke(true);
    else
        SetOn(!m_bOn);
}

// A clone comes here too, with the group and the state of its original.
void Toggle::SettleIntoGroup() {
    if (!m_bOn || !m_group)
        return;
    if (const Toggle* other = m_group->GetToggleThatIsOn(); other && other != this)
        Show(false);
    else
        m_group->m_lastOn = this;
}

void Toggle::Show(bool bOn) {
    m_bOn = bOn;
    if (m_checkMark)
        m_checkMark->SetActive(bOn);
}

} // namespace engine

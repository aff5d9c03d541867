/*
 * Answers from one remembered toggle, checked afresh on each call, without a member list.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include "engine/ui/widgets/Toggle.h"

namespace engine {

Toggle* ToggleGroup::GetToggleThatIsOn() const {
    return m_lastOn && m_lastOn->IsOn() && m_lastOn->GetGroup() == this ? m_lastOn.Get() : nullptr;
}

} // namespace engine

#pragma once

#include "engine/core/Component.h"

namespace engine {

class Toggle;

/// Toggles of which at most one is on. They join with Toggle::SetGroup, and count as members while hidden too.
class ToggleGroup final : public Component {
public:
    /// Whether a click may switch off the toggle that is on. Code always may.
    bool AllowsSwitchOff() const { return m_bAllowsSwitchOff; }
    void SetAllowsSwitchOff(bool bAllows) { m_bAllowsSwitchOff = bAllows; }

    /// Null when none is on.
    Toggle* GetToggleThatIsOn() const;

private:
    friend class Toggle;

    /// The toggle that was last on in this group. It may have been switched off or have left since.
    Handle<Toggle> m_lastOn;
    bool m_bAllowsSwitchOff = false;
};

} // namespace engine

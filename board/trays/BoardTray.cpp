/*
 * Sets the switch to the tray's state without notifying its listeners, which would otherwise be
 * told of a change the tray made itself, then runs the base update.
 */
#include "board/trays/BoardTray.h"

#include "engine/ui/widgets/Toggle.h"

namespace kestrovan {

void BoardTray::UpdateTrayState(bool bPlayAudio) {
    if (m_Switch)
        m_Switch->SetOn(IsTrayOpen(), engine::Notify::No);
    TrayToggle::UpdateTrayState(bPlayAudio);
}

} // namespace kestrovan

/*
 * Keeps the tray's content active only while the tray is open, and labels the switch with the
 * opposite action before TrayToggle's update.
 */
#include "decisions/operations/OperationsOverlayTray.h"

#include "engine/core/SceneObject.h"
#include "framework/localization/UILocalizedText.h"

namespace kestrovan {

void OperationsOverlayTray::UpdateTrayState(bool bPlayAudio) {
    if (m_Content)
        m_Content->SetActive(IsTrayOpen());
    if (m_SwitchLabel)
        m_SwitchLabel->SetKeyText(IsTrayOpen() ? "${Key_Hide}" : "${Key_Show}");
    TrayToggle::UpdateTrayState(bPlayAudio);
}

} // namespace kestrovan

/*
 * Shows or hides a popup by switching its scene object on or off, and keeps a handle to the host
 * it works for.
 */
#include "framework/popups/Popup_Base.h"

#include "engine/core/SceneObject.h"
#include "framework/popups/PopupManager.h"

namespace kestrovan {

void Popup_Base::SetPopupManager(PopupManager& host) {
    m_PopupManager = host;
}

PopupManager* Popup_Base::GetPopupManager() const {
    return m_PopupManager.Get();
}

void Popup_Base::ActivatePopup() {
    GetObject().SetActive(true);
}

void Popup_Base::DismissPopup() {
    GetObject().SetActive(false);
}

} // namespace kestrovan

#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace kestrovan {

class PopupManager;

/// The base of every in-game popup. The host opens and closes it and hands it the shared buttons while it is active.
///
/// An override of ActivatePopup or DismissPopup does its own work and calls the base, which shows or hides the object.
class Popup_Base : public engine::Component {
public:
    /// Whether the popup has stepped aside into the host's hidden slot.
    virtual bool GetIsHidden() { return false; }
    virtual void ActivatePopup();
    virtual void DismissPopup();
    virtual void RebuildPopup() {}
    /// An open popup holds the game's library pump unless it says otherwise.
    virtual bool BlockGameUpdate() { return true; }
    virtual void HandleTutorialFlags(std::uint32_t) {}
    virtual void OnActionButtonCancel() {}
    virtual void OnActionButtonCheck() {}
    virtual void OnActionButtonCommit() {}
    virtual void OnActionButtonRoll() {}
    virtual void OnActionButtonGeneric() {}
    virtual void UpdateSelectionState(bool) {}

    void SetPopupManager(PopupManager& host);
    PopupManager* GetPopupManager() const;

protected:
    engine::Handle<PopupManager> m_PopupManager;
};

} // namespace kestrovan

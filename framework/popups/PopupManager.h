#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "framework/popups/EPopups.h"

#include <cstdint>
#include <vector>

namespace kestrovan {

class Popup_Base;

/// The host of the in-game popups. It shows at most one popup (the active one) and keeps at most one more open aside
/// (the hidden one), so that the player can look at the board while it waits.
class PopupManager final : public engine::Component {
public:
    /// The new active popup, then the old one.
    using PopupChangedCallback = engine::CallbackList<EPopups, EPopups>::Callback;

    /// Null when the slot is empty or lies beyond the table.
    Popup_Base* GetPopup(EPopups popup) const;
    /// Opens a popup in place of the active one; NONE only closes the active one.
    void SetPopup(EPopups popup);

    EPopups GetActivePopup() const { return m_ActivePopup; }
    EPopups GetHiddenPopup() const { return m_HiddenPopup; }
    bool HasActivePopup() const { return m_ActivePopup != EPopups::NONE; }
    bool HasHiddenPopup() const { return m_HiddenPopup != EPopups::NONE; }
    bool HasActiveOrHiddenPopup() const { return HasActivePopup() || HasHiddenPopup(); }

    /// Whether the open popups hold the game's library pump.
    bool BlockGameUpdate() const;

    // The popup itself asks to step aside and to come back. Neither closes it nor tells the change subscribers.
    bool HideActivePopup(const Popup_Base& popup);
    bool RestoreHiddenPopup(const Popup_Base& popup);

    void RebuildPopups();
    void HandleTutorialFlags(std::uint32_t tutorialFlags);

    // The shared popup buttons call these; each reaches the active popup only.
    void OnPopupActionButtonCancel();
    void OnPopupActionButtonCheck();
    void OnPopupActionButtonCommit();
    void OnPopupActionButtonRoll();
    void OnPopupActionButtonGeneric();

    engine::Subscription AddOnCurrentPopupChangedCallback(const engine::HandleTarget& owner,
                                                          PopupChangedCallback callback) {
        return m_OnCurrentPopupChangedCallback.Add(owner, std::move(callback));
    }
    void RemoveOnCurrentPopupChangedCallback(engine::Subscription subscription) {
        m_OnCurrentPopupChangedCallback.Remove(subscription);
    }

    // Scene data.

    /// Indexed by EPopups. Slot 0 and the reserved slots may be empty, and the table may be shorter.
    std::vector<engine::Handle<Popup_Base>> m_Popups;
    /// The background behind every open popup, which holds them. Its pictures show only behind an active popup.
    engine::Handle<engine::SceneObject> m_base;
    engine::Handle<engine::SceneObject> m_blurObjectMobile;
    /// Hidden at the first frame and not used otherwise.
    engine::Handle<engine::SceneObject> m_blurObjectSteam;

private:
    void OnFirstFrame() override;

    /// The background stays while either slot is taken, and its pictures and the blur only behind an active popup.
    void ShowBackdrop();
    template <class Operation>
    void ForwardToActive(Operation operation);

    engine::CallbackList<EPopups, EPopups> m_OnCurrentPopupChangedCallback;
    /// The blur shown behind an active popup.
    engine::Handle<engine::SceneObject> m_baseCamera;
    EPopups m_ActivePopup = EPopups::NONE;
    EPopups m_HiddenPopup = EPopups::NONE;
};

} // namespace kestrovan

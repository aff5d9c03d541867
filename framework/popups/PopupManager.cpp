/*
 * Runs the popup slots, of which one can be active while another is hidden, waiting to return.
 * SetPopup changes the active slot, and hiding or restoring moves a popup between the two without
 * dismissing it. Each of these changes ends in ShowBackdrop, which derives the background and blur
 * from the slots. Button and tutorial events go to the active popup alone.
 */
#include "framework/popups/PopupManager.h"

#include "engine/core/Engine.h"
#include "engine/ui/canvas/Drawable.h"
#include "framework/popups/Popup_Base.h"

namespace kestrovan {
namespace {

void SetShown(const engine::Handle<engine::SceneObject>& object, bool bShown) {
    if (object)
        object->SetActive(bShown);
}

} // namespace

Popup_Base* PopupManager::GetPopup(EPopups popup) const {
    const auto slot = static_cast<std::size_t>(popup);
    // The test against NONE comes first because a negative value would turn into a huge index.
    // NONE, a value past the list and an empty slot all give null.
    return popup > EPopups::NONE && slot < m_Popups.size() ? m_Popups[slot].Get() : nullptr;
}

void PopupManager::SetPopup(EPopups popup) {
    // A hidden popup cannot be opened a second time. NONE is exempt because m_HiddenPopup is NONE
    // when nothing is hidden, and a request to close the active popup would otherwise be ignored.
    if (popup == m_ActivePopup || (popup != EPopups::NONE && popup == m_HiddenPopup))
        return;
    const EPopups old = m_ActivePopup;
    if (Popup_Base* closing = GetPopup(old))
        closing->DismissPopup();
    Popup_Base* opening = GetPopup(popup);
    m_ActivePopup = opening ? popup : EPopups::NONE;
    // After the slots, not before: a value whose slot is empty must not leave a backdrop up with nothing to close.
    ShowBackdrop();
    if (opening)
        opening->ActivatePopup();
    // Comes last, so subscribers find the slots and backdrop already changed. A request for an
    // empty slot reports NONE as the new popup.
    m_OnCurrentPopupChangedCallback.Invoke(m_ActivePopup, old);
}

bool PopupManager::BlockGameUpdate() const {
    const auto blocks = [this](EPopups slot) {
        Popup_Base* popup = GetPopup(slot);
        return popup && popup->BlockGameUpdate();
    };
    // A hidden popup is still unfinished, so it can hold the game back as well.
    return blocks(m_ActivePopup) || blocks(m_HiddenPopup);
}

bool PopupManager::HideActivePopup(const Popup_Base& popup) {
    // There is room for one hidden popup, and only the popup in the active slot may step aside.
    if (HasHiddenPopup() || GetPopup(m_ActivePopup) != &popup)
        return false;
    m_HiddenPopup = std::exchange(m_ActivePopup, EPopups::NONE);
    ShowBackdrop();
    return true;
}

bool PopupManager::RestoreHiddenPopup(const Popup_Base& popup) {
    // Refused while another popup is active, since restoring would overwrite its slot.
    if (HasActivePopup() || GetPopup(m_HiddenPopup) != &popup)
        return false;
    m_ActivePopup = std::exchange(m_HiddenPopup, EPopups::NONE);
    ShowBackdrop();
    return true;
}

void PopupManager::RebuildPopups() {
    for (const EPopups slot : {m_HiddenPopup, m_ActivePopup}) {
        if (Popup_Base* popup = GetPopup(slot))
            popup->RebuildPopup();
    }
}

void PopupManager::HandleTutorialFlags(std::uint32_t tutorialFlags) {
    ForwardToActive([tutorialFlags](Popup_Base& popup) { popup.HandleTutorialFlags(tutorialFlags); });
}

void PopupManager::OnPopupActionButtonCancel() {
    ForwardToActive([](Popup_Base& popup) { popup.OnActionButtonCancel(); });
}

void PopupManager::OnPopupActionButtonCheck() {
    ForwardToActive([](Popup_Base& popup) { popup.OnActionButtonCheck(); });
}

void PopupManager::OnPopupActionButtonCommit() {
    ForwardToActive([](Popup_Base& popup) { popup.OnActionButtonCommit(); });
}

void PopupManager::OnPopupActionButtonRoll() {
    ForwardToActive([](Popup_Base& popup) { popup.OnActionButtonRoll(); });
}

void PopupManager::OnPopupActionButtonGeneric() {
    ForwardToActive([](Popup_Base& popup) { popup.OnActionButtonGeneric(); });
}

void PopupManager::OnFirstFrame() {
    for (const engine::Handle<Popup_Base>& popup : m_Popups) {
        if (!popup)
            continue;
        // Each popup gets its manager before its object is switched off.
        popup->SetPopupManager(*this);
        popup->GetObject().SetActive(false);
    }
    if (!m_base)
        GetEngine().GetLog().Misuse("The popup host has no background. Give m_base the object behind the popups.");
    // ShowBackdrop works on m_baseCamera, so of the two blur objects only the mobile one is ever
    // shown from here.
    m_baseCamera = m_blurObjectMobile;
    SetShown(m_blurObjectMobile, false);
    SetShown(m_blurObjectSteam, false);
    ShowBackdrop();
}

void PopupManager::ShowBackdrop() {
    SetShown(m_base, HasActiveOrHiddenPopup());
    // The hidden popup lies on the background, which stays up for it; but the background's own picture would cover
    // the board that the popup stepped aside to show, and catch every click meant for it.
    if (m_base) {
        for (engine::Drawable* picture : m_base->GetComponents<engine::Drawable>())
            picture->SetEnabled(HasActivePopup());
    }
    SetShown(m_baseCamera, HasActivePopup());
}

template <class Operation>
void PopupManager::ForwardToActive(Operation operation) {
    // Does nothing when no popup is active, so callers need not check first.
    if (Popup_Base* popup = GetPopup(m_ActivePopup))
        operation(*popup);
}

} // namespace kestrovan

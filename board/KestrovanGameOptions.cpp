// The controller's option refresh, its banners and tray keys, and the undo of the decision bar.
#include "board/KestrovanGame.h"

#include "board/banners/ActionBannerManager.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/trays/TrayToggle.h"
#include "engine/core/Engine.h"
#include "engine/ui/events/KeyboardFocus.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/TextField.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

namespace kestrovan {

// The tutorial is asked before the views, so that a change it makes to the options is in place
// when they refresh. A missing view is skipped, and the decision buttons come last.
void KestrovanGame::UpdateGameOptionsSelectionState(bool bHighlight) {
    if (m_Tutorial)
        m_Tutorial->UpdateGameOptions();
    if (m_refs.m_CardManager)
        m_refs.m_CardManager->UpdateSelectionState(bHighlight, true);
    if (m_refs.m_CountryManager)
        m_refs.m_CountryManager->UpdateSelectionState(bHighlight);
    if (m_refs.m_TokenManager)
        m_refs.m_TokenManager->UpdateSelectionState(bHighlight);
    if (m_refs.m_OperationsOverlayJihadist)
        m_refs.m_OperationsOverlayJihadist->UpdateSelectionState(bHighlight);
    if (m_refs.m_OperationsOverlayUS)
        m_refs.m_OperationsOverlayUS->UpdateSelectionState(bHighlight);
    // No manager and no popup found for the active value both end as null here, and the popup is
    // then skipped.
    if (Popup_Base* popup =
            m_refs.m_PopupManager ? m_refs.m_PopupManager->GetPopup(m_refs.m_PopupManager->GetActivePopup()) : nullptr)
        popup->UpdateSelectionState(bHighlight);
    // RebuildInterface picks this panel by the local side. It is empty when the side is neither US
    // nor JIHADIST.
    if (m_ActiveReassessmentPopup && m_ActiveReassessmentPopup->IsPanelShown())
        m_ActiveReassessmentPopup->UpdateSelectionState(bHighlight);
    m_decisionBar.ShowDecisionButtons(bHighlight);
}

void KestrovanGame::InstallLocalActionBanners() {
    if (m_refs.m_ActionBannerManager)
        m_refs.m_ActionBannerManager->SetLocalSuperpower(m_LocalPlayerFaction);
}

// Keeps typed letters from working the trays as well. With no focus service, or with nothing
// focused, the cast is not made or yields null, and the keys stay free.
bool KestrovanGame::AreTrayKeysBlocked() const {
    if (m_refs.m_Chat.m_Popup_Chat_Tray && m_refs.m_Chat.m_Popup_Chat_Tray->IsTrayOpen())
        return true;
    const auto* focus = GetEngine().GetServices().Find<engine::KeyboardFocus>();
    return focus && dynamic_cast<const engine::TextField*>(focus->GetFocused()) != nullptr;
}

void KestrovanGame::OnCurrentPopupChanged(EPopups newPopup) {
    if (m_refs.m_ActionBannerManager)
        m_refs.m_ActionBannerManager->SetDisableAllActionBanners(newPopup != EPopups::NONE);
}

// Takes back the uncommitted moves in a fixed order: what is pending is emptied, the library
// reverts, the board is rebuilt from the reverted state, and then the options are offered again.
void KestrovanGame::OnButtonPressedUndo() {
    if (IsTutorialRunning())
        return;
    m_decisionBar.ClearDecisionBar();
    // Events still waiting tell of moves about to be reverted; left here, they would play onto the
    // rebuilt board.
    m_GameEventBuffer.Reset();
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    options.Reset();
    GetEngine().GetServices().Get<KestrovanLib>().RevertTemporaryMoveBuffer();
    // A game over that arrived uncommitted is reverted with the moves; the game goes on.
    m_bEndGameWaitingForCommit = false;
    m_pendingLeakSourceID.reset();
    RebuildGame();
    // Comes after the rebuild because RebuildInterface clears the decision bar's prompt, which
    // would wipe one that came with the resent options.
    options.ResendGameOptionsList();
}

} // namespace kestrovan

// The controller's option refresh and its decision buttons.
#include "board/KestrovanGame.h"

#include "board/banners/ActionBannerManager.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/trays/TrayToggle.h"
#include "engine/core/Engine.h"
#include "engine/ui/events/KeyboardFocus.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/TextField.h"
#include "framework/achievements/AchievementManagerWrapper.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

namespace kestrovan {
namespace {

constexpr std::string_view k_commitPrompt = "${Key_CommitDecision}";

void SetActive(const engine::Handle<engine::SceneObject>& object, bool bActive) {
    if (object)
        object->SetActive(bActive);
}

} // namespace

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
    if (Popup_Base* popup =
            m_refs.m_PopupManager ? m_refs.m_PopupManager->GetPopup(m_refs.m_PopupManager->GetActivePopup()) : nullptr)
        popup->UpdateSelectionState(bHighlight);
    if (m_ActiveReassessmentPopup && m_ActiveReassessmentPopup->IsPanelShown())
        m_ActiveReassessmentPopup->UpdateSelectionState(bHighlight);
    ShowDecisionButtons(bHighlight);

    // The commit prompt stays until the moves are committed or undone.
    if (!m_refs.m_DecisionBar.m_OptionPromptText ||
        m_refs.m_DecisionBar.m_OptionPromptText->GetText() == Localize(k_commitPrompt))
        return;
    const std::string prompt = GetEngine().GetServices().Get<GameOptions>().GetPrompt().value_or("");
    SetActive(m_refs.m_DecisionBar.m_OptionPrompt, !prompt.empty());
    const std::string localized = Localize(prompt);
    m_refs.m_DecisionBar.m_OptionPromptText->SetText(localized.empty() ? prompt : localized);
    m_bShowingConfirmPrompt = false;
}

void KestrovanGame::ShowDecisionButtons(bool bHighlight) {
    const auto& options = GetEngine().GetServices().Get<GameOptions>();
    const bool bOverlay = IsOverlayActive();
    const bool bUSOverlay = m_refs.m_OperationsOverlayUS && m_refs.m_OperationsOverlayUS->IsOverlayActive();
    const bool bPopup = m_refs.m_PopupManager && m_refs.m_PopupManager->HasActivePopup();
    const bool bUSPanel = m_refs.m_ReassessmetPopup_Usa && m_refs.m_ReassessmetPopup_Usa->IsPanelShown();
    const struct {
        const engine::Handle<engine::SceneObject>& button;
        SelectionHint hint;
        bool bAllowed;
    } buttons[] = {
        {m_refs.m_DecisionBar.m_ButtonUseReserves, SelectionHint::UseReserves, !bOverlay},
        {m_refs.m_DecisionBar.m_ButtonReassessment, SelectionHint::Reassessment, true},
        {m_refs.m_DecisionBar.m_ButtonDeployToTroopTrack, SelectionHint::DeployToTroopTrack, true},
        {m_refs.m_DecisionBar.m_GlowDeployToTroopTrack, SelectionHint::DeployToTroopTrack, true},
        {m_refs.m_DecisionBar.m_ButtonDeployComplete, SelectionHint::DeployComplete, !bUSOverlay},
        {m_refs.m_DecisionBar.m_ButtonPostureSoft, SelectionHint::SoftPosture, !bPopup && !bUSPanel},
        {m_refs.m_DecisionBar.m_ButtonPostureHard, SelectionHint::HardPosture, !bPopup && !bUSPanel},
        {m_refs.m_DecisionBar.m_ButtonHoldLastCard, SelectionHint::HoldLastCard, true},
        {m_refs.m_DecisionBar.m_ButtonDiscardLastCard, SelectionHint::DiscardLastCard, true},
        {m_refs.m_DecisionBar.m_Button_NoAction, SelectionHint::NoAction, !bOverlay},
        {m_refs.m_DecisionBar.m_Button_EndTurn, SelectionHint::EndTurn, true},
    };
    for (const auto& each : buttons)
        SetActive(each.button, bHighlight && each.bAllowed && options.IsSelectableHint(each.hint));
}

void KestrovanGame::InstallLocalActionBanners() {
    if (m_refs.m_ActionBannerManager)
        m_refs.m_ActionBannerManager->SetLocalSuperpower(m_LocalPlayerFaction);
}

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

void KestrovanGame::SelectHint(SelectionHint hint) {
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    if (options.IsSelectableHint(hint))
        options.SelectOptionByHint(hint);
}

void KestrovanGame::OnButtonPressedUseReserves() {
    SetActive(m_refs.m_DecisionBar.m_ButtonUseReserves, false);
    SelectHint(SelectionHint::UseReserves);
}

void KestrovanGame::OnButtonPressedReassessment() {
    SetActive(m_refs.m_DecisionBar.m_ButtonReassessment, false);
    SelectHint(SelectionHint::Reassessment);
}

void KestrovanGame::OnButtonPressedDeployToTroopTrack() {
    SetActive(m_refs.m_DecisionBar.m_ButtonDeployToTroopTrack, false);
    SetActive(m_refs.m_DecisionBar.m_GlowDeployToTroopTrack, false);
    SelectHint(SelectionHint::DeployToTroopTrack);
}

void KestrovanGame::OnButtonPressedDeployComplete() {
    SetActive(m_refs.m_DecisionBar.m_ButtonDeployComplete, false);
    SelectHint(SelectionHint::DeployComplete);
}

void KestrovanGame::OnButtonPressedSetPostureSoft() {
    UpdateGameOptionsSelectionState(false);
    SelectHint(SelectionHint::SoftPosture);
}

void KestrovanGame::OnButtonPressedSetPostureHard() {
    UpdateGameOptionsSelectionState(false);
    SelectHint(SelectionHint::HardPosture);
}

void KestrovanGame::OnButtonPressedHoldLastCard() {
    SetActive(m_refs.m_DecisionBar.m_ButtonHoldLastCard, false);
    SetActive(m_refs.m_DecisionBar.m_ButtonDiscardLastCard, false);
    SelectHint(SelectionHint::HoldLastCard);
}

void KestrovanGame::OnButtonPressedDiscardLastCard() {
    SetActive(m_refs.m_DecisionBar.m_ButtonHoldLastCard, false);
    SetActive(m_refs.m_DecisionBar.m_ButtonDiscardLastCard, false);
    SelectHint(SelectionHint::DiscardLastCard);
}

void KestrovanGame::OnButtonPressedNoAction() {
    ClearDecisionBar();
    SelectHint(SelectionHint::NoAction);
}

void KestrovanGame::OnButtonPressedEndTurn() {
    ClearDecisionBar();
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    if (!options.IsSelectableHint(SelectionHint::EndTurn))
        return;
    options.SelectOptionByHint(SelectionHint::EndTurn);
    AchievementManagerWrapper::instance(GetEngine()).CommitQueue();
    GetEngine().GetServices().Get<KestrovanLib>().CommitTemporaryMoveBuffer();
}

void KestrovanGame::ClearDecisionBar() {
    for (const auto* object : {&m_refs.m_DecisionBar.m_Button_NoAction, &m_refs.m_DecisionBar.m_Button_EndTurn,
                               &m_refs.m_DecisionBar.m_Button_Undo, &m_refs.m_DecisionBar.m_Button_Commit,
                               &m_refs.m_DecisionBar.m_OptionPrompt})
        SetActive(*object, false);
    if (m_refs.m_DecisionBar.m_OptionPromptText)
        m_refs.m_DecisionBar.m_OptionPromptText->SetText("");
    m_bShowingConfirmPrompt = false;
}

void KestrovanGame::OnButtonPressedCommit() {
    ClearDecisionBar();
    GetEngine().GetServices().Get<KestrovanLib>().CommitTemporaryMoveBuffer();
    AchievementManagerWrapper::instance(GetEngine()).CommitQueue();
}

void KestrovanGame::OnButtonPressedUndo() {
    if (IsTutorialRunning())
        return;
    ClearDecisionBar();
    m_GameEventBuffer.Reset();
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    options.Reset();
    GetEngine().GetServices().Get<KestrovanLib>().RevertTemporaryMoveBuffer();
    // A game over that arrived uncommitted is reverted with the moves; the game goes on.
    m_bEndGameWaitingForCommit = false;
    m_pendingLeakSourceID.reset();
    RebuildGame();
    options.ResendGameOptionsList();
}

} // namespace kestrovan

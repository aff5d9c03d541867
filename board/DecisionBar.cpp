/*
 * Shows the buttons and the prompt that fit the options selectable now, and turns button presses
 * into option choices or commits. ShowDecisionButtons derives the buttons from GameOptions, while
 * undo and commit follow the library's buffer of temporary moves. Prompt text and
 * m_bShowingConfirmPrompt change together: the flag tells a later language change whether the
 * commit prompt or the options' own prompt has to be rebuilt. Press handlers hide their buttons or
 * clear the bar before they select, and they check that the option is still selectable.
 */
#include "board/DecisionBar.h"

#include "board/KestrovanGame.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/achievements/AchievementManagerWrapper.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/localization/LocalizationService.h"
#include "framework/popups/PopupManager.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

namespace kestrovan {
namespace {

constexpr std::string_view k_commitPrompt = "${Key_CommitDecision}";

void SetActive(const engine::Handle<engine::SceneObject>& object, bool bActive) {
    if (object)
        object->SetActive(bActive);
}

// A missing object counts as not shown, and so does an active one under an inactive parent.
bool IsActiveInHierarchy(const engine::Handle<engine::SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

} // namespace

// Leaves the continue button as it is, as well as the prompt's text and the confirm flag; only the
// prompt's object is hidden.
void DecisionBar::HideAll() {
    SetActive(m_refs.m_OptionPrompt, false);
    for (const auto* button :
         {&m_refs.m_ButtonUseReserves, &m_refs.m_ButtonReassessment, &m_refs.m_ButtonDeployToTroopTrack,
          &m_refs.m_GlowDeployToTroopTrack, &m_refs.m_ButtonDeployComplete, &m_refs.m_ButtonPostureSoft,
          &m_refs.m_ButtonPostureHard, &m_refs.m_ButtonHoldLastCard, &m_refs.m_ButtonDiscardLastCard,
          &m_refs.m_Button_NoAction, &m_refs.m_Button_EndTurn, &m_refs.m_Button_Commit, &m_refs.m_Button_Undo})
        SetActive(*button, false);
}

// With bHighlight false every button in the table is hidden, but the prompt is still brought up to
// date. A button needs both its option to be selectable and its own condition here, so an open
// overlay, popup or panel can hold back a button whose option is available.
void DecisionBar::ShowDecisionButtons(bool bHighlight) {
    const GameOptions& options = GetOptions();
    const bool bOverlay = m_game.IsOverlayActive();
    const auto& usOverlay = m_game.GetOperationsOverlayUS();
    const bool bUSOverlay = usOverlay && usOverlay->IsOverlayActive();
    const auto& popups = m_game.GetPopupManager();
    const bool bPopup = popups && popups->HasActivePopup();
    const auto& usPanel = m_game.GetRefs().m_ReassessmetPopup_Usa;
    const bool bUSPanel = usPanel && usPanel->IsPanelShown();
    // The rows hold references to the handles in m_refs, so the table must not outlive this call.
    // The troop track's button and its glow share one hint and therefore appear and vanish
    // together.
    const struct {
        const engine::Handle<engine::SceneObject>& button;
        SelectionHint hint;
        bool bAllowed;
    } buttons[] = {
        {m_refs.m_ButtonUseReserves, SelectionHint::UseReserves, !bOverlay},
        {m_refs.m_ButtonReassessment, SelectionHint::Reassessment, true},
        {m_refs.m_ButtonDeployToTroopTrack, SelectionHint::DeployToTroopTrack, true},
        {m_refs.m_GlowDeployToTroopTrack, SelectionHint::DeployToTroopTrack, true},
        {m_refs.m_ButtonDeployComplete, SelectionHint::DeployComplete, !bUSOverlay},
        {m_refs.m_ButtonPostureSoft, SelectionHint::SoftPosture, !bPopup && !bUSPanel},
        {m_refs.m_ButtonPostureHard, SelectionHint::HardPosture, !bPopup && !bUSPanel},
        {m_refs.m_ButtonHoldLastCard, SelectionHint::HoldLastCard, true},
        {m_refs.m_ButtonDiscardLastCard, SelectionHint::DiscardLastCard, true},
        {m_refs.m_Button_NoAction, SelectionHint::NoAction, !bOverlay},
        {m_refs.m_Button_EndTurn, SelectionHint::EndTurn, true},
    };
    for (const auto& each : buttons)
        SetActive(each.button, bHighlight && each.bAllowed && options.IsSelectableHint(each.hint));

    // The commit prompt stays until the moves are committed or undone.
    if (!m_refs.m_OptionPromptText || m_refs.m_OptionPromptText->GetText() == Localize(k_commitPrompt))
        return;
    // Without a prompt the object is hidden and the text emptied. If localizing yields nothing,
    // the raw prompt is shown instead.
    const std::string prompt = options.GetPrompt().value_or("");
    SetActive(m_refs.m_OptionPrompt, !prompt.empty());
    const std::string localized = Localize(prompt);
    m_refs.m_OptionPromptText->SetText(localized.empty() ? prompt : localized);
    m_bShowingConfirmPrompt = false;
}

// Undo is set both ways on each call, but commit is only ever hidden here, once no temporary moves
// are left. Showing it is up to ShowCommitPrompt.
void DecisionBar::UpdateUndoAndCommitButtons() {
    const bool bUncommitted = m_game.GetEngine().GetServices().Get<KestrovanLib>().HasTemporaryMoveBuffer();
    const auto& drag = m_game.GetDragManager();
    if (m_refs.m_Button_Undo)
        m_refs.m_Button_Undo->SetActive(!m_game.IsTutorialRunning() && bUncommitted && !m_game.IsOverlayActive() &&
                                        !(drag && drag->IsDraggingObject()));
    if (IsActiveInHierarchy(m_refs.m_Button_Commit) && !bUncommitted)
        m_refs.m_Button_Commit->SetActive(false);
}

void DecisionBar::ShowCommitPrompt(bool bCommitButton) {
    if (bCommitButton)
        SetActive(m_refs.m_Button_Commit, true);
    ShowPrompt(k_commitPrompt);
    // Without a label no prompt is on show, so the flag stays as it was.
    if (m_refs.m_OptionPromptText)
        m_bShowingConfirmPrompt = true;
}

void DecisionBar::ShowNotice(std::string_view key) {
    ShowPrompt(key);
    // ShowPrompt leaves the flag alone. If it stayed set from an earlier commit prompt, a language
    // change would replace this notice with that prompt.
    m_bShowingConfirmPrompt = false;
}

void DecisionBar::ShowContinue(std::string_view key) {
    SetActive(m_refs.m_Button_Continue, true);
    if (m_refs.m_OptionPromptText)
        m_refs.m_OptionPromptText->SetText(Localize(key));
    m_bShowingConfirmPrompt = false;
}

// Emptying the text matters as much as hiding the object: ShowDecisionButtons keeps its hands off
// the prompt while the label still reads as the commit prompt, and OnChangeLocalization takes an
// empty label as nothing to translate.
void DecisionBar::ClearPrompt() {
    SetActive(m_refs.m_OptionPrompt, false);
    if (m_refs.m_OptionPromptText)
        m_refs.m_OptionPromptText->SetText("");
    m_bShowingConfirmPrompt = false;
}

// Covers only the buttons that end or undo a decision, plus the prompt. The others are hidden by
// their own handlers, HideAll or the next ShowDecisionButtons.
void DecisionBar::ClearDecisionBar() {
    for (const auto* object :
         {&m_refs.m_Button_NoAction, &m_refs.m_Button_EndTurn, &m_refs.m_Button_Undo, &m_refs.m_Button_Commit})
        SetActive(*object, false);
    ClearPrompt();
}

// The label holds finished text, which can't be translated again, so it is rebuilt from its key or
// from the options. The flag decides which, since the old language's text no longer equals the
// newly localized commit prompt. For the same reason this has to run before the next
// ShowDecisionButtons, which would otherwise not recognise the commit prompt and overwrite it.
void DecisionBar::OnChangeLocalization() {
    if (!m_refs.m_OptionPromptText || m_refs.m_OptionPromptText->GetText().empty())
        return;
    if (m_bShowingConfirmPrompt) {
        m_refs.m_OptionPromptText->SetText(Localize(k_commitPrompt));
        return;
    }
    const std::string prompt = GetOptions().GetPrompt().value_or("");
    const std::string localized = Localize(prompt);
    m_refs.m_OptionPromptText->SetText(localized.empty() ? prompt : localized);
}

bool DecisionBar::IsCommitShown() const {
    return IsActiveInHierarchy(m_refs.m_Button_Commit);
}

bool DecisionBar::IsContinueShown() const {
    return IsActiveInHierarchy(m_refs.m_Button_Continue);
}

void DecisionBar::OnButtonPressedUseReserves() {
    SetActive(m_refs.m_ButtonUseReserves, false);
    SelectHint(SelectionHint::UseReserves);
}

void DecisionBar::OnButtonPressedReassessment() {
    SetActive(m_refs.m_ButtonReassessment, false);
    SelectHint(SelectionHint::Reassessment);
}

void DecisionBar::OnButtonPressedDeployToTroopTrack() {
    SetActive(m_refs.m_ButtonDeployToTroopTrack, false);
    SetActive(m_refs.m_GlowDeployToTroopTrack, false);
    SelectHint(SelectionHint::DeployToTroopTrack);
}

void DecisionBar::OnButtonPressedDeployComplete() {
    SetActive(m_refs.m_ButtonDeployComplete, false);
    SelectHint(SelectionHint::DeployComplete);
}

void DecisionBar::OnButtonPressedSetPostureSoft() {
    m_game.UpdateGameOptionsSelectionState(false);
    SelectHint(SelectionHint::SoftPosture);
}

void DecisionBar::OnButtonPressedSetPostureHard() {
    m_game.UpdateGameOptionsSelectionState(false);
    SelectHint(SelectionHint::HardPosture);
}

// Holding and discarding are two answers to one question, so either press hides both buttons.
void DecisionBar::OnButtonPressedHoldLastCard() {
    SetActive(m_refs.m_ButtonHoldLastCard, false);
    SetActive(m_refs.m_ButtonDiscardLastCard, false);
    SelectHint(SelectionHint::HoldLastCard);
}

void DecisionBar::OnButtonPressedDiscardLastCard() {
    SetActive(m_refs.m_ButtonHoldLastCard, false);
    SetActive(m_refs.m_ButtonDiscardLastCard, false);
    SelectHint(SelectionHint::DiscardLastCard);
}

void DecisionBar::OnButtonPressedNoAction() {
    ClearDecisionBar();
    SelectHint(SelectionHint::NoAction);
}

void DecisionBar::OnButtonPressedEndTurn() {
    ClearDecisionBar();
    GameOptions& options = GetOptions();
    // The bar is already cleared by now, but if the option is gone, neither the achievement queue
    // nor the move buffer is committed.
    if (!options.IsSelectableHint(SelectionHint::EndTurn))
        return;
    options.SelectOptionByHint(SelectionHint::EndTurn);
    engine::Engine& engine = m_game.GetEngine();
    AchievementManagerWrapper::instance(engine).CommitQueue();
    engine.GetServices().Get<KestrovanLib>().CommitTemporaryMoveBuffer();
}

// Selects no option, unlike the end of a turn: it only commits the moves already made and the
// queued achievements.
void DecisionBar::OnButtonPressedCommit() {
    ClearDecisionBar();
    engine::Engine& engine = m_game.GetEngine();
    engine.GetServices().Get<KestrovanLib>().CommitTemporaryMoveBuffer();
    AchievementManagerWrapper::instance(engine).CommitQueue();
}

void DecisionBar::OnContinueButtonPressed() {
    SetActive(m_refs.m_Button_Continue, false);
    m_game.UpdateGameOptionsSelectionState(true);
}

GameOptions& DecisionBar::GetOptions() const {
    return m_game.GetEngine().GetServices().Get<GameOptions>();
}

// Does nothing if the option is no longer selectable, so a press that comes late is dropped. The
// handlers that hide a button first do so in that case too.
void DecisionBar::SelectHint(SelectionHint hint) const {
    GameOptions& options = GetOptions();
    if (options.IsSelectableHint(hint))
        options.SelectOptionByHint(hint);
}

// Callers must set m_bShowingConfirmPrompt themselves afterwards, as ShowCommitPrompt and
// ShowNotice do.
void DecisionBar::ShowPrompt(std::string_view key) {
    SetActive(m_refs.m_OptionPrompt, true);
    if (m_refs.m_OptionPromptText)
        m_refs.m_OptionPromptText->SetText(Localize(key));
}

std::string DecisionBar::Localize(std::string_view text) const {
    return std::string(
        LocalizationService::Instance(m_game.GetEngine()).ConvertLocalizationKeysWithStringBuilder(text));
}

} // namespace kestrovan

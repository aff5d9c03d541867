/*
 * Plays a scripted lesson over the live board. Setting a step up clears what the last one showed,
 * then shows the panel and callouts and pans the map or magnifies a card as the step asks. After
 * that, button presses, option choices, magnified cards, animations and frame updates are tested
 * against the current step, and a match advances the script. The handlers advance through the
 * controller as their last act, since the current step may change under them. The sync count and
 * the two element lists belong to the current step and are reset between steps.
 */
#include "tutorials/driver/TutorialHost.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/cards/KestrovanMagnifyManager.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/hud/KestrovanUpperHUD.h"
#include "board/mapview/TransformMap.h"
#include "engine/core/Engine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/cards/CardObject.h"
#include "framework/localization/UILocalizedText.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "shell/ScreenManager.h"

namespace kestrovan {
namespace {

// The template that marks the action-phase track when a callout names no instance.
constexpr std::int32_t k_actionPhaseMarkerTemplate = 5;
// The callout instance types that FindCalloutAnchor can turn into a board object. Another positive
// type finds no anchor, so its template is not copied.
constexpr std::int32_t k_countryInstanceType = 2;
constexpr std::int32_t k_cardInstanceType = 3;
// An overlay step with this display type also previews a target country before it advances.
constexpr std::uint16_t k_warOfIdeas = 0xA050;

// A text's two buttons: with only the first bit it has none and waits for something else.
constexpr std::uint32_t k_buttonBits = TutorialStep::HideTutorialButtonCheck | TutorialStep::ShowTutorialPreviousButton;

// An empty handle is passed over, so callers hand in panel references and remembered elements
// without testing them first.
void SetShown(const engine::Handle<engine::SceneObject>& object, bool bShown) {
    if (object)
        object->SetActive(bShown);
}

void SetKey(const engine::Handle<UILocalizedText>& text, const std::string& key) {
    if (text)
        text->SetKeyText(key);
}

// True as soon as one bit of the flag is set. Where an exact combination matters, as for the
// confirm button, the flags are masked and compared instead.
bool Has(const TutorialStep& step, std::uint32_t flag) {
    return (step.m_StepFlags & flag) != 0;
}

} // namespace

// Nothing is shown yet at this point: panels and callouts appear only through SetupTutorialStep,
// which is a separate call.
TutorialHost::TutorialHost(KestrovanGame& game)
    : m_game(game), m_world(game.GetEngine().GetServices().Get<KestrovanLib>()) {
    m_Tutorial.Start();
}

// The selection ID is resolved against the library's world on each call, so it can differ from the
// raw m_SelectionID of the script. Past the end of the script the result is empty.
std::optional<TutorialRunner::CurrentStep> TutorialHost::GetCurrentStep() const {
    const TutorialStep* step = GetStep();
    if (!step)
        return std::nullopt;
    return CurrentStep{.index = static_cast<std::size_t>(m_Tutorial.GetCurrentStepIndex()),
                       .type = step->m_StepType,
                       .flags = step->m_StepFlags,
                       .selectionHint = step->m_SelectionHint,
                       .selectionID = step->GetSelectionID(m_world),
                       .instanceName = step->m_SelectionInstanceName};
}

void TutorialHost::UpdateGameOptions() {
    m_Tutorial.UpdateGameOptions(m_game.GetEngine().GetServices().Get<GameOptions>(), m_world);
}

void TutorialHost::SetupTutorialStep() {
    // Reset before SetupStepType, which may store a new sync count; a reset after it would wipe
    // that count and end the wait early.
    m_TutorialStepTimer = 0;
    m_WaitForAnimationSyncCount = 0;
    const TutorialStep* current = GetStep();
    if (!current)
        return;
    const TutorialStep& step = *current;
    // Must come before anything is shown, because the panel and callout code append to the lists
    // that this empties.
    ClearActiveTutorialElements();
    m_game.UpdateGameOptionsSelectionState(true);
    if (PopupManager* popups = m_game.GetRefs().m_PopupManager.Get())
        popups->HandleTutorialFlags(step.m_StepFlags);
    // Leaving ends the set-up here, so no panel, pan or callout is started on a board that is
    // being left.
    if (step.m_StepType == TutorialStepType::ExitTutorial) {
        ExitTutorial();
        return;
    }
    SetupStepType(step);
    PanMap(step);
    if (Has(step, TutorialStep::MagnifyCard))
        MagnifyStepCard(step);
    if (Has(step, TutorialStep::UnmagnifyCard))
        UnmagnifyStepCard();
    // Callouts come after the pan and the magnifying, since a copy takes its anchor's position
    // once, at the moment it is placed.
    ShowTutorialCallouts(step);
}

// Types that fall to the default need no preparation; overlay and empty steps, for instance, do
// their work in UpdateTutorial.
void TutorialHost::SetupStepType(const TutorialStep& step) {
    switch (step.m_StepType) {
    case TutorialStepType::TextPopup: ShowTutorialPanel(step, true); break;
    case TutorialStepType::UserAction: ShowTutorialPanel(step, false); break;
    case TutorialStepType::OpponentAction:
        m_game.GetEngine().GetServices().Get<KestrovanLib>().SetTutorialAIStepHint(
            static_cast<SelectionHint>(step.m_SelectionHint));
        break;
    case TutorialStepType::Wait:
        if (step.IsWaitForAnimationSync()) {
            // For a synchronised wait m_SelectionID holds a number of animations, not an instance.
            // Zero stands for one.
            const std::int32_t count = step.m_SelectionID != 0 ? step.m_SelectionID : 1;
            const KestrovanAnimationManager* animation = m_game.GetRefs().m_AnimationManager.Get();
            // What is already on its way there counts, or the wait would outlast the moves that it waits for.
            const std::int32_t underWay =
                animation ? animation->CountCurrentAnimationEntriesToDestination(step.m_SelectionHint) : 0;
            // With three animations asked for and one under way, two remain to be counted. With
            // four under way the result is zero, never negative, and the later checks for zero
            // still hold.
            m_WaitForAnimationSyncCount = count > underWay ? count - underWay : 0;
        }
        break;
    default: break;
    }
}

void TutorialHost::ExitTutorial() {
    engine::Engine& engine = m_game.GetEngine();
    ScreenManager& screens = ScreenManager::instance(engine);
    // Chosen before the switch at the end, so that the front end already knows which screen to
    // open on.
    screens.SetOnStartScreen(ScreenId::OfflineGames);
    engine.GetServices().Get<KestrovanLib>().ExitCurrentGame();
    // The library's game is over: nothing may pump it until the scene is gone.
    m_game.PauseButtonPressed();
    screens.GoToFrontEndScreens(false, 0, false);
}

// An instance ID of zero means that the step does not move the map. A country that is not found
// leaves the map where it is, too.
void TutorialHost::PanMap(const TutorialStep& step) {
    const BoardRefs& refs = m_game.GetRefs();
    if (step.m_AutoAnimateCountryInstanceIDMap == 0 || !refs.m_CountryManager || !refs.m_MapRoot)
        return;
    const KestrovanCountry* country =
        refs.m_CountryManager->GetCountryByInstanceID(step.m_AutoAnimateCountryInstanceIDMap);
    if (!country)
        return;
    // The first matching flag wins: zoom out, then percentage, then zoom in, with halfway as the
    // default. A percentage step with optional data 75 gives 0.75.
    float zoom = 0.5f;
    if (Has(step, TutorialStep::MapZoomOut))
        zoom = 0;
    else if (Has(step, TutorialStep::MapZoomPercentage))
        zoom = static_cast<float>(step.m_SelectionOptionalData) / 100;
    else if (Has(step, TutorialStep::MapZoomIn))
        zoom = 1;
    refs.m_MapRoot->AutoAnimateToGameObject(&country->GetObject(), zoom);
}

void TutorialHost::MagnifyStepCard(const TutorialStep& step) {
    const BoardRefs& refs = m_game.GetRefs();
    KestrovanMagnifyManager* magnify = refs.m_MagnifyManager.Get();
    if (!refs.m_CardManager || !magnify)
        return;
    engine::SceneObject* object = refs.m_CardManager->GetCardFromInstanceID(step.GetSelectionID(m_world), false);
    CardObject* card = object ? object->GetComponent<CardObject>() : nullptr;
    CardObject* magnified = magnify->GetMagnifiedCard();
    // A card that is already magnified is left alone, so consecutive steps about the same card do
    // not shrink and enlarge it again.
    if (!card || card == magnified)
        return;
    if (magnified)
        magnified->Unmagnify(true, true);
    magnify->SetUseOverrideLayer(true);
    card->Magnify(true, true);
}

// Acts on whichever card is magnified, not on the step's selection. With none magnified the
// override layer is left untouched as well.
void TutorialHost::UnmagnifyStepCard() {
    KestrovanMagnifyManager* magnify = m_game.GetRefs().m_MagnifyManager.Get();
    CardObject* magnified = magnify ? magnify->GetMagnifiedCard() : nullptr;
    if (!magnified)
        return;
    magnify->SetUseOverrideLayer(false);
    magnified->Unmagnify(true, true);
    magnify->ForceOverrideLayerOff();
}

// The flags decide which controls appear. A text with neither button flag gets the single confirm
// button; with only the hide flag it gets the bare prompt; with both flags it gets just the double
// button. A user action gets neither button.
void TutorialHost::ShowTutorialPanel(const TutorialStep& step, bool bConfirmButton) {
    const TutorialPanelRefs& panel = m_game.GetRefs().m_Tutorial;
    const bool bHideConfirm = Has(step, TutorialStep::HideTutorialButtonCheck);
    const bool bPrevious = Has(step, TutorialStep::ShowTutorialPreviousButton);
    if (panel.m_TutorialPanel) {
        engine::RectTransform& rect = engine::RectTransform::Of(*panel.m_TutorialPanel);
        // Read before the anchors change and written back afterwards, so that a layout decides
        // where the panel sits but not how large it is.
        const engine::Vector2 size = rect.GetSize();
        if (const TutorialPanelLayout* layout = m_Tutorial.GetTutorialPanelLayout()) {
            rect.SetAnchors({layout->m_AnchorMin.x, layout->m_AnchorMin.y},
                            {layout->m_AnchorMax.x, layout->m_AnchorMax.y});
            rect.SetAnchoredPosition({layout->m_AnchoredPosition.x, layout->m_AnchoredPosition.y});
        } else {
            // Without a layout from the script the panel is centred, rather than left where an
            // earlier step put it.
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect.SetAnchoredPosition({0, 0});
        }
        rect.SetSize(size);
        SetShown(panel.m_TutorialRoot, true);
        SetKey(panel.m_TutorialPanelText_Label, step.m_TutorialText);
        if (panel.m_TutorialPanelPrompt) {
            // The bare prompt stands in where no button carries the text: a user action shows it,
            // a plain text popup does not, and the previous-button flag hides it for both.
            panel.m_TutorialPanelPrompt->GetObject().SetActive((!bConfirmButton || bHideConfirm) && !bPrevious);
            panel.m_TutorialPanelPrompt->SetKeyText(step.m_TutorialPrompt);
        }
        // The same prompt goes to the button labels whether or not they will be visible; the code
        // further down decides which of them is seen.
        SetKey(panel.m_TutorialPanelPrompt_Button, step.m_TutorialPrompt);
        SetKey(panel.m_TutorialPanelPrompt_DoubleButton, step.m_TutorialPrompt);
        if (panel.m_TutorialPanelStepIndex)
            panel.m_TutorialPanelStepIndex->SetText("");
        if (panel.m_TutorialRoot)
            m_TutorialElementsActive.push_back(panel.m_TutorialRoot);
    }
    SetShown(panel.m_TutorialPanelText_ButtonConfirm, false);
    if (engine::Button* confirm = panel.m_TutorialPanelButton.Get()) {
        // Visibility and interactability are set together, so a hidden confirm button cannot stay
        // pressable from an earlier step.
        const bool bShown = bConfirmButton && !bHideConfirm;
        confirm->GetObject().SetActive(bShown);
        confirm->SetInteractable(bShown);
    }
    SetShown(panel.m_TutorialPanelDoubleButton, bConfirmButton && bPrevious);
}

void TutorialHost::ShowTutorialCallouts(const TutorialStep& step) {
    const TutorialPanelRefs& panel = m_game.GetRefs().m_Tutorial;
    for (const TutorialCallout& callout : step.m_Callouts) {
        // The scripts know no negative index or type; one is a slip that must not reach an array.
        if (callout.m_CalloutIndex < 0 || callout.m_CalloutType < 0)
            continue;
        const auto index = static_cast<std::size_t>(callout.m_CalloutIndex);
        // The index is tried first and the type only if that index has no template. Once a
        // template is found, a missing anchor drops the callout instead of falling back to the
        // type.
        if (index < panel.m_TutorialInterfaceCalloutTemplates.size() &&
            panel.m_TutorialInterfaceCalloutTemplates[index]) {
            engine::SceneObject* anchor = FindCalloutAnchor(callout);
            std::unique_ptr<engine::SceneObject> copy =
                anchor ? panel.m_TutorialInterfaceCalloutTemplates[index](m_game.GetEngine()) : nullptr;
            if (!copy)
                continue;
            // The anchor takes ownership and the local pointer is empty from here on, so the rest
            // works through the returned reference.
            engine::SceneObject& placed = anchor->AddChild(std::move(copy));
            placed.GetTransform().SetPosition(anchor->GetTransform().GetPosition());
            placed.SetActive(true);
            // Copies are listed apart from the scene's own callouts below: copies are destroyed
            // when the step is cleared, while the scene's callouts are just hidden for reuse.
            m_TutorialElementsCreated.emplace_back(placed);
            continue;
        }
        const auto type = static_cast<std::size_t>(callout.m_CalloutType);
        if (type < panel.m_TutorialInterfaceCallouts.size() && panel.m_TutorialInterfaceCallouts[type]) {
            panel.m_TutorialInterfaceCallouts[type]->SetActive(true);
            m_TutorialElementsActive.push_back(panel.m_TutorialInterfaceCallouts[type]);
        }
    }
}

engine::SceneObject* TutorialHost::FindCalloutAnchor(const TutorialCallout& callout) const {
    const BoardRefs& refs = m_game.GetRefs();
    // A callout without an instance type has one possible anchor, the action-phase token, and only
    // for the marker template's index.
    if (callout.m_CalloutInstanceType <= 0) {
        if (callout.m_CalloutIndex != k_actionPhaseMarkerTemplate || !refs.m_KestrovanUpperHUD)
            return nullptr;
        return refs.m_KestrovanUpperHUD->GetTrackActionPhaseToken();
    }
    const std::int32_t id = m_world.GetInstanceID(callout.m_CalloutInstanceType, callout.m_CalloutInstanceName);
    // Zero means that the world knows no such instance, so there is nothing to attach to.
    if (id == 0)
        return nullptr;
    if (callout.m_CalloutInstanceType == k_cardInstanceType)
        return refs.m_CardManager ? refs.m_CardManager->GetCardFromInstanceID(id, false) : nullptr;
    if (callout.m_CalloutInstanceType == k_countryInstanceType) {
        KestrovanCountry* country = refs.m_CountryManager ? refs.m_CountryManager->GetCountryByInstanceID(id) : nullptr;
        return country ? &country->GetObject() : nullptr;
    }
    return nullptr;
}

// Runs when a step is left and again when one is set up. Both lists are emptied, so the second
// call finds nothing to do.
void TutorialHost::ClearActiveTutorialElements() {
    for (const engine::Handle<engine::SceneObject>& element : m_TutorialElementsActive)
        SetShown(element, false);
    m_TutorialElementsActive.clear();
    for (const engine::Handle<engine::SceneObject>& element : m_TutorialElementsCreated) {
        if (element)
            element->DestroyNow();
    }
    m_TutorialElementsCreated.clear();
}

// Called to move the script itself; it shows nothing new. The popup flag is read from the step
// being left, so it has to be handled before the script moves on.
void TutorialHost::Advance() {
    ClearActiveTutorialElements();
    const TutorialStep* step = GetStep();
    if (!step)
        return;
    if (PopupManager* popups = m_game.GetRefs().m_PopupManager.Get();
        popups && Has(*step, TutorialStep::DismissCurrentPopup))
        popups->SetPopup(EPopups::NONE);
    m_Tutorial.Advance();
}

void TutorialHost::BackUp() {
    ClearActiveTutorialElements();
    m_Tutorial.Backup();
}

// The handlers here use this rather than Advance, which would move the script without setting the
// next step up.
void TutorialHost::AdvanceTutorial() {
    m_game.AdvanceTutorial();
}

void TutorialHost::BackupTutorial() {
    m_game.BackupTutorial();
}

// Choosing an option moves on only from a user action; under other step types the script stays
// where it is.
void TutorialHost::HandleTutorialGameOptionSelection() {
    const TutorialStep* step = GetStep();
    if (step && step->m_StepType == TutorialStepType::UserAction)
        AdvanceTutorial();
}

bool TutorialHost::PauseSimulationForTutorial() const {
    const TutorialStep* step = GetStep();
    if (!step)
        return false;
    // A flagged wait must let the library run while animations are still to be counted, or they
    // would never arrive. With a count of two this is false, and it turns true once the count is
    // zero.
    if (Has(*step, TutorialStep::PauseSimulation))
        return step->m_StepType != TutorialStepType::Wait || m_WaitForAnimationSyncCount == 0;
    // Without the flag, a text holds the library while its confirm button is offered. A text that
    // hides the button waits for something else, which may need the library to go on.
    return step->m_StepType == TutorialStepType::TextPopup && !Has(*step, TutorialStep::HideTutorialButtonCheck);
}

void TutorialHost::OnActionConfirmButtonTutorialPressed() {
    const TutorialStep* step = GetStep();
    // With neither bit or with both, a button is offered and the press counts. With the hide bit
    // alone the masked value equals it, and the press is ignored.
    if (step && step->m_StepType == TutorialStepType::TextPopup &&
        (step->m_StepFlags & k_buttonBits) != TutorialStep::HideTutorialButtonCheck)
        AdvanceTutorial();
}

void TutorialHost::OnActionPreviousButtonTutorialPressed() {
    const TutorialStep* step = GetStep();
    if (step && step->m_StepType == TutorialStepType::TextPopup && Has(*step, TutorialStep::ShowTutorialPreviousButton))
        BackupTutorial();
}

void TutorialHost::OnCardMagnified(std::int32_t cardInstanceID, bool bMagnified) {
    const TutorialStep* step = GetStep();
    // The direction picks the flag, so shrinking a card does not satisfy a step that waits for one
    // to be enlarged.
    if (!step || step->m_StepType != TutorialStepType::TextPopup ||
        !Has(*step, bMagnified ? TutorialStep::WaitForMagnify : TutorialStep::WaitForUnmagnify))
        return;
    const std::uint16_t id = step->GetSelectionID(m_world);
    // A step that names no card resolves to zero and accepts any card.
    if (id == 0 || id == cardInstanceID)
        AdvanceTutorial();
}

void TutorialHost::OnAnimationBegin(std::int32_t destinationLocatorIndex) {
    const TutorialStep* step = GetStep();
    KestrovanAnimationManager* animation = m_game.GetRefs().m_AnimationManager.Get();
    // The manager is asked to wait only once the sync count has run down to zero; a start before
    // that registers nothing here.
    if (step && step->m_StepType == TutorialStepType::Wait && Has(*step, TutorialStep::WaitForAnimation) &&
        step->IsWaitForAnimationSync() && m_WaitForAnimationSyncCount == 0 &&
        destinationLocatorIndex == step->m_SelectionHint && animation)
        animation->AddWaitForDestination(step->m_SelectionHint);
}

void TutorialHost::OnAnimationEnd(std::int32_t destinationLocatorIndex) {
    const TutorialStep* step = GetStep();
    const KestrovanAnimationManager* animation = m_game.GetRefs().m_AnimationManager.Get();
    // Another animation may still be heading to the same place. If two cards fly there, the end of
    // the first does not advance while the second is on its way.
    if (step && step->m_StepType == TutorialStepType::Wait && Has(*step, TutorialStep::WaitForAnimation) &&
        m_WaitForAnimationSyncCount == 0 && destinationLocatorIndex == step->m_SelectionHint && animation &&
        !animation->IsAnimationToDestination(step->m_SelectionHint))
        AdvanceTutorial();
}

void TutorialHost::UpdateTutorial(float deltaTime) {
    const TutorialStep* step = GetStep();
    if (!step)
        return;
    // Added before the switch, because an advance inside it may set the next step up, whose timer
    // has to start from zero.
    m_TutorialStepTimer += deltaTime;
    switch (step->m_StepType) {
    case TutorialStepType::OperationsOverlay: UpdateOperationsOverlay(*step); break;
    case TutorialStepType::Wait: UpdateWait(*step); break;
    // An empty step advances on an update and not during set-up, so its pan, magnifying and
    // callouts are still carried out first.
    case TutorialStepType::Empty: AdvanceTutorial(); break;
    default: break;
    }
}

void TutorialHost::UpdateOperationsOverlay(const TutorialStep& step) {
    const BoardRefs& refs = m_game.GetRefs();
    OperationsOverlayUSView* overlay = refs.m_OperationsOverlayUS.Get();
    // Tested again on each update until the overlay is up with the display type that the hint
    // names.
    if (!overlay || !overlay->IsOverlayActive() || overlay->GetActiveDisplayType() != step.m_SelectionHint)
        return;
    if (step.m_SelectionHint == k_warOfIdeas && refs.m_CountryManager) {
        // A country that the board lacks gets no preview; the overlay is not handed a country that is not there.
        if (KestrovanCountry* country = refs.m_CountryManager->GetCountryByInstanceID(step.GetSelectionID(m_world)))
            overlay->SelectWarOfIdeasTarget(country, true, false, 0);
    }
    AdvanceTutorial();
}

// The conditions exclude each other in this order: a step flagged for both animation and options
// is judged by the animation alone. A wait with none of them is not advanced here.
void TutorialHost::UpdateWait(const TutorialStep& step) {
    if (Has(step, TutorialStep::WaitForAnimation)) {
        const KestrovanAnimationManager* animation = m_game.GetRefs().m_AnimationManager.Get();
        // Polling covers the case where nothing is flying to the place any more, or nothing ever
        // was, and so no end notice would come to move the step on.
        if (animation && m_WaitForAnimationSyncCount == 0 && !animation->IsAnimationToDestination(step.m_SelectionHint))
            AdvanceTutorial();
    } else if (Has(step, TutorialStep::WaitForAvailableOptions)) {
        if (m_game.GetEngine().GetServices().Get<GameOptions>().GetOptionCount() >= 1)
            AdvanceTutorial();
    } else if (step.IsWaitForActionRound()) {
        // World data is read afresh on each update, and the step advances only when the round
        // equals the hint exactly.
        const GameData::WorldData world = m_game.ReadWorldData();
        if (static_cast<std::uint16_t>(world.actionRound) == step.m_SelectionHint)
            AdvanceTutorial();
    }
}

} // namespace kestrovan

/*
 * Runs the popup in which up to two cards and a posture are resolved, and reports the player's
 * choices to the library. StartReassessment clears the popup and opens the first drop place,
 * PlaceCard records each card, UpdateSelectionState offers the buttons for what GameOptions
 * allows, and OnSelectionButtonPressed selects the option. SetDismissVisible then swaps the prompt
 * for the dismiss button, whose press commits and closes the popup. RebuildInterface restores the
 * same display from the library's record. The instance ids in m_cardInstanceIDs link these steps,
 * with 0 for an empty place.
 */
#include "decisions/panels/ActionPopup_Reassessment.h"

#include "board/KestrovanGame.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "decisions/popups/PopupParts.h"
#include "engine/core/Engine.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/animation/AnimationManager.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragTargetZone.h"
#include "framework/localization/UILocalizedText.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

namespace kestrovan {
namespace {

constexpr std::string_view k_selectCard = "Key_Reassess_SelectCard";
constexpr std::string_view k_resolveOrder = "Key_Reassess_ResolveOrder";

} // namespace

// True just while the dismiss button is shown, so hiding that button, in Cleanup or on its press,
// also ends the block.
bool ActionPopup_Reassessment::BlockGameUpdate() {
    return popup::IsShown(m_ButtonDismiss);
}

// The state is not stored anywhere: it is read back from which scene object is shown, and the
// first one found wins. A slot with nothing shown, or an index outside the slots, gives
// k_stateNone.
std::int32_t ActionPopup_Reassessment::GetShownState(std::int32_t index) const {
    if (index == k_postureSlot) {
        for (std::size_t state = 0; state < m_postureStates.size(); ++state) {
            if (popup::IsShown(m_postureStates[state]))
                return static_cast<std::int32_t>(state);
        }
        return k_stateNone;
    }
    if (index < 0 || index >= k_postureSlot)
        return k_stateNone;
    const ReassessmentCardState& slot = m_cardStates[static_cast<std::size_t>(index)];
    // The order has to follow the numbers that SetCardState tests, 0, 1, 2 and then resolved, or a
    // state would be read back as a different one.
    const engine::Handle<engine::SceneObject>* objects[] = {&slot.nonJihadEvent, &slot.willNotResolve,
                                                            &slot.willResolve, &slot.resolved};
    for (std::size_t state = 0; state < std::size(objects); ++state) {
        if (popup::IsShown(*objects[state]))
            return static_cast<std::int32_t>(state);
    }
    return k_stateNone;
}

// Returns the popup to an empty display. It leaves the prompt and the popup's own object as they
// are, so callers that close the popup deactivate the object themselves. Only the tokens in
// m_Tokens are destroyed, not the cards.
void ActionPopup_Reassessment::Cleanup() {
    popup::DestroyAll(m_Tokens);
    m_cardInstanceIDs = {};
    for (const auto& button : m_cardButtons)
        popup::SetShown(button, false);
    popup::SetShown(m_postureButton, false);
    popup::SetShown(m_ButtonDismiss, false);
    // The bound includes k_postureSlot, so the posture's marks are cleared along with those of the
    // cards. k_stateNone matches none of the marks and therefore hides them all.
    for (std::int32_t index = 0; index <= k_postureSlot; ++index)
        SetCardState(index, k_stateNone);
}

// Checks the controller before clearing, because AddPostureToken uses it without a test of its
// own. Cleanup must come before the token is added, since it destroys whatever m_Tokens holds.
void ActionPopup_Reassessment::StartReassessment(std::int32_t newPosture) {
    if (!CheckController())
        return;
    Cleanup();
    InstallDragTarget(0);
    // A posture of 0 means that there is no token to show; the posture's first mark appears either
    // way.
    if (newPosture != 0)
        AddPostureToken(newPosture);
    SetCardState(k_postureSlot, 0);
    popup::SetShown(m_promptRoot, true);
    SetPrompt(k_selectCard);
}

// Records a card that has been put in a place and shows its state. It does not move the card
// object; when the display is rebuilt, PlaceCardObject does that.
void ActionPopup_Reassessment::PlaceCard(std::int32_t cardInstanceID, std::int32_t index, std::int32_t state) {
    if (!CheckController())
        return;
    if (index < 0 || index > 1 || cardInstanceID <= 0 || state > k_stateResolved) {
        GetEngine().GetLog().Error("ActionPopup_Reassessment: invalid data!");
        return;
    }
    // The next card goes to the second place.
    if (index == 0)
        InstallDragTarget(1);
    m_cardInstanceIDs[static_cast<std::size_t>(index)] = cardInstanceID;
    SetCardState(index, state);
}

// Shows the one mark that belongs to the state and hides the others, so a slot never has two marks
// after this call. Index k_postureSlot addresses the posture, where the state is the position in
// m_postureStates.
void ActionPopup_Reassessment::SetCardState(std::int32_t index, std::int32_t state) {
    if (index < 0 || index > k_postureSlot) {
        GetEngine().GetLog().Error("ActionPopup_Reassessment: invalid data!");
        return;
    }
    if (index == k_postureSlot) {
        for (std::size_t shown = 0; shown < m_postureStates.size(); ++shown)
            popup::SetShown(m_postureStates[shown], static_cast<std::int32_t>(shown) == state);
        return;
    }
    const ReassessmentCardState& slot = m_cardStates[static_cast<std::size_t>(index)];
    popup::SetShown(slot.nonJihadEvent, state == 0);
    popup::SetShown(slot.willNotResolve, state == 1);
    popup::SetShown(slot.willResolve, state == 2);
    popup::SetShown(slot.resolved, state == k_stateResolved);
}

void ActionPopup_Reassessment::SetDismissVisible() {
    // With no button to press, the popup could not be closed by the player, so it is cleared and
    // hidden at once.
    if (!m_ButtonDismiss) {
        Cleanup();
        GetObject().SetActive(false);
        return;
    }
    m_ButtonDismiss->SetActive(true);
    popup::SetShown(m_promptRoot, false);
}

void ActionPopup_Reassessment::OnButtonPressedDismiss() {
    // Hidden ahead of the commit, so that BlockGameUpdate already answers false if the commit
    // leads to further updates.
    popup::SetShown(m_ButtonDismiss, false);
    // The commit goes through the controller whatever the scene shows of a prompt: without it the library would wait
    // for ever.
    if (m_gameController)
        m_gameController->OnButtonPressedCommit();
    Cleanup();
    GetObject().SetActive(false);
}

// Clears first, so old tokens and ids are gone even if there turns out to be nothing to restore.
// The prompt and the drop place are derived from the record rather than from what was shown
// before.
void ActionPopup_Reassessment::RebuildInterface() {
    Cleanup();
    if (!CheckController())
        return;
    const std::optional<GameData::PlayerReassessmentState> record =
        GetEngine().GetServices().Get<KestrovanLib>().GetGamePlayerReassessmentState(0);
    // A posture state of 0 in the record counts as nothing to show, and the cleared popup is left
    // as it is.
    if (!record || record->postureState == 0)
        return;
    GetObject().SetActive(true);
    // The ids are recorded as PlaceCard does, so that the resolve buttons work after an undo or a reload too.
    if (record->reassCardInstance1 != 0) {
        PlaceCardObject(record->reassCardInstance1, 0);
        // As in PlaceCard, a filled first place moves the drop target on to the second; otherwise
        // the first one is opened again.
        InstallDragTarget(1);
        SetCardState(0, record->reassCardState1);
    } else {
        InstallDragTarget(0);
    }
    if (record->reassCardInstance2 != 0) {
        PlaceCardObject(record->reassCardInstance2, 1);
        SetCardState(1, record->reassCardState2);
    }
    AddPostureToken(static_cast<std::int32_t>(record->newPosture));
    SetCardState(k_postureSlot, record->postureState);
    SetPrompt(record->reassResolveStarted != 0 ? k_resolveOrder : k_selectCard);
}

// Offers a button for each card or posture that can be selected now. Without bHighlight the
// buttons stay hidden, yet the prompt still changes as soon as something is selectable.
void ActionPopup_Reassessment::UpdateSelectionState(bool bHighlight) {
    const auto& options = GetEngine().GetServices().Get<GameOptions>();
    for (std::size_t slot = 0; slot < m_cardButtons.size(); ++slot) {
        if (!m_cardButtons[slot])
            continue;
        const std::int32_t id = m_cardInstanceIDs[slot];
        // An empty place has id 0 and is ruled out before the options are asked.
        const bool bSelectable = id != 0 && options.IsSelectableInstanceID(static_cast<std::uint16_t>(id));
        m_cardButtons[slot]->SetActive(bHighlight && bSelectable);
        if (bSelectable)
            SetPrompt(k_resolveOrder);
    }
    if (!m_postureButton)
        return;
    // One button serves both postures, so either hint is enough to offer it.
    const bool bPosture =
        options.IsSelectableHint(SelectionHint::HardPosture) || options.IsSelectableHint(SelectionHint::SoftPosture);
    m_postureButton->SetActive(bHighlight && bPosture);
    if (bPosture)
        SetPrompt(k_resolveOrder);
}

// Passes a press on to the options. The button and the mark change only once the option has been
// selected, so a press that is no longer valid leaves the display untouched.
void ActionPopup_Reassessment::OnSelectionButtonPressed(std::int32_t index) {
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    if (index == k_postureSlot) {
        // Soft is merely the fallback here and may not be selectable either, which is why the
        // chosen hint is tested again below.
        const SelectionHint hint = options.IsSelectableHint(SelectionHint::HardPosture) ? SelectionHint::HardPosture
                                                                                        : SelectionHint::SoftPosture;
        if (options.IsSelectableHint(hint) && options.SelectOptionByHint(hint)) {
            popup::SetShown(m_postureButton, false);
            SetCardState(k_postureSlot, 1);
        }
        return;
    }
    if (index < 0 || index > 1)
        return;
    const auto slot = static_cast<std::size_t>(index);
    const auto id = static_cast<std::uint16_t>(m_cardInstanceIDs[slot]);
    if (id != 0 && options.IsSelectableInstanceID(id) && options.SelectOptionByInstanceID(id)) {
        popup::SetShown(m_cardButtons[slot], false);
        SetCardState(index, k_stateResolved);
    }
}

void ActionPopup_Reassessment::RegisterAnimationLocators(AnimationManager& manager) {
    for (std::size_t slot = 0; slot < m_cardLocators.size(); ++slot) {
        // The slot number doubles as the index of the location, so slot 1 keeps index 1 even when
        // slot 0 has no locator and is skipped.
        if (m_cardLocators[slot])
            manager.SetAnimationLocator(k_cardLocation, static_cast<std::int32_t>(slot), m_cardLocators[slot].Get());
    }
}

bool ActionPopup_Reassessment::CheckController() {
    if (m_gameController)
        return true;
    GetEngine().GetLog().Error("ActionPopup_Reassessment: Game controller is null!");
    return false;
}

// Both places are registered under the same zone slot, so opening the second takes over from the
// first. The target is used as an index unchecked and must be 0 or 1.
void ActionPopup_Reassessment::InstallDragTarget(std::size_t target) {
    const auto& drag = m_gameController ? m_gameController->GetDragManager() : engine::Handle<DragManager>();
    if (drag)
        drag->SetDragTargetZone(k_dragZoneSlot, m_cardDragTargets[target].Get());
}

// The controller must be set; both callers check it beforehand.
void ActionPopup_Reassessment::AddPostureToken(std::int32_t posture) {
    const auto& tokens = m_gameController->GetTokenManager();
    engine::SceneObject* token = tokens ? tokens->CreateTokenPosture(posture) : nullptr;
    if (!token)
        return;
    // Recorded before it is placed, so that Cleanup destroys the token even when there is no
    // locator for it.
    m_Tokens.emplace_back(token);
    if (m_postureTokenLocator)
        popup::PlaceInLocator(*token, *m_postureTokenLocator);
}

void ActionPopup_Reassessment::PlaceCardObject(std::int32_t cardInstanceID, std::size_t slot) {
    // The id is kept even if no card object is found, since the selection buttons depend on the id
    // alone.
    m_cardInstanceIDs[slot] = cardInstanceID;
    const auto& cards = m_gameController->GetCardManager();
    engine::SceneObject* card = cards ? cards->GetCardFromInstanceID(cardInstanceID, true) : nullptr;
    if (card && m_cardLocators[slot])
        popup::PlaceInLocator(*card, *m_cardLocators[slot]);
}

void ActionPopup_Reassessment::SetPrompt(std::string_view key) {
    if (m_promptText)
        m_promptText->SetKeyText(key);
}

} // namespace kestrovan

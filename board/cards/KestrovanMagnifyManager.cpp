/*
 * Runs the enlarged view of one card. Starting it looks for neighbours in the card's row, takes
 * the pick-up option if one is offered, hands out action buttons, and only then lets the base
 * class begin the flight. While it is up, swipes and arrow buttons move on to a neighbour, and an
 * action button chooses an option and closes the view. Removal undoes this: it takes the put-back
 * option if offered, drops the swipe callback and hides the controls. The buttons store no option,
 * so showing and pressing must derive the same list in the same order.
 */
#include "board/cards/KestrovanMagnifyManager.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/cards/KestrovanCard.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/animation/AnimatePlaceholder.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "framework/widgets/ColorByFaction.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

#include <algorithm>
#include <cmath>

namespace kestrovan {
namespace {

// Scene parts are optional, so an unset handle is passed over.
void SetShown(const engine::Handle<engine::SceneObject>& object, bool bShown) {
    if (object)
        object->SetActive(bShown);
}

/// The card that a sibling of the row stands for: a card, or the placeholder of a card that is away.
KestrovanCard* ResolveCard(engine::SceneObject& object) {
    if (auto* card = object.GetComponent<KestrovanCard>())
        return card;
    if (const auto* placeholder = object.GetComponent<AnimatePlaceholder>(); placeholder && placeholder->GetOwner())
        return placeholder->GetOwner()->GetObject().GetComponent<KestrovanCard>();
    return nullptr;
}

bool IsAnimating(const CardObject& card) {
    // Covers both the magnify in progress and any other flight. The view's buttons use it to
    // ignore presses until the card has come to rest.
    const auto* animate = card.GetObject().GetComponent<AnimateObject>();
    return card.IsMagnifying() || (animate && animate->IsAnimating());
}

/// The colour of an action button: the opponent's event in the opponent's colours, the automatic event in its own.
std::uint32_t GetButtonColorIndex(SelectionHint hint) {
    switch (hint) {
    case SelectionHint::PlayOpponentEvent: return 1;
    case SelectionHint::PlayAutomaticEvent: return 2;
    default: return 0;
    }
}

/// The hints of the list that have an action button, in list order: those whose row in the hint table has a text.
std::vector<std::pair<SelectionHint, std::string_view>> GetActions(const std::vector<SelectionHint>& hints) {
    // Hints without a row or text are dropped, so a place in this list is not a place in the
    // hints: of A, B and C where B has no text, C comes second. Code that pairs actions with
    // buttons must count in this list.
    std::vector<std::pair<SelectionHint, std::string_view>> actions;
    for (const SelectionHint hint : hints) {
        const auto* row = InterfaceSelectionHints::FindSelectionHintDefinition(static_cast<int>(hint));
        if (row && row->m_OptionTextDisplay)
            actions.emplace_back(hint, *row->m_OptionTextDisplay);
    }
    return actions;
}

} // namespace

std::uint16_t KestrovanMagnifyManager::GetSelectionID(const CardObject& card) {
    const auto* drag = card.GetObject().GetComponent<DragObject>();
    // The id set on the drag object wins; 0 there, or no drag object, falls back to the card's
    // instance id.
    const std::uint16_t id = drag ? drag->GetDragSelectionID() : 0;
    return id != 0 ? id : static_cast<std::uint16_t>(card.GetCardInstanceID());
}

KestrovanCard* KestrovanMagnifyManager::GetNeighborLeft() const {
    return m_MagnifiedCardNeighborLeft.Get();
}

KestrovanCard* KestrovanMagnifyManager::GetNeighborRight() const {
    return m_MagnifiedCardNeighborRight.Get();
}

AnimationLocator* KestrovanMagnifyManager::GetMagnifyCardLocator(CardObject& card, bool bTutorialMagnify) {
    // The tutorial's place is used only if the scene has one; otherwise the base class chooses.
    if (bTutorialMagnify && m_TutorialMagnifyCardLocator)
        return m_TutorialMagnifyCardLocator.Get();
    return MagnifyManager::GetMagnifyCardLocator(card, bTutorialMagnify);
}

bool KestrovanMagnifyManager::IsTutorialMagnify(const CardObject& card) const {
    return m_KestrovanGame && m_KestrovanGame->UsesTutorialMagnifyLocator(card.GetCardInstanceID());
}

bool KestrovanMagnifyManager::StartMagnifyCard(CardObject& card, bool bTutorialMagnify) {
    // A caller that did not ask for the tutorial's place still gets it when the game wants it for
    // this card. The changed flag is what the base class and the locator lookup below receive.
    if (!bTutorialMagnify && IsTutorialMagnify(card)) {
        bTutorialMagnify = true;
        m_bUseOverrideLayer = true;
    }
    // Must precede the search for neighbours, which fills only empty handles: one left from the
    // last card would be kept.
    HideMagnifyControls();
    SetShown(m_MagnifiedCardShadow, false);
    SetShown(m_MagnifiedCardShadowTutorial, false);
    // Done before the base class starts the flight, because the search goes by the card's position
    // among its parent's children.
    if (m_bEnableNeighborButtons)
        FindNeighbors(card.GetObject());
    // With neighbour buttons disabled both handles are still empty here, so the two arrows stay
    // hidden.
    SetShown(m_MagnifiedCardButtonLeft, static_cast<bool>(m_MagnifiedCardNeighborLeft));
    SetShown(m_MagnifiedCardButtonRight, static_cast<bool>(m_MagnifiedCardNeighborRight));

    const std::uint16_t id = GetSelectionID(card);
    // No option is picked while a popup is up or merely hidden. A missing game or popup manager
    // counts as no popup.
    const PopupManager* popups = m_KestrovanGame ? m_KestrovanGame->GetPopupManager().Get() : nullptr;
    if (!popups || !popups->HasActiveOrHiddenPopup())
        PickUp(id);
    // Read after the pick-up, which can change the options that the card offers.
    if (m_bEnableMagnifyActionButtons)
        ShowActionButtons(id);

    if (!MagnifyManager::StartMagnifyCard(card, bTutorialMagnify))
        return false;
    auto* animate = card.GetObject().GetComponent<AnimateObject>();
    if (animate) {
        SetMagnifyRates(*animate);
        // One end callback is kept at a time. If another card is magnified before the last flight
        // ended, the earlier callback goes, so that it cannot bring up the shadows for the wrong
        // card.
        if (m_endSubscriber)
            m_endSubscriber->RemoveOnEndAnimationCallback(m_endSubscription);
        m_endSubscriber = animate;
        m_endSubscription = animate->AddOnEndAnimationCallback(
            *this, [this](AnimateObject&, AnimationLocator*, AnimationLocator*) { OnMagnifyEnd(); });
    }
    // Every drag of a magnified card is a swipe, also without a neighbour to swipe to: a drag that carried the card
    // off would leave the magnify up, and the game held, over an empty place.
    auto* drag = card.GetObject().GetComponent<DragObject>();
    if (drag) {
        // A card takes its draggability from the place it reaches, so the place is set to allow
        // drags; otherwise the arrival could end the swiping.
        if (auto* locator = dynamic_cast<KestrovanAnimationLocator*>(GetMagnifyCardLocator(card, bTutorialMagnify)))
            locator->m_CardDragType = ECardDragType::Always;
        drag->SetIsDraggable(true);
        m_swipeDrag = drag;
        m_swipeSubscription = drag->AddOverrideDragCallback(
            *this, [this](DragObject& dragged, engine::PointerEvent* event) { Swipe(dragged, event); });
    }
    return true;
}

void KestrovanMagnifyManager::FindNeighbors(const engine::SceneObject& card) {
    const engine::SceneObject* row = card.GetParent();
    if (!row)
        return;
    // A snapshot, since nothing here may change the row, but a handle may go stale.
    std::vector<engine::SceneObject*> siblings;
    for (const auto& child : row->GetChildren())
        siblings.push_back(child.Get());
    // A card that is not among its parent's children has no neighbours, and both handles stay
    // empty.
    const auto at = std::ranges::find(siblings, &card);
    if (at == siblings.end())
        return;
    // An unset, inactive or face-down sibling, or one that stands for no card, is stepped over and
    // does not end the search.
    const auto usable = [](engine::SceneObject* sibling) -> KestrovanCard* {
        if (!sibling || !sibling->IsActiveSelf())
            return nullptr;
        KestrovanCard* neighbor = ResolveCard(*sibling);
        return neighbor && !neighbor->IsShowingCardBack() ? neighbor : nullptr;
    };
    // The reversed iterator starts just before the card, so the nearest sibling is tried first. In
    // a row A B C D with C magnified and B face down, the left neighbour is A and the right one D.
    for (auto it = std::make_reverse_iterator(at); it != siblings.rend() && !m_MagnifiedCardNeighborLeft; ++it)
        m_MagnifiedCardNeighborLeft = usable(*it);
    for (auto it = at + 1; it != siblings.end() && !m_MagnifiedCardNeighborRight; ++it)
        m_MagnifiedCardNeighborRight = usable(*it);
}

void KestrovanMagnifyManager::PickUp(std::uint16_t id) {
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    const std::vector<SelectionHint> hints = options.GetSelectionHints(id);
    // The card's own pick-up, and never merely its first option, which might play it.
    for (const SelectionHint pickUp : {SelectionHint::PickUpCard, SelectionHint::PickUpResolvingCard}) {
        if (std::ranges::find(hints, pickUp) == hints.end())
            continue;
        // Once the choice is accepted the library is driven on and the options are refreshed, in
        // that order, so that the hints read next belong to the state after the pick-up.
        if (options.SelectOptionByInstanceIDAndHint(id, pickUp)) {
            GetEngine().GetServices().Get<KestrovanLib>().ForceUpdateStateMachineInput();
            options.Update();
            if (m_KestrovanGame)
                m_KestrovanGame->UpdateTutorialGameOptions();
        }
        // The first of the two hints found ends the search even if choosing it failed, so at most
        // one option is taken.
        return;
    }
}

void KestrovanMagnifyManager::ShowActionButtons(std::uint16_t id) {
    const auto actions = GetActions(GetEngine().GetServices().Get<GameOptions>().GetSelectionHints(id));
    // Without actions the panel stays as HideMagnifyControls left it, hidden.
    if (actions.empty())
        return;
    SetShown(m_MagnifiedCardActionButtonPanel, true);
    std::size_t next = 0;
    for (const auto& [hint, text] : actions) {
        // Actions beyond the last button are not shown: with three buttons, a fourth action has
        // none.
        if (next == m_MagnifiedCardActionButtons.size())
            break;
        // The slot is used up even when it is empty, and its action with it. The press handler
        // pairs by index in the same way, so skipping to the next slot here would make buttons
        // choose the wrong action.
        engine::SceneObject* button = m_MagnifiedCardActionButtons[next++].Get();
        if (!button)
            continue;
        button->SetActive(true);
        if (engine::SceneObject* label = button->FindChild("Label")) {
            if (auto* localized = label->GetComponent<UILocalizedText>())
                localized->SetKeyText(text);
        }
        if (auto* colors = button->GetComponent<ColorByFaction>())
            colors->Colorize(GetButtonColorIndex(hint));
    }
    // Buttons may still be active from an earlier card. With three buttons and one action, the
    // second and third are hidden here.
    for (; next < m_MagnifiedCardActionButtons.size(); ++next)
        SetShown(m_MagnifiedCardActionButtons[next], false);
}

void KestrovanMagnifyManager::SetMagnifyRates(AnimateObject& object) const {
    object.SetAnimateMovementRateXY(m_MagnifyMovementRateXY);
    object.SetAnimateMovementRateZ(m_MagnifyMovementRateZ);
    object.SetAnimateRotationRate(m_MagnifyRotationRate);
    object.SetAnimateScaleRate(m_MagnifyScaleRate);
}

void KestrovanMagnifyManager::OnMagnifyEnd() {
    SetShown(m_MagnifiedCardShadow, true);
    SetShown(m_MagnifiedCardShadowTutorial, true);
    // Unsubscribes after the first arrival, so that the flight back to the row does not show the
    // shadows again.
    if (m_endSubscriber)
        m_endSubscriber->RemoveOnEndAnimationCallback(m_endSubscription);
    m_endSubscriber = nullptr;
}

void KestrovanMagnifyManager::Swipe(DragObject&, engine::PointerEvent* event) {
    if (!event)
        return;
    // The drag is taken off the event at its first move, so the card stays where it is and the
    // release does not count as a click.
    event->dragTarget = nullptr;
    event->bDragging = false;
    event->bCanClick = false;
    // The delta of the move that begins a drag is the whole way from the press.
    if (std::abs(event->delta.x) <= std::abs(event->delta.y))
        return;
    // Only a mostly sideways move gets here. A delta of (30, -10) shows the left neighbour, as if
    // the row were pulled to the right; (-20, 20) has already been ignored.
    if (event->delta.x > 0)
        OnMagnifiedCardButtonLeftPressed();
    else
        OnMagnifiedCardButtonRightPressed();
}

void KestrovanMagnifyManager::OnMagnifiedCardButtonLeftPressed() {
    ShowNeighbor(m_MagnifiedCardNeighborLeft);
}

void KestrovanMagnifyManager::OnMagnifiedCardButtonRightPressed() {
    ShowNeighbor(m_MagnifiedCardNeighborRight);
}

void KestrovanMagnifyManager::ShowNeighbor(const engine::Handle<KestrovanCard>& neighbor) {
    auto* card = dynamic_cast<KestrovanCard*>(GetMagnifiedCard());
    // The handle is copied: the unmagnify clears the neighbours.
    const engine::Handle<KestrovanCard> next = neighbor;
    // Nothing happens at the end of the row or while either card is still moving.
    if (!card || !next || IsAnimating(*card) || IsAnimating(*next))
        return;
    // The order matters: closing clears the controls and neighbours, and would wipe those of the
    // next card if that were magnified first.
    card->Unmagnify(false, true);
    next->Magnify(false, false);
}

void KestrovanMagnifyManager::OnMagnifiedCardActionButtonPressed(const engine::SceneObject& button) {
    CardObject* card = GetMagnifiedCard();
    if (!m_bEnableMagnifyActionButtons || !card)
        return;
    const std::uint16_t id = GetSelectionID(*card);
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    // The list is built anew from the current options, so the option chosen is one that is on
    // offer at the time of the press.
    const auto actions = GetActions(options.GetSelectionHints(id));
    // The buttons were handed out in this order, one for each action, while they lasted.
    const std::size_t count = std::min(actions.size(), m_MagnifiedCardActionButtons.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (m_MagnifiedCardActionButtons[i].Get() != &button)
            continue;
        // The view closes only if the option was accepted; otherwise it stays open with its
        // buttons.
        if (options.SelectOptionByInstanceIDAndHint(id, actions[i].first))
            card->Unmagnify(false, true);
        return;
    }
}

void KestrovanMagnifyManager::OnUnmagnifyButtonPressed() {
    auto* card = dynamic_cast<KestrovanCard*>(GetMagnifiedCard());
    // Ignored while the card is in flight, so a second press cannot interrupt the way back.
    if (card && !IsAnimating(*card))
        card->Unmagnify(false, true);
}

bool KestrovanMagnifyManager::RemoveMagnifiedCard(CardObject& card) {
    // If the base class does not remove the card, the options, callbacks and controls are left
    // alone.
    if (!MagnifyManager::RemoveMagnifiedCard(card))
        return false;
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    // The counterpart of PickUp, but chosen by hint alone, without a card id. If the card was
    // played from the view and no put-back is on offer, this is skipped.
    if (options.IsSelectableHint(SelectionHint::PutBackCard) &&
        options.SelectOptionByHint(SelectionHint::PutBackCard)) {
        GetEngine().GetServices().Get<KestrovanLib>().ForceUpdateStateMachineInput();
        if (m_KestrovanGame)
            m_KestrovanGame->BackupTutorial();
    }
    if (auto* animate = card.GetObject().GetComponent<AnimateObject>())
        SetMagnifyRates(*animate);
    // Not dragged on its way back; the place it reaches decides again.
    if (auto* drag = card.GetObject().GetComponent<DragObject>()) {
        drag->SetIsDraggable(false);
        // The subscription belongs to the drag object that was magnified last, so it is removed
        // only from that one.
        if (m_swipeDrag.Get() == drag)
            drag->RemoveOverrideDragCallback(m_swipeSubscription);
    }
    m_swipeDrag = nullptr;
    HideMagnifyControls();
    return true;
}

// Shared by start and removal, so each magnify begins without controls or neighbours from the one
// before.
void KestrovanMagnifyManager::HideMagnifyControls() {
    SetShown(m_MagnifiedCardActionButtonPanel, false);
    SetShown(m_MagnifiedCardButtonLeft, false);
    SetShown(m_MagnifiedCardButtonRight, false);
    m_MagnifiedCardNeighborLeft = nullptr;
    m_MagnifiedCardNeighborRight = nullptr;
}

} // namespace kestrovan

/*
 * Fills a fixed set of slots with the markers that the library offers under the LeakToken hint,
 * and sends the picked marker back to it. UpdateDisplay clears the last contents, then gives each
 * offered marker a copy of its token and of the card it carries. A change of toggle shows or hides
 * that card and sets the confirm button, and the commit selects by the slot's instance id. The
 * copies are held in two lists, and the slots point to the card copies, so CleanUp resets lists
 * and slots together.
 */
#include "decisions/popups/ActionPopup_Leak.h"

#include "board/KestrovanGame.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tokens/KestrovanToken_EmbeddedCard.h"
#include "decisions/popups/PopupParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/cards/CardObject.h"
#include "framework/popups/PopupManager.h"
#include "library/GameOptions.h"

namespace kestrovan {
namespace {

/// A copy of a card comes with no face shown; in the popup it shows its whole face at its own size.
void ShowWholeCard(engine::SceneObject& card) {
    if (auto* face = card.GetComponent<KestrovanCard>())
        face->ShowFullCard(1);
}

} // namespace

void ActionPopup_Leak::UpdateDisplay(KestrovanGame& game, std::uint32_t effectSourceID) {
    const auto& cards = game.GetCardManager();
    const auto& tokens = game.GetTokenManager();
    if (!cards || !tokens) {
        GetEngine().GetLog().Error("ActionPopup_Leak: missing manager!");
        Close();
        return;
    }
    // The last display's copies must go first: slots passed over below rely on being hidden and
    // having id 0 already.
    CleanUp();
    if (engine::SceneObject* effect =
            cards->CreateTemporaryCardFromInstanceID(static_cast<std::int32_t>(effectSourceID))) {
        effect->SetActive(true);
        m_createdCards.emplace_back(effect);
        if (m_EffectCardLocator)
            popup::PlaceInLocator(*effect, *m_EffectCardLocator);
        ShowWholeCard(*effect);
    }
    const std::vector<std::uint16_t> ids =
        GetEngine().GetServices().Get<GameOptions>().GetSelectionIDsForHint(SelectionHint::LeakToken, false);
    // Slot k belongs to ids[k], and a passed-over id leaves a gap. With ids 12, 15 and 18, where
    // 15 has no token on the board, slots 0 and 2 open and slot 1 stays hidden.
    for (std::size_t k = 0; k < ids.size(); ++k) {
        if (k >= m_leakEffectSlots.size()) {
            GetEngine().GetLog().Error("ActionPopup_Leak: too many selectable tokens!");
            break;
        }
        LeakEffectSlot& slot = m_leakEffectSlots[k];
        engine::SceneObject* board = tokens->GetTokenFromInstanceID(ids[k], false);
        if (!board)
            continue;
        const auto* marker = board->GetComponent<KestrovanToken_EmbeddedCard>();
        const engine::SceneObject* carried = marker ? marker->GetCard() : nullptr;
        const auto* carriedCard = carried ? carried->GetComponent<CardObject>() : nullptr;
        // A marker without a card still gets its slot; only the preview at the target place is
        // missing.
        if (engine::SceneObject* card =
                carriedCard ? cards->CreateTemporaryCardFromInstanceID(carriedCard->GetCardInstanceID()) : nullptr) {
            m_createdCards.emplace_back(card);
            if (m_TargetCardLocator)
                popup::PlaceInLocator(*card, *m_TargetCardLocator);
            ShowWholeCard(*card);
            // All the carried cards go to the same locator, so each starts hidden and waits for
            // OnToggle.
            card->SetActive(false);
            slot.effectCard = card;
        }
        engine::SceneObject* copy = tokens->CreateTemporaryTokenFromInstanceID(ids[k]);
        // Without a token copy the slot keeps id 0 and a hidden root, so neither the confirm
        // button nor the commit counts it. A card copy made above stays in m_createdCards until
        // CleanUp.
        if (!copy)
            continue;
        copy->SetActive(true);
        m_createdTokens.emplace_back(copy);
        slot.tokeninstanceID = ids[k];
        popup::SetShown(slot.root, true);
        if (slot.tokenLocator) {
            copy->SetParent(slot.tokenLocator.Get(), engine::Keep::LocalValues);
            copy->SetSiblingIndex(0);
            copy->GetTransform().SetLocalPosition({});
            copy->GetTransform().SetLocalScale({1, 1, 1});
        }
    }
    UpdateConfirmButton();
}

void ActionPopup_Leak::OnToggle() {
    for (const LeakEffectSlot& slot : m_leakEffectSlots) {
        if (slot.toggleSlot && slot.effectCard)
            slot.effectCard->SetActive(slot.toggleSlot->IsOn());
    }
    UpdateConfirmButton();
}

// Takes the first slot that is on and whose option the library accepts. If none is accepted, the
// popup stays open with its contents as they were.
void ActionPopup_Leak::OnActionButtonCommit() {
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    for (const LeakEffectSlot& slot : m_leakEffectSlots) {
        // By id and hint, so that another option on the same marker is never taken for the leak.
        if (slot.toggleSlot && slot.toggleSlot->IsOn() && slot.tokeninstanceID != 0 &&
            options.SelectOptionByInstanceIDAndHint(slot.tokeninstanceID, SelectionHint::LeakToken)) {
            CleanUp();
            Close();
            return;
        }
    }
}

void ActionPopup_Leak::DismissPopup() {
    CleanUp();
    Popup_Base::DismissPopup();
}

void ActionPopup_Leak::CleanUp() {
    popup::DestroyAll(m_createdCards);
    popup::DestroyAll(m_createdTokens);
    for (LeakEffectSlot& slot : m_leakEffectSlots) {
        slot.effectCard = nullptr;
        slot.tokeninstanceID = 0;
        popup::SetShown(slot.root, false);
    }
}

// A slot counts only while its root is shown, so a toggle that is on in a hidden slot does not
// enable the button.
void ActionPopup_Leak::UpdateConfirmButton() {
    bool bPicked = false;
    for (const LeakEffectSlot& slot : m_leakEffectSlots)
        bPicked = bPicked || (popup::IsShown(slot.root) && slot.toggleSlot && slot.toggleSlot->IsOn());
    if (m_confirmButton)
        m_confirmButton->SetInteractable(bPicked);
}

void ActionPopup_Leak::Close() {
    if (PopupManager* host = GetPopupManager())
        host->SetPopup(EPopups::NONE);
}

} // namespace kestrovan

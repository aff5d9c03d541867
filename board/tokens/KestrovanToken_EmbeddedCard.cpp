/*
 * Keeps one temporary card for a token and moves it between two places. SetTokenInstanceID asks
 * the library for the card and puts it on m_cardHolder; a press moves the same card to the game's
 * magnify locator, and release or hover exit brings it back. ShowCardOn makes each move and does
 * nothing while the card or the locator is absent.
 */
#include "board/tokens/KestrovanToken_EmbeddedCard.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/animation/AnimateObject.h"
#include "library/KestrovanLib.h"

namespace kestrovan {

void KestrovanToken_EmbeddedCard::OnCreate() {
    KestrovanToken::OnCreate();
    m_gameController = KestrovanGame::Find(GetEngine());
}

void KestrovanToken_EmbeddedCard::SetTokenInstanceID(std::int32_t instanceID) {
    KestrovanToken::SetTokenInstanceID(instanceID);
    // The token is made before it is first active, so the controller may not have been looked up yet.
    if (!m_gameController)
        m_gameController = KestrovanGame::Find(GetEngine());
    KestrovanGame* game = m_gameController.Get();
    if (!game || !game->GetCardManager())
        return;
    const std::int32_t cardID =
        GetEngine().GetServices().Get<KestrovanLib>().GetCardInstanceIDFromTokenInstanceID(instanceID);
    // Zero means no card. The return comes before the old card is destroyed, so a card already
    // carried stays.
    if (cardID == 0)
        return;
    if (m_cardObj)
        m_cardObj->DestroyNow();
    m_cardObj = game->GetCardManager()->CreateTemporaryCardFromInstanceID(cardID);
    if (!m_cardObj || !m_cardHolder)
        return;
    m_cardObj->SetActive(true);
    if (auto* card = m_cardObj->GetComponent<KestrovanCard>())
        card->SetIgnoreMagnify(true);
    ShowCardOn(m_cardHolder.Get());
}

void KestrovanToken_EmbeddedCard::ShowCardOn(KestrovanAnimationLocator* locator) {
    auto* animate = m_cardObj ? m_cardObj->GetComponent<AnimateObject>() : nullptr;
    if (!animate || !locator)
        return;
    locator->PlaceAnimateObject(animate, true, true, false);
    // Current and target scale get the same value, so no scaling is left to animate.
    animate->SetCurrentScale(locator->GetCardDisplayScale());
    animate->SetTargetScale(locator->GetCardDisplayScale());
}

void KestrovanToken_EmbeddedCard::OnPress(engine::PointerEvent&) {
    if (!IsSelectable() && m_gameController)
        ShowCardOn(m_gameController->GetMouseOverMagnifyLocator().Get());
}

void KestrovanToken_EmbeddedCard::OnRelease(engine::PointerEvent&) {
    if (!IsSelectable())
        ShowCardOn(m_cardHolder.Get());
}

// Unlike OnRelease, this does not ask IsSelectable, so the card also returns when the token became
// selectable during the press.
void KestrovanToken_EmbeddedCard::OnHoverExit(engine::PointerEvent&) {
    ShowCardOn(m_cardHolder.Get());
}

} // namespace kestrovan

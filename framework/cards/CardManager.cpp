/*
 * Finds cards by instance ID and connects new ones to the managers they work with. The list holds
 * handles that turn empty when a card is destroyed elsewhere, so lookups and updates test them
 * before use.
 */
#include "framework/cards/CardManager.h"

#include "engine/core/SceneObject.h"
#include "framework/animation/AnimationManager.h"
#include "framework/cards/CardObject.h"
#include "framework/cards/MagnifyManager.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragObject.h"

#include <vector>

namespace kestrovan {

MagnifyManager* CardManager::GetMagnifyManager() const {
    return m_MagnifyManager.Get();
}

// Components and managers that are absent are skipped. The card is left inactive, so whoever shows
// it must activate it.
void CardManager::FinishCreateCard(engine::SceneObject& card, std::int32_t instanceID) {
    if (auto* animate = card.GetComponent<AnimateObject>(); animate && m_AnimationManager)
        animate->SetAnimationManager(m_AnimationManager.Get());
    if (auto* drag = card.GetComponent<DragObject>(); drag && m_DragManager)
        drag->SetDragManager(m_DragManager.Get());
    if (auto* cardObject = card.GetComponent<CardObject>()) {
        // The ID goes in first, so the card already has it when SetupCallbacks runs.
        cardObject->SetCardInstanceID(instanceID);
        cardObject->SetupCallbacks(*this);
    }
    card.SetActive(false);
}

engine::SceneObject* CardManager::GetCardFromInstanceID(std::int32_t instanceID, bool bCreateIfNecessary) {
    if (const auto registered = m_MasterCardList.find(instanceID); registered != m_MasterCardList.end()) {
        if (registered->second)
            return registered->second.Get();
        // Its owner has destroyed it, so it is no longer there to find.
        m_MasterCardList.erase(registered);
    }
    return bCreateIfNecessary ? CreateCardFromInstanceID(instanceID, true) : nullptr;
}

// Goes straight to creation without a look in the list, so a card already registered under this ID
// is not handed back.
engine::SceneObject* CardManager::CreateTemporaryCardFromInstanceID(std::int32_t instanceID) {
    engine::SceneObject* card = CreateCardFromInstanceID(instanceID, false);
    if (card)
        card->SetName(card->GetName() + " (temp)");
    return card;
}

void CardManager::UpdateSelectionState(bool bHighlight, bool bExcludeIfAnimating) {
    // A card's update may make or destroy cards, so the walk goes over the cards as they are now.
    std::vector<engine::Handle<CardObject>> cards;
    cards.reserve(m_MasterCardList.size());
    for (const auto& [instanceID, card] : m_MasterCardList) {
        if (card)
            cards.emplace_back(card->GetComponent<CardObject>());
    }
    for (const engine::Handle<CardObject>& card : cards) {
        // The handle is empty if the object has no CardObject, or if an earlier card's update
        // destroyed this one.
        if (card)
            card->UpdateSelectionState(bHighlight, bExcludeIfAnimating);
    }
}

// A second card under the same ID takes over the entry, and later lookups find only the new one.
void CardManager::AddToMasterCardList(std::int32_t instanceID, engine::SceneObject& card) {
    m_MasterCardList.insert_or_assign(instanceID, engine::Handle<engine::SceneObject>(&card));
}

} // namespace kestrovan

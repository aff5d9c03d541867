/*
 * Keeps track of one magnified card, flying it to a locator over a panel and back to its
 * placeholder. StartMagnifyCard stores the card in m_MagnifiedCard, and RemoveMagnifiedCard
 * accepts only that same card. Both pick the panel through GetPanel, so the override flag must
 * keep its value between the two calls, or the panel that was shown stays up.
 */
#include "framework/cards/MagnifyManager.h"

#include "engine/core/Engine.h"
#include "framework/animation/AnimationLayer.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/animation/AnimationManager.h"
#include "framework/cards/CardObject.h"
#include "framework/dragdrop/DragObject.h"

namespace kestrovan {

AnimationLocator* MagnifyManager::GetMagnifyCardLocator(CardObject&, bool) {
    return m_MagnifyCardLocator.Get();
}

bool MagnifyManager::StartMagnifyCard(CardObject& card, bool bTutorialMagnify) {
    // Stored before the callbacks run, so that subscribers already find PauseForMagnifyManager
    // true.
    m_MagnifiedCard = card;
    m_OnMagnifyCallback.Invoke(card);
    if (engine::SceneObject* panel = GetPanel())
        panel->SetActive(true);

    AnimationLocator* locator = GetMagnifyCardLocator(card, bTutorialMagnify);
    if (!locator) {
        GetEngine().GetLog().Misuse("A card was magnified without a magnify locator to fly to. Set one in the scene.");
        return false;
    }
    auto* animate = card.GetObject().GetComponent<AnimateObject>();
    AnimationManager* animations = animate ? animate->GetAnimationManager() : nullptr;
    // A missing animation or a refused flight returns false with the card still stored and the
    // panel shown; RemoveMagnifiedCard then undoes both.
    if (!animations || !animations->StartAnimationToLocator(animate, locator, 0, nullptr, 0, 0, true))
        return false;
    animate->SetAdjustPlaceholderLayoutWidth(false);
    animate->SetAdjustPlaceholderLayoutHeight(false);
    return true;
}

bool MagnifyManager::RemoveMagnifiedCard(CardObject& card) {
    if (m_MagnifiedCard.Get() != &card)
        return false;
    if (engine::SceneObject* panel = GetPanel())
        panel->SetActive(false);

    if (auto* drag = card.GetObject().GetComponent<DragObject>()) {
        drag->AnimateToReturnPlaceholder();
        if (AnimationManager* animations = drag->GetAnimationManager()) {
            // The override layer needs both the flag and a layer; with the flag set but no layer,
            // the flight back uses the default one.
            AnimationLayer* layer = m_bUseOverrideLayer && m_MagnifyCardOverrideLayer
                                        ? m_MagnifyCardOverrideLayer.Get()
                                        : animations->GetDefaultAnimationLayer();
            if (layer)
                layer->AddAnimation(*drag);
        }
        drag->SetAdjustPlaceholderLayoutWidth(false);
        drag->SetAdjustPlaceholderLayoutHeight(false);
    }
    m_MagnifiedCard = nullptr;
    m_OnUnmagnifyCallback.Invoke(card);
    return true;
}

CardObject* MagnifyManager::GetMagnifiedCard() const {
    return m_MagnifiedCard.Get();
}

void MagnifyManager::SetOverrideLayerObject(AnimationLayer* layer) {
    m_MagnifyCardOverrideLayer = layer;
}

// The flag is left alone, so while it is set the next magnified card shows this panel again.
void MagnifyManager::ForceOverrideLayerOff() {
    if (m_MagnifyCardPanelOverride)
        m_MagnifyCardPanelOverride->SetActive(false);
}

void MagnifyManager::OnFirstFrame() {
    if (m_MagnifyCardPanel)
        m_MagnifyCardPanel->SetActive(false);
}

engine::SceneObject* MagnifyManager::GetPanel() const {
    return m_bUseOverrideLayer && m_MagnifyCardPanelOverride ? m_MagnifyCardPanelOverride.Get()
                                                             : m_MagnifyCardPanel.Get();
}

} // namespace kestrovan

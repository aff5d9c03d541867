#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "framework/cards/MagnifyManager.h"

#include <cstdint>
#include <vector>

namespace kestrovan {

class AnimateObject;
class DragObject;
class KestrovanCard;
class KestrovanGame;

/// The board's magnify. Besides the base's flight to the magnify place it offers the neighbour buttons and a sideways
/// swipe to the next card of the same row, action buttons that play the card from its enlarged picture, the pick-up of
/// the card while it is magnified and the put-back when it returns, and, at a tutorial's text that asks for it, a place
/// of the tutorial's own.
class KestrovanMagnifyManager final : public MagnifyManager {
public:
    static constexpr float k_DefaultMovementRateXY = 1024;
    static constexpr float k_DefaultMovementRateZ = 288;
    static constexpr float k_DefaultRotationRate = 540;
    static constexpr float k_DefaultScaleRate = 1.3f;

    AnimationLocator* GetMagnifyCardLocator(CardObject& card, bool bTutorialMagnify) override;
    bool StartMagnifyCard(CardObject& card, bool bTutorialMagnify) override;
    bool RemoveMagnifiedCard(CardObject& card) override;

    void SetEnableNeighborButtons(bool bEnable) { m_bEnableNeighborButtons = bEnable; }
    void SetEnableMagnifyActionButtons(bool bEnable) { m_bEnableMagnifyActionButtons = bEnable; }

    // What the magnify screen's buttons call.
    void OnMagnifiedCardButtonLeftPressed();
    void OnMagnifiedCardButtonRightPressed();
    void OnMagnifiedCardActionButtonPressed(const engine::SceneObject& button);
    void OnUnmagnifyButtonPressed();

    KestrovanCard* GetNeighborLeft() const;
    KestrovanCard* GetNeighborRight() const;

    // Scene data.
    engine::Handle<KestrovanGame> m_KestrovanGame;
    engine::Handle<AnimationLocator> m_TutorialMagnifyCardLocator;
    engine::Handle<engine::SceneObject> m_MagnifiedCardShadow, m_MagnifiedCardShadowTutorial;
    engine::Handle<engine::SceneObject> m_MagnifiedCardButtonLeft, m_MagnifiedCardButtonRight;
    engine::Handle<engine::SceneObject> m_MagnifiedCardActionButtonPanel;
    /// Each has a child "Label" with a UILocalizedText, and may carry a ColorByFaction.
    std::vector<engine::Handle<engine::SceneObject>> m_MagnifiedCardActionButtons;
    float m_MagnifyMovementRateXY = k_DefaultMovementRateXY;
    float m_MagnifyMovementRateZ = k_DefaultMovementRateZ;
    float m_MagnifyRotationRate = k_DefaultRotationRate;
    float m_MagnifyScaleRate = k_DefaultScaleRate;

private:
    /// The id by which the card's options go: its drag selection id when it has one, else its instance id.
    static std::uint16_t GetSelectionID(const CardObject& card);
    bool IsTutorialMagnify(const CardObject& card) const;
    void FindNeighbors(const engine::SceneObject& card);
    void PickUp(std::uint16_t id);
    void ShowActionButtons(std::uint16_t id);
    void SetMagnifyRates(AnimateObject& object) const;
    void ShowNeighbor(const engine::Handle<KestrovanCard>& neighbor);
    void Swipe(DragObject& drag, engine::PointerEvent* event);
    void OnMagnifyEnd();
    void HideMagnifyControls();

    engine::Handle<KestrovanCard> m_MagnifiedCardNeighborLeft;
    engine::Handle<KestrovanCard> m_MagnifiedCardNeighborRight;
    bool m_bEnableNeighborButtons = true;
    bool m_bEnableMagnifyActionButtons = true;
    engine::Handle<AnimateObject> m_endSubscriber;
    engine::Subscription m_endSubscription = engine::Subscription::None;
    engine::Handle<DragObject> m_swipeDrag;
    engine::Subscription m_swipeSubscription = engine::Subscription::None;
};

} // namespace kestrovan

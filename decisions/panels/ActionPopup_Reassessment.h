#pragma once

#include "board/DecisionViews.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <array>
#include <vector>

namespace kestrovan {

class AnimationLocator;
class DragTargetZone;
class UILocalizedText;

/// A side's reassessment: the two cards in the order the player gives them, their states, the new posture, a resolve
/// button for each card and the posture, and a Dismiss that commits the reassessment.
class ActionPopup_Reassessment final : public engine::Component, public ReassessmentPanelView {
public:
    static constexpr std::int32_t k_cardLocation = 18;
    /// The drag manager's slot of the card place that expects the next card.
    static constexpr std::size_t k_dragZoneSlot = 5;
    /// Indexes 0 and 1 are the card slots; this one is the posture.
    static constexpr std::int32_t k_postureSlot = 2;
    static constexpr std::int32_t k_stateNone = -1;
    static constexpr std::int32_t k_stateResolved = 3;

    /// The state objects of one card slot, indexed by state.
    struct ReassessmentCardState {
        engine::Handle<engine::SceneObject> nonJihadEvent, willNotResolve, willResolve, resolved;
    };

    bool IsPanelShown() const override { return GetObject().IsActiveSelf(); }
    void ShowPanel() override { GetObject().SetActive(true); }
    bool BlockGameUpdate() override;
    void SetDismissVisible() override;
    void StartReassessment(std::int32_t newPosture) override;
    void PlaceCard(std::int32_t cardInstanceID, std::int32_t index, std::int32_t state) override;
    void SetCardState(std::int32_t index, std::int32_t state) override;
    void RebuildInterface() override;
    void UpdateSelectionState(bool bHighlight) override;
    void RegisterAnimationLocators(AnimationManager& manager) override;
    void OnSelectionButtonPressed(std::int32_t index);
    void OnButtonPressedDismiss();
    void Cleanup();

    std::int32_t GetCardInstanceID(std::size_t slot) const { return m_cardInstanceIDs[slot]; }
    /// The state that a slot shows, from which object of it is shown; -1 for none.
    std::int32_t GetShownState(std::int32_t index) const;

    // Scene data.
    engine::Handle<KestrovanGame> m_gameController;
    std::array<engine::Handle<AnimationLocator>, 2> m_cardLocators;
    std::array<engine::Handle<DragTargetZone>, 2> m_cardDragTargets;
    std::array<ReassessmentCardState, 2> m_cardStates;
    engine::Handle<AnimationLocator> m_postureTokenLocator;
    std::array<engine::Handle<engine::SceneObject>, 2> m_postureStates;
    std::array<engine::Handle<engine::SceneObject>, 2> m_cardButtons;
    engine::Handle<engine::SceneObject> m_postureButton;
    engine::Handle<engine::SceneObject> m_promptRoot;
    engine::Handle<UILocalizedText> m_promptText;
    engine::Handle<engine::SceneObject> m_ButtonDismiss;

private:
    bool CheckController();
    void InstallDragTarget(std::size_t target);
    void AddPostureToken(std::int32_t posture);
    void PlaceCardObject(std::int32_t cardInstanceID, std::size_t slot);
    void SetPrompt(std::string_view key);

    std::array<std::int32_t, 2> m_cardInstanceIDs{};
    std::vector<engine::Handle<engine::SceneObject>> m_Tokens;
};

} // namespace kestrovan

#pragma once

#include "board/DecisionViews.h"
#include "engine/core/SceneObject.h"
#include "framework/popups/Popup_Base.h"

#include <vector>

namespace engine {
class Button;
class Toggle;
} // namespace engine

namespace kestrovan {

class AnimationLocator;

/// The Leak event: the player picks one of the marker cards that may be leaked, and commits the pick.
class ActionPopup_Leak final : public Popup_Base, public LeakPopupView {
public:
    struct LeakEffectSlot {
        engine::Handle<engine::SceneObject> root;
        engine::Handle<engine::Toggle> toggleSlot;
        engine::Handle<engine::SceneObject> tokenLocator;
        /// The copy of the card that the marker carries.
        engine::Handle<engine::SceneObject> effectCard;
        /// The marker's instance id; 0 for an empty slot.
        std::uint16_t tokeninstanceID = 0;
    };

    void UpdateDisplay(KestrovanGame& game, std::uint32_t effectSourceID) override;
    void DismissPopup() override;
    void OnActionButtonCommit() override;
    void OnToggle();

    // Scene data.
    engine::Handle<AnimationLocator> m_EffectCardLocator, m_TargetCardLocator;
    engine::Handle<engine::Button> m_confirmButton;
    std::vector<LeakEffectSlot> m_leakEffectSlots;

private:
    void CleanUp();
    void UpdateConfirmButton();
    void Close();

    std::vector<engine::Handle<engine::SceneObject>> m_createdCards, m_createdTokens;
};

} // namespace kestrovan

#pragma once

#include "board/DecisionViews.h"
#include "board/Forward.h"
#include "decisions/popups/PopupParts.h"
#include "framework/popups/Popup_Base.h"

namespace kestrovan {

class AnimationLocator;

/// The set-up of Mission Accomplished: each tested country's die and new posture on a node of its own, with a reroll
/// while the library offers one.
class ActionPopup_MissionAcomplished final : public Popup_Base, public MissionAccomplishedPopupView {
public:
    struct MissionAccomplishedCell {
        engine::Handle<engine::SceneObject> root;
        popup::CountryBlock block;
        engine::Handle<AnimationLocator> resultDiceLocator, resultTokenLocator;
        engine::Handle<engine::SceneObject> rerollButton;
        /// The country that the node shows; none for a free node.
        engine::Handle<KestrovanCountry> country;
    };

    void HandleCountryTest(KestrovanGame& game, std::int32_t countryID, std::int32_t countryData) override;
    void SetCloseButtonActive(bool bActive) override { popup::SetShown(m_CloseButton, bActive); }
    void ActivatePopup() override;
    void DismissPopup() override;
    bool BlockGameUpdate() override { return popup::IsShown(m_CloseButton); }
    void OnActionButtonCheck() override;
    void UpdateSelectionState(bool bHighlight) override;
    void OnRerollButtonPressed(std::int32_t index);

    // Scene data.
    std::vector<MissionAccomplishedCell> m_countryNodes;
    popup::DieFaces m_TemplateDisplayDiceJihadist;
    engine::Handle<engine::SceneObject> m_CloseButton;

private:
    void CleanUp();
    bool IsRerollSelectable(const MissionAccomplishedCell& node) const;

    std::vector<engine::Handle<engine::SceneObject>> m_Tokens;
};

} // namespace kestrovan

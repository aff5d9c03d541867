#pragma once

#include "board/DecisionViews.h"
#include "decisions/popups/PopupParts.h"
#include "framework/popups/Popup_Base.h"

namespace kestrovan {

class AnimationLocator;
struct PrestigeRollData;

/// A prestige roll that no operations overlay showed: the direction die against its threshold and the two amount dice,
/// the lower of which is the change.
class ActionPopup_Prestige final : public Popup_Base, public PrestigeRollPopupView {
public:
    void UpdateDisplay(KestrovanGame& game, std::int32_t prestigeData, std::int32_t gwotPenalty,
                       std::int32_t dieRolls) override;
    void DismissPopup() override;
    void HandleTutorialFlags(std::uint32_t tutorialFlags) override;
    void OnActionButtonCheck() override;

    // Scene data.
    popup::DieFaces m_TemplateDisplayDice;
    engine::Handle<AnimationLocator> m_FailDiceLocator, m_SuccessDiceLocator;
    engine::Handle<AnimationLocator> m_ResultDiceLocator;
    engine::Handle<AnimationLocator> m_ChangeDiceLocator1, m_ChangeDiceLocator2;
    engine::Handle<engine::SceneObject> m_GwotDisplay;
    engine::Handle<engine::SceneObject> m_ChangeArrowUp, m_ChangeArrowDown;
    engine::Handle<engine::SceneObject> m_DieResult1Lower, m_DieResult1Higher, m_DieResult2Lower, m_DieResult2Higher;
    engine::Handle<engine::RichLabel> m_ChangeAmountText, m_OldPrestigeText, m_NewPrestigeText;
    engine::Handle<engine::SceneObject> m_CloseButton;

    const std::vector<engine::Handle<engine::SceneObject>>& GetCreatedDice() const { return m_createdDice; }

    /// Whether the roll's prestige change is the one that its dice make.
    static bool Agrees(const PrestigeRollData& roll, bool bPenalty);

private:
    void AddDie(std::int32_t value, const engine::Handle<AnimationLocator>& locator);

    std::vector<engine::Handle<engine::SceneObject>> m_createdDice;
};

} // namespace kestrovan

#include "decisions/popups/ActionPopup_Prestige.h"

#include "board/KestrovanGame.h"
#include "decisions/popups/TutorialFlags.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/popups/PopupManager.h"

#include <algorithm>

namespace kestrovan {
namespace {

void SetNumber(const engine::Handle<engine::RichLabel>& label, std::int32_t value) {
    if (label)
        label->SetText(std::to_string(value));
}

} // namespace

void ActionPopup_Prestige::UpdateDisplay(KestrovanGame& game, std::int32_t prestigeData, std::int32_t gwotPenalty,
                                         std::int32_t dieRolls) {
    popup::DestroyAll(m_createdDice);
    game.PlayDiceRollSound();
    const std::int32_t threshold = gwotPenalty != 0 ? k_threshold + 1 : k_threshold;
    if (m_FailDiceLocator && m_SuccessDiceLocator) {
        for (std::int32_t face = 1; face <= 6; ++face)
            AddDie(face, face < threshold ? m_FailDiceLocator : m_SuccessDiceLocator);
    }
    const std::int32_t direction = dieRolls & 0xF;
    const std::int32_t first = (dieRolls >> 4) & 0xF;
    const std::int32_t second = (dieRolls >> 8) & 0xF;
    // A tie marks the first die as the lower one.
    const bool bSecondLower = second < first;
    popup::SetShown(m_DieResult1Lower, !bSecondLower);
    popup::SetShown(m_DieResult1Higher, bSecondLower);
    popup::SetShown(m_DieResult2Lower, bSecondLower);
    popup::SetShown(m_DieResult2Higher, !bSecondLower);
    AddDie(direction, m_ResultDiceLocator);
    AddDie(first, m_ChangeDiceLocator1);
    AddDie(second, m_ChangeDiceLocator2);

    popup::SetShown(m_GwotDisplay, gwotPenalty != 0);
    const bool bDown = direction < threshold;
    popup::SetShown(m_ChangeArrowDown, bDown);
    popup::SetShown(m_ChangeArrowUp, !bDown);
    SetNumber(m_ChangeAmountText, std::min(first, second));
    SetNumber(m_OldPrestigeText, prestigeData & 0xF);
    SetNumber(m_NewPrestigeText, (prestigeData >> 4) & 0xF);
    popup::SetShown(m_CloseButton, true);
    popup::ApplyTutorialFlags(*this, game);
}

void ActionPopup_Prestige::DismissPopup() {
    popup::DestroyAll(m_createdDice);
    Popup_Base::DismissPopup();
}

void ActionPopup_Prestige::HandleTutorialFlags(std::uint32_t tutorialFlags) {
    popup::SetShown(m_CloseButton, (tutorialFlags & k_HidePopupButtonCheck) == 0);
}

void ActionPopup_Prestige::OnActionButtonCheck() {
    if (PopupManager* host = GetPopupManager())
        host->SetPopup(EPopups::NONE);
}

void ActionPopup_Prestige::AddDie(std::int32_t value, const engine::Handle<AnimationLocator>& locator) {
    if (engine::SceneObject* die = popup::AddDie(m_TemplateDisplayDice, value, locator.Get()))
        m_createdDice.emplace_back(die);
}

} // namespace kestrovan

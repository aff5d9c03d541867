/*
 * Shows one prestige roll: the faces sorted by the threshold, the direction die, the two amount
 * dice and the old and new prestige. UpdateDisplay reads the packed values through
 * PrestigeRollData and draws what they say, even when Agrees finds them inconsistent and an error
 * is logged. Every die goes through AddDie into m_createdDice, which the next display or the
 * dismissal destroys.
 */
#include "decisions/popups/ActionPopup_Prestige.h"

#include "board/KestrovanGame.h"
#include "decisions/popups/TutorialFlags.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/popups/PopupManager.h"
#include "library/events/PackedFields.h"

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
    const PrestigeRollData roll = PrestigeRollData::Read(prestigeData, dieRolls);
    const bool bPenalty = gwotPenalty != 0;
    if (!Agrees(roll, bPenalty))
        GetEngine().GetLog().Error("ActionPopup_Prestige: the roll's fields disagree: prestige {} to {}, penalty {}, "
                                   "dice {}, {} and {}",
                                   roll.before, roll.after, gwotPenalty, roll.directionDie, roll.amountDice[0],
                                   roll.amountDice[1]);
    const std::int32_t threshold = PrestigeRollData::GetThreshold(bPenalty);
    if (m_FailDiceLocator && m_SuccessDiceLocator) {
        // All six faces are laid out as a key to the direction die. A threshold of 4, for example,
        // would put 1 to 3 in the failing row and 4 to 6 in the other.
        for (std::int32_t face = 1; face <= 6; ++face)
            AddDie(face, face < threshold ? m_FailDiceLocator : m_SuccessDiceLocator);
    }
    const auto [first, second] = roll.amountDice;
    // A tie marks the first die as the lower one.
    const bool bSecondLower = second < first;
    popup::SetShown(m_DieResult1Lower, !bSecondLower);
    popup::SetShown(m_DieResult1Higher, bSecondLower);
    popup::SetShown(m_DieResult2Lower, bSecondLower);
    popup::SetShown(m_DieResult2Higher, !bSecondLower);
    AddDie(roll.directionDie, m_ResultDiceLocator);
    AddDie(first, m_ChangeDiceLocator1);
    AddDie(second, m_ChangeDiceLocator2);

    popup::SetShown(m_GwotDisplay, bPenalty);
    const bool bDown = roll.IsLowering(bPenalty);
    popup::SetShown(m_ChangeArrowDown, bDown);
    popup::SetShown(m_ChangeArrowUp, !bDown);
    SetNumber(m_ChangeAmountText, roll.GetAmount());
    SetNumber(m_OldPrestigeText, roll.before);
    SetNumber(m_NewPrestigeText, roll.after);
    popup::SetShown(m_CloseButton, true);
    // This comes last because HandleTutorialFlags may hide the close button that the line before
    // has shown.
    popup::ApplyTutorialFlags(*this, game);
}

// The new prestige lies the shown way from the old, no further than the amount: an end of the track may stop it short.
bool ActionPopup_Prestige::Agrees(const PrestigeRollData& roll, bool bPenalty) {
    const auto isDie = [](std::int32_t die) { return die >= 1 && die <= 6; };
    if (!isDie(roll.directionDie) || !isDie(roll.amountDice[0]) || !isDie(roll.amountDice[1]))
        return false;
    // A raising roll with amount 3 agrees with 5 to 8 and also with 5 to 6, but not with 5 to 9 or
    // 5 to 4. No change at all agrees with either direction.
    const std::int32_t shift = roll.after - roll.before;
    return roll.IsLowering(bPenalty) ? shift <= 0 && shift >= -roll.GetAmount()
                                     : shift >= 0 && shift <= roll.GetAmount();
}

void ActionPopup_Prestige::DismissPopup() {
    popup::DestroyAll(m_createdDice);
    Popup_Base::DismissPopup();
}

void ActionPopup_Prestige::HandleTutorialFlags(std::uint32_t tutorialFlags) {
    // The button follows the flags both ways: flags without the bit show it again.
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

/*
 * Shows a covert action's die and the alignment token that follows from it, together with either
 * the success or the failure block. UpdateDisplay clears the earlier result first and then builds
 * die, block and token in that order, stopping where a needed object is missing. Both a new
 * display and DismissPopup go through CleanUp.
 */
#include "decisions/popups/ActionPopup_CovertAction.h"

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "engine/core/Engine.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/popups/PopupManager.h"
#include "library/records/BoardValues.h"

namespace kestrovan {

void ActionPopup_CovertAction::UpdateDisplay(KestrovanGame& game, std::int32_t countryID, std::int32_t dieRoll) {
    // A second covert action while the popup is open takes the place of the first one's die and token.
    CleanUp();
    game.PlayDiceRollSound();
    m_TokenManager = game.GetTokenManager();
    const auto& countries = game.GetCountryManager();
    m_Country.Fill(GetEngine(), countries ? countries->GetCountryByInstanceID(countryID) : nullptr);

    // A roll outside 1 to 6 is logged but doesn't stop the method by itself. That happens below,
    // if no die object results.
    if (dieRoll < 1 || dieRoll > 6)
        GetEngine().GetLog().Error("ActionPopup_CovertAction: the covert action in country {} rolled {}", countryID,
                                   dieRoll);
    m_DieToken = popup::AddDie(m_TemplateDisplayDiceUS, dieRoll, m_ResultDiceLocator.Get());
    if (!m_DieToken)
        return;
    const bool bSuccess = dieRoll >= k_successRoll;
    // Both blocks are set each time, so the one from an earlier roll can't stay visible beside the
    // new one.
    popup::SetShown(m_SuccessRoot, bSuccess);
    popup::SetShown(m_FailureRoot, !bSuccess);
    if (m_TokenManager)
        m_ResultToken = m_TokenManager->CreateTokenAlignment(
            static_cast<std::int32_t>(bSuccess ? Alignment::Neutral : Alignment::Adversary));
    if (!m_ResultToken || !m_ResultTokenLocator)
        return;
    popup::PlaceInLocator(*m_ResultToken, *m_ResultTokenLocator);
    // Set after placing, so the token ends at scale 1 whatever scale it had before.
    m_ResultToken->GetTransform().SetLocalScale({1, 1, 1});
}

void ActionPopup_CovertAction::DismissPopup() {
    CleanUp();
    Popup_Base::DismissPopup();
}

void ActionPopup_CovertAction::OnActionButtonCheck() {
    if (PopupManager* host = GetPopupManager())
        host->SetPopup(EPopups::NONE);
}

void ActionPopup_CovertAction::CleanUp() {
    popup::DestroyHeld(m_DieToken);
    // The token came from this manager and goes back through it, while the die is destroyed
    // directly.
    if (m_TokenManager)
        m_TokenManager->DestroyToken(m_ResultToken.Get());
    m_ResultToken = nullptr;
}

} // namespace kestrovan

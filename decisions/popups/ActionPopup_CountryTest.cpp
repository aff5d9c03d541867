/*
 * Presents the outcome of one governance or posture test as a die, a token for the new value and a
 * line of words. UpdateDisplay removes the previous result, unpacks the kind, die and value from
 * one integer, and builds the new display from them. The close button only asks the popup manager
 * to switch to no popup, and DismissPopup is where the die and token are destroyed. The token
 * manager is remembered between calls so that CleanUp can return the token to it.
 */
#include "decisions/popups/ActionPopup_CountryTest.h"

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/hud/KestrovanUpperHUD.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "decisions/popups/TutorialFlags.h"
#include "engine/core/Engine.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "library/records/BoardValues.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

// Compared with the low four bits of the country data. Any other kind is treated as a posture
// test.
constexpr std::int32_t k_governanceTest = 1;

void SetKey(const engine::Handle<UILocalizedText>& label, std::string_view key) {
    if (label)
        label->SetKeyText(key);
}

} // namespace

void ActionPopup_CountryTest::UpdateDisplay(KestrovanGame& game, std::int32_t countryID, std::int32_t countryData) {
    // This has to run before m_TokenManager is replaced below, because the old token is destroyed
    // through the manager held until then.
    CleanUp();
    game.PlayDiceRollSound();
    m_TokenManager = game.GetTokenManager();
    const auto& countries = game.GetCountryManager();
    m_Country.Fill(GetEngine(), countries ? countries->GetCountryByInstanceID(countryID) : nullptr);

    // The side that is playing rolls the die.
    const auto& hud = game.GetUpperHUD();
    const bool bUSRolls = hud && hud->GetActivePlayerFaction() == EPlayer::US;
    // The data packs the kind in bits 0 to 3, the die in bits 4 to 7 and the new value in bits 8
    // to 11. For example, 0x241 is kind 1 (governance), die 4 and new value 2.
    const std::int32_t die = (countryData >> 4) & 0xF;
    if (die < 1 || die > 6)
        GetEngine().GetLog().Error("ActionPopup_CountryTest: the test of country {} with data {:#x} has no die",
                                   countryID, countryData);
    m_DieToken = popup::AddDie(bUSRolls ? m_TemplateDisplayDiceUS : m_TemplateDisplayDiceJihadist, die,
                               m_ResultDiceLocator.Get());
    // A bad die is only logged above, and it is the lack of a die object that ends the display.
    // The texts and the result token are then not set.
    if (!m_DieToken)
        return;
    const bool bGovernance = (countryData & 0xF) == k_governanceTest;
    const std::int32_t newValue = (countryData >> 8) & 0xF;
    SetKey(m_TitleLabel, bGovernance ? "${OPS_GovernanceTest}" : "${OPS_PostureTest}");
    SetKey(m_ResultLabel, bGovernance ? "${UI_NewGovernance}" : "${UI_NewPosture}");
    if (m_ResultWords)
        m_ResultWords->SetKeyText(GetResultWords(bGovernance, die, newValue));
    // Only remembered here, since CleanUp has hidden both helps. DisplayCurrentHelp shows the
    // chosen one.
    m_currentHelp = bGovernance ? m_HelpGovernance : m_HelpPosture;
    if (m_TokenManager)
        m_ResultToken = bGovernance ? m_TokenManager->CreateTokenGovernance(newValue)
                                    : m_TokenManager->CreateTokenPosture(newValue);
    if (!m_ResultToken)
        return;
    if (m_ResultTokenLocator)
        popup::PlaceInLocator(*m_ResultToken, *m_ResultTokenLocator);
    // The button is shown before the tutorial flags are applied, because those flags may hide it
    // again. The reverse order would undo the tutorial's choice.
    popup::SetShown(m_CloseButton, true);
    popup::ApplyTutorialFlags(*this, game);
    popup::SetShown(m_GovernanceRoot, true);
}

std::string ActionPopup_CountryTest::GetResultWords(bool bGovernance, std::int32_t die, std::int32_t newValue) {
    // Each key is left open after its colon, and the format at the end adds the die and, from the
    // doubled brace, one closing brace. Good with a die of 4 gives "${UI_TestResultGood:4}".
    std::string_view key;
    if (bGovernance) {
        switch (static_cast<Governance>(newValue)) {
        case Governance::Good: key = "${UI_TestResultGood:"; break;
        case Governance::Fair: key = "${UI_TestResultFair:"; break;
        case Governance::Poor: key = "${UI_TestResultPoor:"; break;
        case Governance::IslamistRule: key = "${UI_TestResultIslamistRule:"; break;
        default: return "";
        }
    } else {
        switch (static_cast<Posture>(newValue)) {
        case Posture::Soft: key = "${UI_TestResultSoft:"; break;
        case Posture::Hard: key = "${UI_TestResultHard:"; break;
        default: return "";
        }
    }
    // The die goes into the text as its argument.
    return fmt::format("{}{}}}", key, die);
}

void ActionPopup_CountryTest::DismissPopup() {
    CleanUp();
    Popup_Base::DismissPopup();
}

void ActionPopup_CountryTest::HandleTutorialFlags(std::uint32_t tutorialFlags) {
    popup::SetShown(m_CloseButton, (tutorialFlags & k_HidePopupButtonCheck) == 0);
}

void ActionPopup_CountryTest::OnActionButtonCheck() {
    if (PopupManager* host = GetPopupManager())
        host->SetPopup(EPopups::NONE);
}

void ActionPopup_CountryTest::DisplayCurrentHelp() {
    popup::SetShown(m_currentHelp, true);
}

void ActionPopup_CountryTest::CleanUp() {
    popup::DestroyHeld(m_DieToken);
    if (m_TokenManager)
        m_TokenManager->DestroyToken(m_ResultToken.Get());
    // Cleared so that a second clean-up, such as a dismissal followed by a new display, doesn't
    // hand the same token back twice.
    m_ResultToken = nullptr;
    popup::SetShown(m_HelpGovernance, false);
    popup::SetShown(m_HelpPosture, false);
}

} // namespace kestrovan

/*
 * Gives each tested country a node with its die and posture token, and passes a reroll to the
 * library as a selected option. HandleCountryTest finds the node and unpacks the result;
 * UpdateSelectionState then shows the reroll button on nodes whose country is on offer under the
 * TestCountry hint. The visible close button is also what holds the game, through BlockGameUpdate.
 */
#include "decisions/popups/ActionPopup_MissionAcomplished.h"

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "engine/core/Engine.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/popups/PopupManager.h"
#include "library/GameOptions.h"

namespace kestrovan {

void ActionPopup_MissionAcomplished::HandleCountryTest(KestrovanGame& game, std::int32_t countryID,
                                                       std::int32_t countryData) {
    const auto& countries = game.GetCountryManager();
    KestrovanCountry* country = countries ? countries->GetCountryByInstanceID(countryID) : nullptr;
    MissionAccomplishedCell* node = nullptr;
    // Nodes are claimed from the front, so a country tested again comes back to its own node
    // before a free one is reached.
    for (MissionAccomplishedCell& candidate : m_countryNodes) {
        if (!candidate.country || candidate.country.Get() == country) {
            node = &candidate;
            break;
        }
    }
    // A null country can still have matched a free node, so both are checked before the node is
    // written to.
    if (!node || !country) {
        GetEngine().GetLog().Error("ActionPopup_MissionAccomplished: no available country node");
        return;
    }
    node->country = country;
    popup::SetShown(node->root, true);
    node->block.Fill(GetEngine(), country);
    // Bits 4 to 7 hold the die and bits 8 to 11 the posture: 0x250 gives die 5 and posture 2.
    engine::SceneObject* die =
        popup::AddDie(m_TemplateDisplayDiceJihadist, (countryData >> 4) & 0xF, node->resultDiceLocator.Get());
    if (!die)
        return;
    m_Tokens.emplace_back(die);
    const auto& tokens = game.GetTokenManager();
    engine::SceneObject* token = tokens ? tokens->CreateTokenPosture((countryData >> 8) & 0xF) : nullptr;
    if (!token)
        return;
    m_Tokens.emplace_back(token);
    if (node->resultTokenLocator)
        popup::PlaceInLocator(*token, *node->resultTokenLocator);
}

// This hides all the nodes, so country tests must be handled after the activation, not before it.
void ActionPopup_MissionAcomplished::ActivatePopup() {
    CleanUp();
    Popup_Base::ActivatePopup();
}

void ActionPopup_MissionAcomplished::DismissPopup() {
    CleanUp();
    Popup_Base::DismissPopup();
}

void ActionPopup_MissionAcomplished::OnActionButtonCheck() {
    if (PopupManager* host = GetPopupManager())
        host->SetPopup(EPopups::NONE);
}

void ActionPopup_MissionAcomplished::UpdateSelectionState(bool bHighlight) {
    for (const MissionAccomplishedCell& node : m_countryNodes)
        popup::SetShown(node.rerollButton, bHighlight && IsRerollSelectable(node));
}

void ActionPopup_MissionAcomplished::OnRerollButtonPressed(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_countryNodes.size())
        return;
    const MissionAccomplishedCell& node = m_countryNodes[static_cast<std::size_t>(index)];
    // The offer is checked again at the press, since the options may have changed after the button
    // was shown.
    if (!IsRerollSelectable(node))
        return;
    // The buttons go before the choice is sent; hidden afterwards, they could include ones that a
    // refresh during the selection had just shown.
    UpdateSelectionState(false);
    GetEngine().GetServices().Get<GameOptions>().SelectOptionByInstanceIDAndHint(
        static_cast<std::uint16_t>(node.country->GetCountryInstanceID()), SelectionHint::TestCountry);
}

void ActionPopup_MissionAcomplished::CleanUp() {
    popup::DestroyAll(m_Tokens);
    for (const MissionAccomplishedCell& node : m_countryNodes) {
        popup::SetShown(node.root, false);
        popup::SetShown(node.rerollButton, false);
    }
    popup::SetShown(m_CloseButton, false);
}

bool ActionPopup_MissionAcomplished::IsRerollSelectable(const MissionAccomplishedCell& node) const {
    return node.country &&
           GetEngine().GetServices().Get<GameOptions>().IsSelectableInstanceIDWithHint(
               static_cast<std::uint16_t>(node.country->GetCountryInstanceID()), SelectionHint::TestCountry);
}

} // namespace kestrovan

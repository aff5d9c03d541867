/*
 * Shows the help for a type of counter and, when a counter is passed in, details of that very one.
 * A call to DisplayTokenData looks up the entry, takes down the previous entry's objects and
 * copies, then shows the new entry and either the cadre button or the plot details. The displayed
 * index, the list of created copies and the cadre's id carry over between calls: the first two
 * drive the next cleanup, the third the remove button. Closing runs the same fill with no token.
 */
#include "decisions/popups/DetailsPopup_TokenHelp.h"

#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanToken_EmbeddedCard.h"
#include "decisions/popups/PopupParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

#include <algorithm>

namespace kestrovan {
namespace {

// Compared letter for letter with the country's name in GetPlotCountryClass, so this is a data
// name and not a text to translate.
constexpr std::string_view k_unitedStates = "United States";
/// A kind of country beyond those that the board draws, which the library may still report.
constexpr std::int32_t k_religionOther = 4;

} // namespace

bool DetailsPopup_TokenHelp::DisplayTokenData(std::int32_t tokenTypeIndex, KestrovanToken* token,
                                              KestrovanCountryManager* countryManager,
                                              KestrovanCardManager* cardManager) {
    // Without a token the type is looked up as faceup.
    const std::int32_t index = FindArrayIndexForTokenType(tokenTypeIndex, token && token->IsTokenFacedown());
    popup::DestroyAll(m_createdTokens);
    // The old entry is hidden before the new one is shown. Two entries may list the same object,
    // and the reverse order would switch it off again.
    if (m_currentIndexDisplayed >= 0) {
        for (const auto& object : m_tokenData[static_cast<std::size_t>(m_currentIndexDisplayed)].visableObjects)
            popup::SetShown(object, false);
    }
    m_currentIndexDisplayed = index;
    if (index >= 0)
        ShowEntry(m_tokenData[static_cast<std::size_t>(index)], token, cardManager);
    // ShowRemoveCadre has to stay first in this condition, because it also hides the button and
    // clears the stored id for types that are not a cadre. Testing for a plot first would leave
    // the button of an earlier cadre on screen.
    if (!ShowRemoveCadre(tokenTypeIndex, token) && token && countryManager &&
        tokenTypeIndex == static_cast<std::int32_t>(TokenType::Plot))
        ShowPlotDetails(*token, *countryManager);
    // False means that no entry matched. The previous entry has been taken down by then all the
    // same.
    return m_currentIndexDisplayed != -1;
}

std::int32_t DetailsPopup_TokenHelp::FindArrayIndexForTokenType(std::int32_t tokenIndex, bool bIsFacedown) const {
    if (tokenIndex < 0)
        return -1;
    const TokenHelpTokenState state = bIsFacedown ? TokenHelpTokenState::Facedown : TokenHelpTokenState::Faceup;
    const auto entry = std::ranges::find_if(m_tokenData, [&](const DetailsPopup_TokenHelp_Index& each) {
        // The order of the entries decides: an Any entry listed ahead of a Facedown one for the
        // same type matches first, and the Facedown one is never reached. Entries for a particular
        // state therefore belong before the general one.
        return (each.tokenState == TokenHelpTokenState::Any || each.tokenState == state) &&
               std::ranges::find(each.tokenTypeIndex, tokenIndex) != each.tokenTypeIndex.end();
    });
    return entry == m_tokenData.end() ? -1 : static_cast<std::int32_t>(entry - m_tokenData.begin());
}

void DetailsPopup_TokenHelp::ShowEntry(const DetailsPopup_TokenHelp_Index& entry, KestrovanToken* token,
                                       KestrovanCardManager* cardManager) {
    for (const auto& object : entry.visableObjects)
        popup::SetShown(object, true);
    for (const DetailsPopup_TokenHelp_TextField& field : entry.textFields) {
        if (!field.textField)
            continue;
        if (field.key.empty())
            field.textField->ClearText();
        else
            field.textField->SetKeyText(field.key);
    }
    if (token && entry.tokenLocator)
        AddTokenCopy(*token, *entry.tokenLocator);
    if (token && cardManager && entry.isCard)
        AddCarriedCard(*token, *cardManager);
}

void DetailsPopup_TokenHelp::AddTokenCopy(const KestrovanToken& token, AnimationLocator& locator) {
    engine::SceneObject& copy = locator.GetObject().AddChild(token.GetObject().Clone());
    // Recorded at once, so that the next fill destroys the copy.
    m_createdTokens.emplace_back(copy);
    // The copy shows the token as it is, face, back and backlash marker, but is no piece of the board: it cannot be
    // dragged, chosen or asked for help, and it leaves the card of a marker where the marker keeps it.
    auto* shown = copy.GetComponent<KestrovanToken>();
    if (shown) {
        shown->SetDragType(ECardDragType::Never);
        shown->SetTokenManager(nullptr);
        shown->SetSelectable(false, engine::Color::White());
    }
    // A card that lies below the copy may stay with it. For a card elsewhere in the scene the copy
    // just drops its reference, and the card itself is not touched.
    if (auto* marker = copy.GetComponent<KestrovanToken_EmbeddedCard>();
        marker && marker->m_cardObj && !marker->m_cardObj->IsDescendantOf(copy))
        marker->m_cardObj = nullptr;
    popup::PlaceInLocator(copy, locator);
    // Set after the placing, so that this size stands whatever the placing did to the rectangle.
    engine::RectTransform::Of(copy).SetSize({k_tokenCopySize, k_tokenCopySize});
}

void DetailsPopup_TokenHelp::AddCarriedCard(const KestrovanToken& token, KestrovanCardManager& cardManager) {
    const std::int32_t cardID =
        GetEngine().GetServices().Get<KestrovanLib>().GetCardInstanceIDFromTokenInstanceID(token.GetTokenInstanceID());
    // A card id of 0 counts as no card, and no temporary card is requested for it.
    engine::SceneObject* card = cardID != 0 ? cardManager.CreateTemporaryCardFromInstanceID(cardID) : nullptr;
    if (!card)
        return;
    // Recorded before the locator is looked at, so the next fill destroys the card even when there
    // is no locator to put it in.
    m_createdTokens.emplace_back(card);
    card->SetActive(true);
    if (auto* shown = card->GetComponent<KestrovanCard>())
        shown->SetIgnoreMagnify(true);
    if (m_cardLocator)
        popup::PlaceInLocator(*card, *m_cardLocator);
}

bool DetailsPopup_TokenHelp::ShowRemoveCadre(std::int32_t tokenTypeIndex, const KestrovanToken* token) {
    if (!m_removeCadreButton)
        return false;
    // The token test also guards the next statement, which reads the token's id whenever the
    // button is to show.
    const bool bShown = tokenTypeIndex == static_cast<std::int32_t>(TokenType::Cadre) && token &&
                        GetEngine().GetServices().Get<GameOptions>().IsSelectableHint(SelectionHint::RemoveCadre);
    // The id is stored together with the button's state, and 0 tells OnRemoveCadreButtonPressed
    // that there is nothing to remove.
    m_tokenInstanceID = bShown ? token->GetTokenInstanceID() : 0;
    m_removeCadreButton->SetActive(bShown);
    return bShown;
}

void DetailsPopup_TokenHelp::ShowPlotDetails(const KestrovanToken& token,
                                             const KestrovanCountryManager& countryManager) {
    const std::int32_t id = token.GetTokenInstanceID();
    const auto record = GetEngine().GetServices().Get<KestrovanLib>().GetInstanceData<GameData::TokenData>(id);
    // A record of another token says nothing of this one.
    if (record.token_instance_id != id)
        return;
    // Subtype 1 turns on the toggle at 0, subtype 3 the one at 2. Subtype 0 becomes -1, which
    // TurnOn ignores. The value of a facedown plot is not shown, though its country below still
    // is.
    if (!token.IsTokenFacedown())
        TurnOn(m_plotValueToggles, record.token_subtype - 1);
    // An assigned id of 0 means that the plot has no country, and then no country toggle is turned
    // on.
    const KestrovanCountry* country = record.assigned_country_instance_id != 0
                                          ? countryManager.GetCountryByInstanceID(record.assigned_country_instance_id)
                                          : nullptr;
    if (country)
        TurnOn(m_plotCountryToggles, GetPlotCountryClass(*country));
}

// Sorts a country first by religion, and splits the non-Muslim ones further: Schengen members,
// then the United States by name, then the rest. Both Muslim values share one toggle. A value not
// listed gives -1, which TurnOn ignores, so the toggles stay as they are.
std::int32_t DetailsPopup_TokenHelp::GetPlotCountryClass(const KestrovanCountry& country) {
    switch (country.GetCountryReligion()) {
    case static_cast<std::int32_t>(Religion::NonMuslim):
        if (country.GetCountryIsSchengen())
            return Schengen;
        return country.GetCountryName() == k_unitedStates ? UnitedStates : NonMuslim;
    case static_cast<std::int32_t>(Religion::Muslim1):
    case static_cast<std::int32_t>(Religion::Muslim2): return Muslim;
    case k_religionOther: return Other;
    default: return -1;
    }
}

// An index outside the list, such as -1 or 3 in a list of three, or an empty handle at that place
// does nothing.
void DetailsPopup_TokenHelp::TurnOn(const std::vector<engine::Handle<engine::Toggle>>& toggles, std::int32_t index) {
    // Only on: the toggles' group turns the others off.
    if (index >= 0 && static_cast<std::size_t>(index) < toggles.size() && toggles[static_cast<std::size_t>(index)])
        toggles[static_cast<std::size_t>(index)]->SetOn(true);
}

void DetailsPopup_TokenHelp::OnActionButtonCheck() {
    // Type -1 matches no entry, so this fill hides the shown objects, destroys the copies, hides
    // the remove button and clears the cadre's id before the popup goes away.
    DisplayTokenData(-1, nullptr, nullptr, nullptr);
    Close();
}

void DetailsPopup_TokenHelp::OnRemoveCadreButtonPressed() {
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    // The hint is tested again here because the choices may have changed since the popup was
    // filled. If the selection is refused, the popup stays open. Selecting must come before
    // OnActionButtonCheck, which resets the id to 0.
    if (m_tokenInstanceID == 0 || !options.IsSelectableHint(SelectionHint::RemoveCadre) ||
        !options.SelectOptionByHintWithData(SelectionHint::RemoveCadre, static_cast<std::uint32_t>(m_tokenInstanceID)))
        return;
    OnActionButtonCheck();
}

void DetailsPopup_TokenHelp::Close() {
    if (PopupManager* host = GetPopupManager())
        host->SetPopup(EPopups::NONE);
}

} // namespace kestrovan

/*
 * Fills one row of the end-of-game summary for a country. The library's record supplies the
 * resource numbers and the governance, while the board's country object, if found, supplies the
 * name. The widgets a row shows are tested before use, so the same code serves rows that show
 * resources and rows that show governance. The returned total comes from the record and does not
 * depend on which widgets exist.
 */
#include "decisions/popups/DetailsPopup_GameOverCell.h"

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "decisions/popups/PopupParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/localization/OutsideText.h"
#include "framework/localization/UILocalizedText.h"
#include "library/KestrovanLib.h"

namespace kestrovan {
namespace {

/// A board country's name is shown through its key, which follows the language; any other name, or one that cannot
/// make a key, comes from the library and is shown as it stands, never looked up as a key.
void ShowCountryName(UILocalizedText& label, std::string_view name, bool bOnTheBoard) {
    if (bOnTheBoard && EscapeOutsideText(name) == name) {
        label.SetKeyText(KestrovanGame::GetCountryLocalizationString(name));
        return;
    }
    label.ClearText();
    if (auto* text = label.GetObject().GetComponent<engine::RichLabel>())
        text->SetText(EscapeOutsideText(name));
}

} // namespace

std::int32_t DetailsPopup_GameOverCell::SetCountryData(KestrovanGame& game, std::int32_t countryInstanceID) {
    const auto record =
        GetEngine().GetServices().Get<KestrovanLib>().GetInstanceData<GameData::CountryData>(countryInstanceID);
    const std::int32_t base = record.country_res_base;
    const std::int32_t current = record.country_res_adjust;
    // With a base of 2 and an adjusted value of 3 the icon shows and the text reads 2+1. With an
    // adjusted value at or below the base the icon is hidden and the text is the plain base.
    popup::SetShown(m_oilIcon, current > base);
    if (m_resourceValue)
        m_resourceValue->SetText(current > base ? std::to_string(base) + "+" + std::to_string(current - base)
                                                : std::to_string(base));
    // The base is signed, so it is tested against 0 before the cast. A base beyond the colour list
    // leaves the image in the colour it has.
    if (m_resourceImage && base >= 0 && static_cast<std::size_t>(base) < m_resourceColors.size())
        m_resourceImage->SetColor(m_resourceColors[static_cast<std::size_t>(base)]);
    const auto& countries = game.GetCountryManager();
    const KestrovanCountry* country = countries ? countries->GetCountryByInstanceID(countryInstanceID) : nullptr;
    if (m_countryName)
        ShowCountryName(*m_countryName, country ? country->GetCountryName() : record.country_name.GetText(),
                        country != nullptr);
    const auto& tokens = game.GetTokenManager();
    engine::SceneObject* token =
        tokens ? tokens->CreateTokenGovernance(static_cast<std::int32_t>(record.country_governance)) : nullptr;
    if (token && m_goverenceLocator)
        popup::PlaceInLocator(*token, *m_goverenceLocator);
    return current;
}

} // namespace kestrovan

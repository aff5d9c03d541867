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
#include "framework/localization/UILocalizedText.h"
#include "library/KestrovanLib.h"

namespace kestrovan {

std::int32_t DetailsPopup_GameOverCell::SetCountryData(KestrovanGame& game, std::int32_t countryInstanceID) {
    const auto record =
        GetEngine().GetServices().Get<KestrovanLib>().GetInstanceData<GameData::CountryData>(countryInstanceID);
    const std::int32_t base = record.country_res_base;
    const std::int32_t current = record.country_res_adjust;
    popup::SetShown(m_oilIcon, current > base);
    if (m_resourceValue)
        m_resourceValue->SetText(current > base ? std::to_string(base) + "+" + std::to_string(current - base)
                                                : std::to_string(base));
    if (m_resourceImage && base >= 0 && static_cast<std::size_t>(base) < m_resourceColors.size())
        m_resourceImage->SetColor(m_resourceColors[static_cast<std::size_t>(base)]);
    const auto& countries = game.GetCountryManager();
    const KestrovanCountry* country = countries ? countries->GetCountryByInstanceID(countryInstanceID) : nullptr;
    if (m_countryName)
        m_countryName->SetKeyText(country ? KestrovanGame::GetCountryLocalizationString(country->GetCountryName())
                                          : std::string(record.country_name.GetText()));
    const auto& tokens = game.GetTokenManager();
    engine::SceneObject* token =
        tokens ? tokens->CreateTokenGovernance(static_cast<std::int32_t>(record.country_governance)) : nullptr;
    if (token && m_goverenceLocator)
        popup::PlaceInLocator(*token, *m_goverenceLocator);
    return current;
}

} // namespace kestrovan

#include "decisions/popups/ActionPopup_SelectPosture.h"

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountryManager.h"
#include "engine/core/Engine.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "library/GameOptions.h"

namespace kestrovan {

void ActionPopup_SelectPosture::UpdateDisplay(std::int32_t countryID, std::int32_t countryData) {
    if (!m_GameManager)
        return;
    const auto& countries = m_GameManager->GetCountryManager();
    m_Country.Fill(GetEngine(), countries ? countries->GetCountryByInstanceID(countryID) : nullptr);
    const bool bChoose = countryData == 0;
    popup::SetShown(m_SelectRoot, bChoose);
    popup::SetShown(m_ResultsRoot, !bChoose);
    popup::SetShown(m_ResultsClose, !bChoose);
    if (!bChoose && m_ResultsText)
        m_ResultsText->SetKeyText(countryData == 1 ? "${Map_Posture} ${Map_Soft}" : "${Map_Posture} ${Map_Hard}");
}

void ActionPopup_SelectPosture::OnActionButtonCheck() {
    Close();
}

void ActionPopup_SelectPosture::OnSoftPostureSelected() {
    Select(SelectionHint::SoftPosture, "ActionPopup_SelectPosture: Unable to select soft posture!");
}

void ActionPopup_SelectPosture::OnHardPostureSelected() {
    Select(SelectionHint::HardPosture, "ActionPopup_SelectPosture: Unable to select hard posture!");
}

void ActionPopup_SelectPosture::Select(SelectionHint hint, std::string_view failure) {
    if (m_GameManager)
        m_GameManager->UpdateGameOptionsSelectionState(false);
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    if (options.IsSelectableHint(hint)) {
        options.SelectOptionByHint(hint);
        Close();
        return;
    }
    // The popup holds the game while it is open, so a choice that the list lacks would hold it for good: the list is
    // asked for again, and when the choice is still missing the popup steps aside for the board's own posture buttons.
    engine::Log& log = GetEngine().GetLog();
    log.Error("{}", failure);
    log.Warning("ActionPopup_SelectPosture: Asking the library to send its options again.");
    options.ResendGameOptionsList();
    if (options.IsSelectableHint(hint)) {
        options.SelectOptionByHint(hint);
        Close();
        return;
    }
    log.Warning("ActionPopup_SelectPosture: The choice is still missing; closing the popup.");
    Close();
}

void ActionPopup_SelectPosture::Close() {
    if (PopupManager* host = GetPopupManager())
        host->SetPopup(EPopups::NONE);
}

} // namespace kestrovan

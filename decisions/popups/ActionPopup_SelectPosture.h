#pragma once

#include "board/DecisionViews.h"
#include "decisions/popups/PopupParts.h"
#include "framework/popups/Popup_Base.h"
#include "library/records/SelectionHint.h"

namespace kestrovan {

class UILocalizedText;

/// A country's posture: the player chooses Soft or Hard, or the popup tells which the library chose.
class ActionPopup_SelectPosture final : public Popup_Base, public SelectPosturePopupView {
public:
    void UpdateDisplay(std::int32_t countryID, std::int32_t countryData) override;
    void OnActionButtonCheck() override;
    void OnSoftPostureSelected();
    void OnHardPostureSelected();

    // Scene data.
    popup::CountryBlock m_Country;
    engine::Handle<engine::SceneObject> m_SelectRoot;
    engine::Handle<engine::SceneObject> m_ResultsRoot, m_ResultsClose;
    engine::Handle<UILocalizedText> m_ResultsText;
    engine::Handle<KestrovanGame> m_GameManager;

private:
    void Select(SelectionHint hint, std::string_view failure);
    void Close();
};

} // namespace kestrovan

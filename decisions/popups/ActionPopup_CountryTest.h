#pragma once

#include "board/DecisionViews.h"
#include "board/Forward.h"
#include "decisions/popups/PopupParts.h"
#include "framework/popups/Popup_Base.h"

#include <string>

namespace kestrovan {

class AnimationLocator;
class UILocalizedText;

/// A country's governance or posture test that no operations overlay showed: the die and the new value.
class ActionPopup_CountryTest final : public Popup_Base, public CountryTestPopupView {
public:
    void UpdateDisplay(KestrovanGame& game, std::int32_t countryID, std::int32_t countryData) override;
    void DismissPopup() override;
    void HandleTutorialFlags(std::uint32_t tutorialFlags) override;
    void OnActionButtonCheck() override;
    /// Shows the help of the last test's kind.
    void DisplayCurrentHelp();

    /// The outcome in words: the die and the governance or posture that it gave, or nothing for a value that names
    /// neither.
    static std::string GetResultWords(bool bGovernance, std::int32_t die, std::int32_t newValue);

    // Scene data.
    popup::CountryBlock m_Country;
    popup::DieFaces m_TemplateDisplayDiceUS, m_TemplateDisplayDiceJihadist;
    engine::Handle<engine::SceneObject> m_GovernanceRoot;
    engine::Handle<UILocalizedText> m_TitleLabel;
    engine::Handle<AnimationLocator> m_ResultDiceLocator;
    engine::Handle<UILocalizedText> m_ResultLabel;
    /// The outcome in words beside the token, for whoever does not know the counters yet.
    engine::Handle<UILocalizedText> m_ResultWords;
    engine::Handle<AnimationLocator> m_ResultTokenLocator;
    engine::Handle<engine::SceneObject> m_CloseButton;
    engine::Handle<engine::SceneObject> m_HelpGovernance, m_HelpPosture;

private:
    void CleanUp();

    engine::Handle<engine::SceneObject> m_DieToken;
    engine::Handle<engine::SceneObject> m_ResultToken;
    engine::Handle<engine::SceneObject> m_currentHelp;
    engine::Handle<KestrovanTokenManager> m_TokenManager;
};

} // namespace kestrovan

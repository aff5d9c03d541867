/*
 * Declares a popup that turns one die roll into a success or failure display, holding the die and
 * token it created until the next display or the dismissal.
 */
#pragma once

#include "board/DecisionViews.h"
#include "board/Forward.h"
#include "decisions/popups/PopupParts.h"
#include "framework/popups/Popup_Base.h"

namespace kestrovan {

class AnimationLocator;

/// A covert action's die: 4 or more makes the country Neutral, less makes it an Adversary.
class ActionPopup_CovertAction final : public Popup_Base, public CovertActionPopupView {
public:
    // The limit is inclusive: 4, 5 and 6 succeed, while 1, 2 and 3 fail.
    static constexpr std::int32_t k_successRoll = 4;

    void UpdateDisplay(KestrovanGame& game, std::int32_t countryID, std::int32_t dieRoll) override;
    void DismissPopup() override;
    void OnActionButtonCheck() override;

    // Scene data.
    popup::DieFaces m_TemplateDisplayDiceUS;
    popup::CountryBlock m_Country;
    engine::Handle<AnimationLocator> m_ResultDiceLocator, m_ResultTokenLocator;
    engine::Handle<engine::SceneObject> m_SuccessRoot, m_FailureRoot;

    // Null until a display has created a die, and the caller doesn't own the object.
    engine::SceneObject* GetDieToken() const { return m_DieToken.Get(); }
    engine::SceneObject* GetResultToken() const { return m_ResultToken.Get(); }

private:
    void CleanUp();

    // Kept from UpdateDisplay because CleanUp gets no game to ask for it.
    engine::Handle<KestrovanTokenManager> m_TokenManager;
    engine::Handle<engine::SceneObject> m_DieToken;
    engine::Handle<engine::SceneObject> m_ResultToken;
};

} // namespace kestrovan

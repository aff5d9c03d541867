#pragma once

#include "board/tokens/KestrovanToken.h"

namespace kestrovan {

class KestrovanAnimationLocator;
class KestrovanGame;

/// An event marker that carries its card: the card's picture sits on the token, and shows enlarged while the token is
/// held down or the pointer rests on it.
class KestrovanToken_EmbeddedCard final : public KestrovanToken,
                                          public engine::PressHandler,
                                          public engine::HoverHandler {
public:
    /// The card that the token carries, or none.
    engine::SceneObject* GetCard() const { return m_cardObj.Get(); }

    /// Fetches the carried card, when the library names one.
    void SetTokenInstanceID(std::int32_t instanceID) override;

    void OnPress(engine::PointerEvent& event) override;
    void OnRelease(engine::PointerEvent& event) override;
    void OnHoverEnter(engine::PointerEvent&) override {}
    void OnHoverExit(engine::PointerEvent& event) override;

    // Scene data.
    engine::Handle<KestrovanAnimationLocator> m_cardHolder;
    /// The carried card, a temporary card of the card manager that the token owns.
    engine::Handle<engine::SceneObject> m_cardObj;

protected:
    void OnCreate() override;

private:
    /// Puts the card on the locator at once.
    void ShowCardOn(KestrovanAnimationLocator* locator);

    engine::Handle<KestrovanGame> m_gameController;
};

} // namespace kestrovan

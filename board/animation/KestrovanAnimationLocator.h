#pragma once

#include "board/animation/BoardDisplayTypes.h"
#include "framework/animation/AnimationLocator.h"

namespace kestrovan {

/// A place of the board: a locator that also says how the cards and tokens that arrive there show themselves.
class KestrovanAnimationLocator : public AnimationLocator {
public:
    ECardDisplayState GetCardDisplayState();
    float GetCardDisplayScale();
    /// VISIBLE when the local player sees the locator, else its hidden status.
    ELocatorHiddenStatus HiddenToLocalPlayer() const;
    bool GetUnplayableIconVisible() const { return m_bUnplayableIconVisible; }
    ECardDragType GetCardDragType() const { return m_CardDragType; }
    bool InterceptHorizontalCardDrag() const { return m_InterceptHorizontalCardDrag; }
    bool InterceptVerticalCardDrag() const { return m_InterceptVerticalCardDrag; }

    /// Sets the object's scale to the display scale, turns a card to the side this locator shows, and moves the
    /// object to the locator's place without taking it in.
    void AnimateFromLocator(AnimateObject* object) override;
    /// For CUSTOM: whether this card shows its back here. The base answers yes.
    virtual bool IsHidden(engine::SceneObject& card);

    // Scene data.
    ELocatorHiddenStatus m_HiddenStatus = ELocatorHiddenStatus::VISIBLE;
    bool m_bVisibleToLocalPlayer = false;
    bool m_bUnplayableIconVisible = false;
    ECardDragType m_CardDragType = ECardDragType::Always;
    bool m_InterceptHorizontalCardDrag = false;
    bool m_InterceptVerticalCardDrag = false;
    ECardDisplayState m_CardDisplayStateDesktop = ECardDisplayState::DISPLAY_FULL;
    float m_CardDisplayScaleDesktop = 1;
    ECardDisplayState m_CardDisplayStateTablet = ECardDisplayState::DISPLAY_FULL;
    float m_CardDisplayScaleTablet = 1;
    ECardDisplayState m_CardDisplayStatePhone = ECardDisplayState::DISPLAY_FULL;
    float m_CardDisplayScalePhone = 1;

protected:
    void OnCreate() override { InitCardDisplayValues(); }

private:
    /// Takes the pair of this kind of device once a platform manager tells it, and the desktop pair until then.
    void InitCardDisplayValues();

    ECardDisplayState m_CardDisplayState = ECardDisplayState::DISPLAY_FULL;
    float m_CardDisplayScale = 1;
    bool m_bInitCardDisplayValues = false;
};

} // namespace kestrovan

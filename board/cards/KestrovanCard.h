#pragma once

#include "board/animation/BoardDisplayTypes.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/PointerHandlers.h"
#include "framework/cards/CardObject.h"

#include <string>

namespace kestrovan {

class AnimateObject;
class AnimationLocator;
class DragObject;
class GameOptions;
class KestrovanGame;
class KestrovanCardLayout;

/// One card of the game: a template whose full and half faces are merged in from the card's face records, with a back
/// and a glow. It turns to show its back or face, switches between full and half size, takes its draggability from
/// the places it reaches, and on a drag picks the card up and chooses the option of the zone it is dropped on.
class KestrovanCard final : public CardObject, public engine::ClickHandler, public engine::HoverHandler {
public:
    /// How far a card under the pointer rises out of its row, in the row's units.
    static constexpr float k_riseHeight = 24;

    void SetupCallbacks(CardManager& manager) override;
    void SetSelectable(bool bSelectable, engine::Color highlightColor) override;
    bool CanMagnify(bool bAllowShowingCardBack) override;

    void SetCardName(std::string name);
    const std::string& GetCardName() const { return m_CardName; }
    void SetCardType(int type) { m_CardType = type; }
    int GetCardNumber() const { return m_CardNumber; }
    void SetCardNumber(int number);
    void SetCardNumberText(std::string_view text);
    void SetCardUniversalTextOn();
    void SetCardSoloTextOn();
    void SetCardMultiplayerTextOn();
    void SetUnplayableIcon(bool bShown);
    void SetIgnoreMagnify(bool bIgnore) { m_bIgnoreMagnify = bIgnore; }
    bool GetIgnoreMagnify() const { return m_bIgnoreMagnify; }

    /// Nothing when the card already shows that side.
    void DisplayCardBack(bool bCardBackEnabled, bool bImmediate);
    bool IsShowingCardBack() const { return m_bShowingCardBack; }
    /// A negative scale keeps the current one.
    void ShowFullCard(float scale);
    /// A card without a half face shows its full face at 0.6 of the scale.
    void ShowHalfCard(float scale);
    void SetCardDisplayState(ECardDisplayState state, float scale);
    ECardDisplayState GetActiveDisplayState() const { return m_ActiveDisplayState; }
    void SetDragType(ECardDragType type);
    ECardDragType GetDragType() const { return m_DragType; }
    void SetTargetScale(float scale);
    void SetGlowOverride(bool bActive, engine::Color glowColor, bool bOverrideColor);
    bool IsCurrentlyDragging() const { return m_bCurrentlyDragging; }
    /// A card dropped on a zone whose option leaves its flight to the library waits where it was dropped for the
    /// library's move. Once the library has answered the drop without moving it (holding the last card keeps it in
    /// the hand), it flies back to the place it was dragged from; true when it does.
    bool ReturnIfNotMovedAfterDrop();
    /// The order of the discard and removed trays: by card number, a side that is no card after.
    static int CustomSortCards(engine::SceneObject& a, engine::SceneObject& b);

    void OnClick(engine::PointerEvent& event) override;
    /// A face-up card of a row, such as the hand, rises under the pointer and its row makes room for it to show whole.
    /// Only its picture rises: the card takes the pointer where it did, so a click or a drag does what it did.
    void OnHoverEnter(engine::PointerEvent& event) override;
    void OnHoverExit(engine::PointerEvent& event) override;
    bool IsRaised() const { return m_bRaised; }

    /// Called by the manager as it builds the card.
    void MergeFace(std::unique_ptr<engine::SceneObject> face, bool bHalf);
    void AddUnplayableIcons();

    // Scene data, set by the card template.
    engine::Handle<engine::SceneObject> m_CardFrontFullCard;
    engine::Handle<engine::SceneObject> m_CardFrontHalfCard;
    engine::Handle<engine::SceneObject> m_CardBackFullCard;
    engine::Handle<engine::SceneObject> m_CardBackHalfCard;
    engine::Handle<engine::SceneObject> m_CardGlowFull;
    engine::Handle<engine::SceneObject> m_CardGlowHalf;
    engine::Handle<engine::SceneObject> m_CardBackRotation;
    engine::Handle<engine::SceneObject> m_CardFrontParent;
    engine::Vector3 m_CardBackTargetRotation{0, 180, 180};
    bool m_bMatchWidthOnActiveDisplay = true;
    bool m_bMatchHeightOnActiveDisplay = false;

protected:
    void OnDeactivate() override { SetRaised(false); }
    void OnParentChanged() override { SetRaised(false); }

private:
    AnimateObject* GetAnimateObject() const;
    bool CanRise() const;
    void SetRaised(bool bRaised);
    DragObject* GetDragObject() const;
    KestrovanCardLayout* GetLayout(bool bHalf) const;
    void SetActiveDisplay(engine::SceneObject* front, engine::SceneObject* back, engine::SceneObject* glow,
                          float scale);
    void UpdateGlow();
    void UpdateDragType();
    void BeginAnimation(AnimateObject& object, AnimationLocator* source, AnimationLocator* destination);
    void EndAnimation(AnimateObject& object, AnimationLocator* source, AnimationLocator* destination);
    void BeginDrag(DragObject& drag, engine::PointerEvent* event);
    void EndDrag(DragObject& drag, engine::PointerEvent* event);
    void DragHint(DragObject& drag, engine::PointerEvent* event);
    /// The banners of what the card may be played for, read after any pick-up.
    void ShowActionBanners(KestrovanGame* game, const GameOptions& options, std::uint16_t id, bool bPickedUp);

    ECardDisplayState m_ActiveDisplayState = ECardDisplayState::DISPLAY_NONE;
    bool m_bShowingCardBack = false;
    bool m_bGlowActive = false;
    bool m_bOverrideGlowColor = false;
    engine::Color m_GlowColor = engine::Color::White();
    engine::Handle<engine::SceneObject> m_ActiveCardFront;
    engine::Handle<engine::SceneObject> m_ActiveCardBack;
    engine::Handle<engine::SceneObject> m_ActiveGlowDisplay;
    ECardDragType m_DragType = ECardDragType::Always;
    bool m_bCurrentlyDragging = false;
    /// Where the card was dragged from and where it was dropped, from a drop that left its flight to the library to
    /// the card's next flight.
    engine::Handle<AnimationLocator> m_DroppedFrom;
    engine::Handle<engine::SceneObject> m_DroppedOn;
    std::string m_CardName;
    int m_CardType = 0;
    int m_CardNumber = 0;
    bool m_bIgnoreMagnify = false;
    bool m_bRaised = false;
};

} // namespace kestrovan

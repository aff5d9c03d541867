/*
 * Runs a card on the board: which picture it shows, at what size and which side up, and how it
 * answers hover, click, drag and flights between locators. The display calls end in
 * SetActiveDisplay, which swaps the active front, back and glow and gives the card the new front's
 * size. A flight passes through BeginAnimation, which picks side and target scale from the two
 * locators, and then EndAnimation, which settles side, display state, drag type and icon. A drag
 * goes from BeginDrag through DragHint to EndDrag, which turns the zone under the card into an
 * option. EndDrag also notes where the card came from, and ReturnIfNotMovedAfterDrop uses that if
 * no move follows. The faces have to be merged before the icons are added or a display is chosen.
 */
#include "board/cards/KestrovanCard.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/banners/ActionBannerManager.h"
#include "board/cards/CardRowLayout.h"
#include "board/cards/KestrovanCardLayout.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/CounterGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutSystem.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimatePlaceholder.h"
#include "framework/animation/AnimationManager.h"
#include "framework/cards/MagnifyManager.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

#include <functional>
#include <utility>

namespace kestrovan {
namespace {

// Used when a card has no half front and its full picture stands in: an asked scale of 0.5 becomes
// 0.3.
constexpr float k_halfFallbackScale = 0.6f;

// Null is accepted, since a card may have no glow or back for a given display.
void SetShown(engine::SceneObject* object, bool bShown) {
    if (object)
        object->SetActive(bShown);
}

// The plain rect width, without any scale. A missing object gives 0, which the callers take as
// "nothing to match". The const_cast only serves the signature of RectTransform::Of; nothing is
// changed.
float Width(const engine::SceneObject* object) {
    return object ? engine::RectTransform::Of(const_cast<engine::SceneObject&>(*object)).GetSize().x : 0;
}

float Height(const engine::SceneObject* object) {
    return object ? engine::RectTransform::Of(const_cast<engine::SceneObject&>(*object)).GetSize().y : 0;
}

/// The card of an object, or of the card that a placeholder stands for.
const KestrovanCard* ResolveCard(engine::SceneObject& object) {
    if (const auto* card = object.GetComponent<KestrovanCard>())
        return card;
    // A card away from its place sorts by its own number through its placeholder, so the order of
    // a row does not depend on whether the card itself is there.
    if (const auto* placeholder = object.GetComponent<AnimatePlaceholder>(); placeholder && placeholder->GetOwner())
        return placeholder->GetOwner()->GetObject().GetComponent<KestrovanCard>();
    return nullptr;
}

bool HasHint(const std::vector<SelectionHint>& hints, SelectionHint hint) {
    return std::ranges::find(hints, hint) != hints.end();
}

} // namespace

// Null for a card without the component, so every caller in this code tests the result, directly
// or through the manager fetched from it.
AnimateObject* KestrovanCard::GetAnimateObject() const {
    return GetObject().GetComponent<AnimateObject>();
}

DragObject* KestrovanCard::GetDragObject() const {
    return GetObject().GetComponent<DragObject>();
}

// Null when that face has not been merged or carries no layout. The setters below then do nothing,
// so a text or icon set too early is not remembered.
KestrovanCardLayout* KestrovanCard::GetLayout(bool bHalf) const {
    const engine::SceneObject* face = bHalf ? m_CardFrontHalfCard.Get() : m_CardFrontFullCard.Get();
    return face ? face->GetComponent<KestrovanCardLayout>() : nullptr;
}

void KestrovanCard::SetupCallbacks(CardManager& manager) {
    CardObject::SetupCallbacks(manager);
    if (AnimateObject* animate = GetAnimateObject()) {
        // The bound callbacks hold a plain pointer to this card, so they must not be called after
        // it is gone.
        animate->AddOnBeginAnimationCallback(*this, std::bind_front(&KestrovanCard::BeginAnimation, this));
        animate->AddOnEndAnimationCallback(*this, std::bind_front(&KestrovanCard::EndAnimation, this));
        // The turn between front and back is made on this inner node, the same one that SetRaised
        // shifts. The card's root is left to the layout and to the flight.
        animate->SetInternalRotationNode(m_CardBackRotation.Get());
    }
    if (DragObject* drag = GetDragObject()) {
        drag->AddOnBeginDragCallback(*this, std::bind_front(&KestrovanCard::BeginDrag, this));
        drag->AddOnEndDragCallback(*this, std::bind_front(&KestrovanCard::EndDrag, this));
        drag->AddOnDragHintCallback(*this, std::bind_front(&KestrovanCard::DragHint, this));
    }
}

// Takes ownership of the face and hangs it under the front parent, or under the card itself when
// there is none. The face stays hidden until SetActiveDisplay picks it.
void KestrovanCard::MergeFace(std::unique_ptr<engine::SceneObject> face, bool bHalf) {
    engine::SceneObject& parent = m_CardFrontParent ? *m_CardFrontParent : GetObject();
    engine::SceneObject& merged = parent.AddChild(std::move(face));
    merged.SetSiblingIndex(0);
    // SetActiveDisplay compares the plain sizes of the faces, which leave out local scale. A face
    // with a scale of its own would throw off the matched size.
    merged.GetTransform().SetLocalScale(engine::Vector3::One());
    merged.SetActive(false);
    (bHalf ? m_CardFrontHalfCard : m_CardFrontFullCard) = &merged;
}

// Call it once, after MergeFace: a face that is still missing is passed over, and a second call
// would add a second icon while the layout knows only the newer one.
void KestrovanCard::AddUnplayableIcons() {
    for (engine::SceneObject* face : {m_CardFrontFullCard.Get(), m_CardFrontHalfCard.Get()}) {
        auto* layout = face ? face->GetComponent<KestrovanCardLayout>() : nullptr;
        if (!layout)
            continue;
        // The icon is 28 wide and 8 in from the right, so it needs 36 pixels there. The half
        // face's mark ends 44 pixels from that edge (72 less its width of 28).
        engine::SceneObject& icon = face->CreateChild("Unplayable");
        // At the right end of the band, clear of the value, the number and the mark.
        engine::RectTransform::Of(icon).Place(engine::anchor::k_topRight, {-8, -8}, {28, 28});
        auto& graphic = icon.AddComponent<CounterGraphic>(CounterLook{.shape = CounterShape::Circle,
                                                                      .fill = palette::k_paper,
                                                                      .edge = palette::k_automatic,
                                                                      .symbol = CounterSymbol::Cross,
                                                                      .symbolColor = palette::k_automatic});
        // The pointer passes through to the card, so hover and click work on the icon's spot too.
        graphic.SetTakesRays(false);
        graphic.SetOneSided(true);
        layout->m_UnplayableIcon = &icon;
        icon.SetActive(false);
    }
}

void KestrovanCard::SetCardName(std::string name) {
    m_CardName = std::move(name);
}

// The number is also the key that CustomSortCards orders by. Only the full face's text is
// rewritten here; the half face keeps the number it was built with.
void KestrovanCard::SetCardNumber(int number) {
    m_CardNumber = number;
    if (KestrovanCardLayout* layout = GetLayout(false))
        layout->SetCardNumber(number);
}

// Changes the printed text only: the card still sorts by the number from SetCardNumber.
void KestrovanCard::SetCardNumberText(std::string_view text) {
    if (KestrovanCardLayout* layout = GetLayout(false))
        layout->SetCardNumberText(text);
}

// The text modes concern the full face alone, as the half face has no rules text. A face from
// CardTemplates lists one text object under all three modes.
void KestrovanCard::SetCardUniversalTextOn() {
    if (KestrovanCardLayout* layout = GetLayout(false))
        layout->SetTextMode(KestrovanCardLayout::TextMode::Generic);
}

void KestrovanCard::SetCardSoloTextOn() {
    if (KestrovanCardLayout* layout = GetLayout(false))
        layout->SetTextMode(KestrovanCardLayout::TextMode::Solo);
}

void KestrovanCard::SetCardMultiplayerTextOn() {
    if (KestrovanCardLayout* layout = GetLayout(false))
        layout->SetTextMode(KestrovanCardLayout::TextMode::Multiplayer);
}

// Both faces are set, the hidden one too, so the icon is still right when the display changes
// between half and full.
void KestrovanCard::SetUnplayableIcon(bool bShown) {
    for (const bool bHalf : {false, true}) {
        if (KestrovanCardLayout* layout = GetLayout(bHalf))
            layout->SetUnplayableIcon(bShown);
    }
}

// A negative scale means "none given": the card then keeps its scale, or the one that matches the
// old front's size. Zero counts as given. Any of the three parts may be null.
void KestrovanCard::SetActiveDisplay(engine::SceneObject* front, engine::SceneObject* back, engine::SceneObject* glow,
                                     float scale) {
    AnimateObject* animate = GetAnimateObject();
    engine::SceneObject* oldFront = m_ActiveCardFront.Get();
    if (animate && scale >= 0) {
        // Current and target are set together, so the card takes the size at once and does not
        // grow or shrink towards it.
        animate->SetCurrentScale(scale);
        animate->SetTargetScale(scale);
    } else if (animate && front && oldFront && front != oldFront) {
        // Keep the size on the screen: the new part takes the scale at which it is as wide (or high) as the old one.
        const bool bWidth = m_bMatchWidthOnActiveDisplay && Width(front) > 0;
        // Height is matched only when width is not, since one scale cannot in general satisfy
        // both.
        const bool bHeight = !bWidth && m_bMatchHeightOnActiveDisplay && Height(front) > 0;
        if (bWidth || bHeight) {
            // With the template sizes, matching height from a full front (336) at scale 0.5 to a
            // half front (112) gives 0.5 * 336 / 112 = 1.5, and both stand 168 high. Matching
            // width leaves the scale alone, as both are 240 wide.
            const float matched = animate->GetCurrentScale() *
                                  (bWidth ? Width(oldFront) / Width(front) : Height(oldFront) / Height(front));
            animate->SetCurrentScale(matched);
            animate->SetTargetScale(matched);
        }
    }
    // Each old part is hidden only if the new display does not use it as well, so a shared part is
    // not switched off and on again.
    if (m_ActiveGlowDisplay.Get() != glow)
        SetShown(m_ActiveGlowDisplay.Get(), false);
    if (oldFront != front)
        SetShown(oldFront, false);
    if (m_ActiveCardBack.Get() != back)
        SetShown(m_ActiveCardBack.Get(), false);
    // Must be stored before UpdateGlow, which works on the active glow only.
    m_ActiveGlowDisplay = glow;
    UpdateGlow();
    m_ActiveCardFront = front;
    if (front) {
        // The root and its layout element follow the front, so a layout around the card reckons
        // with 112 pixels of height for a half face and 336 for a full one.
        const engine::Vector2 size = engine::RectTransform::Of(*front).GetSize();
        engine::RectTransform::Of(GetObject()).SetSize(size);
        if (auto* element = GetObject().GetComponent<engine::LayoutElement>()) {
            element->SetMinWidth(size.x);
            element->SetPreferredWidth(size.x);
            element->SetMinHeight(size.y);
            element->SetPreferredHeight(size.y);
        }
        front->SetActive(true);
    }
    m_ActiveCardBack = back;
    // The back is active together with the front. Which of them the player sees is decided by the
    // rotation that DisplayCardBack sets, not by hiding one.
    SetShown(back, true);
}

void KestrovanCard::ShowFullCard(float scale) {
    SetActiveDisplay(m_CardFrontFullCard.Get(), m_CardBackFullCard.Get(), m_CardGlowFull.Get(), scale);
    m_ActiveDisplayState = ECardDisplayState::DISPLAY_FULL;
}

void KestrovanCard::ShowHalfCard(float scale) {
    if (!m_CardFrontHalfCard) {
        // A negative scale is a sign and not a size, so it goes on unchanged. After this the state
        // reads full, so a later request for half comes through here again and has the factor
        // applied to its own scale.
        ShowFullCard(scale < 0 ? scale : scale * k_halfFallbackScale);
        return;
    }
    SetActiveDisplay(m_CardFrontHalfCard.Get(), m_CardBackHalfCard.Get(), m_CardGlowHalf.Get(), scale);
    m_ActiveDisplayState = ECardDisplayState::DISPLAY_HALF;
}

// A change of state swaps the picture; the same state only takes the new scale. A state that is
// neither half nor full leaves the card as it is, and its scale is dropped.
void KestrovanCard::SetCardDisplayState(ECardDisplayState state, float scale) {
    if (state != m_ActiveDisplayState) {
        if (state == ECardDisplayState::DISPLAY_HALF)
            ShowHalfCard(scale);
        else if (state == ECardDisplayState::DISPLAY_FULL)
            ShowFullCard(scale);
        return;
    }
    if (AnimateObject* animate = GetAnimateObject(); animate && scale >= 0) {
        animate->SetCurrentScale(scale);
        animate->SetTargetScale(scale);
    }
}

void KestrovanCard::DisplayCardBack(bool bCardBackEnabled, bool bImmediate) {
    // The same side again does nothing, even with bImmediate: a turn that BeginAnimation started
    // is not cut short when EndAnimation asks for the same side.
    if (bCardBackEnabled == m_bShowingCardBack)
        return;
    m_bShowingCardBack = bCardBackEnabled;
    // Shown again with -1, so the turn does not change the size. Any state other than half ends as
    // a full display.
    if (m_ActiveDisplayState == ECardDisplayState::DISPLAY_HALF)
        ShowHalfCard(-1);
    else
        ShowFullCard(-1);
    UpdateDragType();
    // No rotation is the front; the back is reached by turning the inner node to its target.
    if (AnimateObject* animate = GetAnimateObject())
        animate->SetTargetInternalRotation(bCardBackEnabled ? m_CardBackTargetRotation : engine::Vector3{}, bImmediate);
}

void KestrovanCard::UpdateDragType() {
    DragObject* drag = GetDragObject();
    if (!drag)
        return;
    // A card that shows its back cannot be dragged, whatever its drag type. That is why
    // DisplayCardBack calls this after each change of side.
    const bool bDraggable = !m_bShowingCardBack && (m_DragType == ECardDragType::Always ||
                                                    (m_DragType == ECardDragType::Selectable && m_bSelectable));
    drag->SetIsDraggable(bDraggable);
}

void KestrovanCard::SetDragType(ECardDragType type) {
    if (type == m_DragType)
        return;
    m_DragType = type;
    UpdateDragType();
}

void KestrovanCard::SetTargetScale(float scale) {
    if (AnimateObject* animate = GetAnimateObject())
        animate->SetTargetScale(scale);
}

// While the glow is overridden it stays lit and keeps its colour, also for a card that is not
// selectable.
void KestrovanCard::SetSelectable(bool bSelectable, engine::Color highlightColor) {
    CardObject::SetSelectable(bSelectable, highlightColor);
    m_bGlowActive = bSelectable || m_bOverrideGlowColor;
    if (!m_bOverrideGlowColor)
        m_GlowColor = highlightColor;
    UpdateGlow();
    // Cards of the other drag types do not depend on options, and a card showing its back stays
    // undraggable.
    if (m_DragType == ECardDragType::Selectable && !m_bShowingCardBack) {
        if (DragObject* drag = GetDragObject())
            drag->SetIsDraggable(bSelectable);
    }
    if (bSelectable && m_bCurrentlyDragging) {
        // The zones follow an option list that arrives during the drag.
        DragObject* drag = GetDragObject();
        // A manager here implies a drag object, so the pointer below needs no further test.
        // DragHint comes this way too while the card is over a zone.
        if (DragManager* manager = drag ? drag->GetDragManager() : nullptr)
            manager->SetDragTargetZones(drag->GetDragSelectionID());
    }
}

// With bOverrideColor set, later calls of SetSelectable leave colour and glow alone, until a call
// here with false gives them back.
void KestrovanCard::SetGlowOverride(bool bActive, engine::Color glowColor, bool bOverrideColor) {
    m_bGlowActive = bActive;
    m_GlowColor = glowColor;
    m_bOverrideGlowColor = bOverrideColor;
    UpdateGlow();
}

void KestrovanCard::UpdateGlow() {
    SetShown(m_ActiveGlowDisplay.Get(), m_bGlowActive);
}

bool KestrovanCard::CanMagnify(bool bAllowShowingCardBack) {
    return !m_bIgnoreMagnify && (!m_bShowingCardBack || bAllowShowingCardBack);
}

void KestrovanCard::OnClick(engine::PointerEvent& event) {
    // Marked before the tests, so the click is used up even when the card ignores it.
    event.bHandled = true;
    // A magnify still on its way ignores clicks; once it is finished, the next click sends the
    // card back.
    if (m_bMagnifying)
        return;
    if (m_bMagnified) {
        Unmagnify(false, true);
        return;
    }
    // The magnify would take a card in flight off its way, and bring it back to where it was when clicked: the middle
    // of the board, not the place that the library sent it to.
    if (const AnimateObject* animate = GetAnimateObject(); animate && animate->IsAnimating())
        return;
    // Lowered before the magnify, so that the picture goes out without the rise offset and the row
    // closes up again.
    SetRaised(false);
    Magnify(false, false);
}

// Only a face-up card lying directly in a CardRowLayout and at rest may rise.
bool KestrovanCard::CanRise() const {
    const engine::SceneObject* row = GetObject().GetParent();
    if (!row || !row->GetComponent<CardRowLayout>() || m_bShowingCardBack || m_bMagnified || m_bMagnifying ||
        m_bCurrentlyDragging)
        return false;
    if (const AnimateObject* animate = GetAnimateObject(); animate && animate->IsAnimating())
        return false;
    // Another card or a token on its way to a drop zone passes over the row without lifting its cards.
    const DragObject* drag = GetDragObject();
    const DragManager* manager = drag ? drag->GetDragManager() : nullptr;
    // A card without a drag object or manager has no drag to wait for, so it may rise.
    return !manager || !manager->IsDraggingObject();
}

void KestrovanCard::SetRaised(bool bRaised) {
    // The rise is added to the present position, so raising twice would lift the picture twice as
    // far. This test makes repeated calls harmless, and callers lower the card without asking
    // first.
    if (bRaised == m_bRaised)
        return;
    m_bRaised = bRaised;
    // Only the inner picture moves up; the root keeps the place that the row gave it.
    if (engine::SceneObject* picture = m_CardBackRotation.Get()) {
        engine::Transform& transform = picture->GetTransform();
        const engine::Vector3 at = transform.GetLocalPosition();
        transform.SetLocalPosition({at.x, at.y + (bRaised ? k_riseHeight : -k_riseHeight), at.z});
    }
    // The row has to be laid out again, both to make room for the raised card and to close up
    // afterwards.
    if (engine::SceneObject* row = GetObject().GetParent())
        engine::LayoutSystem::MarkDirty(*row);
}

void KestrovanCard::OnHoverEnter(engine::PointerEvent&) {
    if (CanRise())
        SetRaised(true);
}

void KestrovanCard::OnHoverExit(engine::PointerEvent&) {
    // No CanRise here: a card that has begun to move or turn since it rose must still come down.
    SetRaised(false);
}

int KestrovanCard::CustomSortCards(engine::SceneObject& a, engine::SceneObject& b) {
    const KestrovanCard* first = ResolveCard(a);
    if (!first)
        return 1;
    const KestrovanCard* second = ResolveCard(b);
    // Something that is no card, such as the placeholder of a card in flight that is not known, sorts before.
    if (!second)
        return 1;
    // Negative puts the first card earlier: numbers 12 and 40 give -28, so 12 comes before 40.
    return first->GetCardNumber() - second->GetCardNumber();
}

// Sends a dropped card back to its origin when no move has followed the drop, and returns whether
// that flight started. BeginAnimation clears the record, so a card that has been moved since is
// left alone.
bool KestrovanCard::ReturnIfNotMovedAfterDrop() {
    if (!m_DroppedFrom)
        return false;
    // Both records are emptied before the tests, so one drop is answered at most once, whatever
    // the outcome.
    const engine::Handle<AnimationLocator> from = std::exchange(m_DroppedFrom, nullptr);
    const engine::Handle<engine::SceneObject> droppedOn = std::exchange(m_DroppedOn, nullptr);
    AnimateObject* animate = GetAnimateObject();
    AnimationManager* manager = animate ? animate->GetAnimationManager() : nullptr;
    // A card that a rebuild has placed since lies somewhere else.
    if (!from || !droppedOn || !manager || animate->IsAnimating() || GetObject().GetParent() != droppedOn.Get())
        return false;
    return manager->StartAnimationToLocator(animate, from.Get(), 0, nullptr, 0, 0, true);
}

void KestrovanCard::BeginAnimation(AnimateObject&, AnimationLocator* source, AnimationLocator* destination) {
    // Any flight settles the last drop, so no return is due any more.
    m_DroppedFrom = nullptr;
    m_DroppedOn = nullptr;
    auto* from = dynamic_cast<KestrovanAnimationLocator*>(source);
    // A source that the player can see, or that is not a KestrovanAnimationLocator, counts as
    // visible.
    const ELocatorHiddenStatus sourceStatus =
        from && !from->m_bVisibleToLocalPlayer ? from->m_HiddenStatus : ELocatorHiddenStatus::VISIBLE;
    auto* to = dynamic_cast<KestrovanAnimationLocator*>(destination);
    // A destination without a display of its own leaves picture and scale alone; only a hidden
    // source turns the card to its back.
    if (!to || to->GetCardDisplayState() == ECardDisplayState::DISPLAY_NONE) {
        DisplayCardBack(sourceStatus == ELocatorHiddenStatus::HIDDEN, false);
        return;
    }
    const ELocatorHiddenStatus status = to->HiddenToLocalPlayer();
    bool bBack = false;
    switch (status) {
    case ELocatorHiddenStatus::HIDDEN: bBack = true; break;
    case ELocatorHiddenStatus::CUSTOM: bBack = to->IsHidden(GetObject()); break;
    // The destination has no say, so the source decides: a card from a hidden place stays hidden,
    // and a custom source is asked about this card.
    case ELocatorHiddenStatus::UNDEFINED:
        bBack = sourceStatus == ELocatorHiddenStatus::HIDDEN ||
                (sourceStatus == ELocatorHiddenStatus::CUSTOM && from && from->IsHidden(GetObject()));
        break;
    case ELocatorHiddenStatus::VISIBLE: break;
    }
    DisplayCardBack(bBack, false);
    // The icon is off during the flight; EndAnimation decides it again for the place of arrival.
    SetUnplayableIcon(false);
    ECardDisplayState state = to->GetCardDisplayState();
    float scale = to->GetCardDisplayScale();
    // True for a full card flying to a half place, provided it has a half front to change to on
    // arrival.
    const bool bKeepFull = m_ActiveDisplayState == ECardDisplayState::DISPLAY_FULL && m_ActiveCardFront &&
                           state == ECardDisplayState::DISPLAY_HALF && m_CardFrontHalfCard;
    if (bKeepFull && m_bMatchWidthOnActiveDisplay && Width(m_ActiveCardFront.Get()) > 0) {
        // The card keeps its full picture on the way and reaches the size of the half one.
        scale *= Width(m_CardFrontHalfCard.Get()) / Width(m_ActiveCardFront.Get());
        state = ECardDisplayState::DISPLAY_FULL;
    }
    // With -1 the card keeps its present size; the scale worked out above becomes the target
    // further down, so the size changes during the flight.
    SetCardDisplayState(state, -1);
    if (scale > 0) {
        if (const engine::SceneObject* parent = GetObject().GetParent()) {
            // The locator's scale is translated into that of the card's present parent. For a
            // display scale of 0.6, a locator at 1 and a parent at 0.5, the target is 0.6 * 1 /
            // 0.5 = 1.2, which shows as 0.6. A parent scale of 0 would divide by zero, so the
            // scale then stays uncorrected.
            const float parentScale = parent->GetTransform().GetWorldScale().x;
            if (parentScale != 0)
                scale *= to->GetTransform().GetWorldScale().x / parentScale;
        }
        SetTargetScale(scale);
    }
}

void KestrovanCard::EndAnimation(AnimateObject&, AnimationLocator*, AnimationLocator* destination) {
    if (m_bMagnifying)
        FinishMagnify();
    auto* to = dynamic_cast<KestrovanAnimationLocator*>(destination);
    if (to) {
        // The side is settled without a turning animation if it still differs. An undefined place
        // keeps the side chosen at the start of the flight.
        switch (to->HiddenToLocalPlayer()) {
        case ELocatorHiddenStatus::VISIBLE: DisplayCardBack(false, true); break;
        case ELocatorHiddenStatus::CUSTOM: DisplayCardBack(to->IsHidden(GetObject()), true); break;
        case ELocatorHiddenStatus::HIDDEN: DisplayCardBack(true, true); break;
        case ELocatorHiddenStatus::UNDEFINED: break;
        }
        // Every arrival settles whether the card may be dragged, also after a magnify that switched it off.
        m_DragType = to->GetCardDragType();
        UpdateDragType();
        // A card that kept its full picture on the way changes to the half one here.
        if (to->GetCardDisplayState() != ECardDisplayState::DISPLAY_NONE)
            SetCardDisplayState(to->GetCardDisplayState(), to->GetCardDisplayScale());
        if (DragObject* drag = GetDragObject()) {
            drag->SetSendHorizontalDragToParentScrollRect(to->InterceptHorizontalCardDrag());
            drag->SetSendVerticalDragToParentScrollRect(to->InterceptVerticalCardDrag());
        }
    }
    UpdateSelectionState(true, false);
    // The library is asked only for places that show the icon. The result is set in every case, so
    // a card that arrives elsewhere loses it.
    const bool bUnplayable =
        to && to->GetUnplayableIconVisible() &&
        GetEngine().GetServices().Get<KestrovanLib>().GetCardEventResolveStateSingle(m_CardInstanceID) != 0;
    SetUnplayableIcon(bUnplayable);
}

void KestrovanCard::BeginDrag(DragObject& drag, engine::PointerEvent*) {
    SetRaised(false);
    m_bCurrentlyDragging = true;
    // The full picture is taken without a given scale, then the target below brings the card to
    // its drag size.
    ShowFullCard(-1);
    const auto* manager = dynamic_cast<const KestrovanCardManager*>(GetCardManager());
    SetTargetScale(manager ? manager->m_DragCardScale : 1);
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    const std::uint16_t id = drag.GetDragSelectionID();
    // A copy from before the pick-up. Selecting an option can change the list, so
    // ShowActionBanners reads the hints afresh.
    const std::vector<SelectionHint> hints = options.GetSelectionHints(id);
    KestrovanGame* game = KestrovanGame::Find(GetEngine());
    bool bPickedUp = false;
    // The pick-up chooses the card's own pick-up option, not merely the first option of the card, which might play
    // its event.
    for (const SelectionHint pickUp : {SelectionHint::PickUpCard, SelectionHint::PickUpResolvingCard}) {
        if (!HasHint(hints, pickUp))
            continue;
        if (options.SelectOptionByInstanceIDAndHint(id, pickUp)) {
            bPickedUp = true;
            // The selection has told a running tutorial already, and the re-highlight below lets it filter the
            // follow-up list that the library has just sent.
            GetEngine().GetServices().Get<KestrovanLib>().ForceUpdateStateMachineInput();
        }
        // One pick-up at most: the first hint present ends the search, even if its selection
        // fails.
        break;
    }
    if (game)
        game->UpdateGameOptionsSelectionState(false);
    ShowActionBanners(game, options, id, bPickedUp);
}

void KestrovanCard::ShowActionBanners(KestrovanGame* game, const GameOptions& options, std::uint16_t id,
                                      bool bPickedUp) {
    ActionBannerManager* banners = game ? game->GetRefs().m_ActionBannerManager.Get() : nullptr;
    if (!banners)
        return;
    // Banners imply a game, so it can be used here without a test. A missing panel counts as not
    // shown.
    const ReassessmentPanelView* panel = game->GetReassessmentPopup().Get();
    banners->DisplayActionBannersForHints(options.GetSelectionHints(id), bPickedUp, panel && panel->IsPanelShown(),
                                          options.IsSelectableInstanceIDWithHint(id, SelectionHint::PlayOpponentEvent));
}

void KestrovanCard::DragHint(DragObject& drag, engine::PointerEvent*) {
    if (!m_bCurrentlyDragging)
        return;
    const auto* manager = dynamic_cast<const KestrovanCardManager*>(GetCardManager());
    const auto* row = drag.GetDragSelectionHint() != 0
                          ? InterfaceSelectionHints::FindSelectionHintDefinition(drag.GetDragSelectionHint())
                          : nullptr;
    // Over a zone with a known hint the card takes that hint's colour and the target scale. With
    // no hint or an unknown one it goes back to the plain drag look.
    if (row) {
        SetSelectable(true, row->m_HighlightColor);
        SetTargetScale(manager ? manager->m_DragCardTargetScale : 1);
    } else {
        SetSelectable(false, engine::Color::White());
        SetTargetScale(manager ? manager->m_DragCardScale : 1);
    }
}

void KestrovanCard::EndDrag(DragObject& drag, engine::PointerEvent*) {
    // Cleared first, so that the selection updates below no longer reset the drag zones.
    m_bCurrentlyDragging = false;
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    KestrovanGame* game = KestrovanGame::Find(GetEngine());
    const std::uint16_t id = drag.GetDragSelectionID();
    const std::uint16_t hint = drag.GetDragSelectionHint();
    if (ActionBannerManager* banners = game ? game->GetRefs().m_ActionBannerManager.Get() : nullptr)
        banners->HideAllActionBanners();
    // An id or hint of 0 means there is no option to choose. That case, and a selection that
    // fails, falls through to putting the card back, if the library offers it.
    if (id != 0 && hint != 0 && options.SelectOptionByInstanceIDAndHint(id, SelectionHint{hint})) {
        const auto* row = InterfaceSelectionHints::FindSelectionHintDefinition(hint);
        if (row && row->m_bUseTargetZoneInstanceID)
            drag.SetDragSelectionOverrideID(0);
        // An unknown hint is treated like one that does not send the card back.
        if (!row || !row->m_bDragReturnOnSelection) {
            drag.ClearReturnToParent();
            // The placeholder's parent is the place the card was lifted from.
            engine::SceneObject* placeholder = drag.GetReturnPlaceholder(false);
            engine::SceneObject* origin = placeholder ? placeholder->GetParent() : nullptr;
            // Dropped, the card is no longer held: it waits for the library's move among the board's pieces, below
            // the popups that its choice may open, and not in the drag layer in front of them.
            if (engine::SceneObject* board = origin ? origin->GetParent() : nullptr)
                GetObject().SetParent(board, engine::Keep::WorldPose);
            m_DroppedFrom = origin ? origin->GetComponent<AnimationLocator>() : nullptr;
            // Read after the change of parent, because ReturnIfNotMovedAfterDrop compares it with
            // the parent the card has then.
            m_DroppedOn = GetObject().GetParent();
        }
    } else if (options.IsSelectableHint(SelectionHint::PutBackCard) &&
               options.SelectOptionByHint(SelectionHint::PutBackCard) && game) {
        game->BackupTutorial();
    }
    // Runs after every outcome, so the highlights match the options left once the choice is made.
    if (game)
        game->UpdateGameOptionsSelectionState(true);
}

} // namespace kestrovan

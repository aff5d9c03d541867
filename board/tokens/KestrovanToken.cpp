/*
 * Ties a counter's look, clicks and drags to the options that are open in the library.
 * UpdateSelectionState asks FindHighlightColor for a colour, and SetSelectable turns the answer
 * into the selectable flag, the glow and, for one drag type, the right to be dragged; OnClick
 * later reads that flag. OnCreate hooks up the drag and animation callbacks. A drag borrows the
 * glow for the zone under it and ends by working out the token's own state again, while the
 * locator at the end of a move sets scale and drag type.
 */
#include "board/tokens/KestrovanToken.h"
#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountryManager.h"

#include "board/animation/KestrovanAnimationLocator.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tokens/TokenArt.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Image.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimatePlaceholder.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"
#include "framework/widgets/ColorByFaction.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

#include <functional>

namespace kestrovan {
namespace {

constexpr engine::Color k_red{1, 0, 0, 1};

bool Contains(const std::vector<SelectionHint>& hints, SelectionHint a, SelectionHint b) {
    return std::ranges::find(hints, a) != hints.end() || std::ranges::find(hints, b) != hints.end();
}

// An object without a Graphic keeps its look.
void Tint(engine::SceneObject& object, engine::Color color) {
    if (auto* graphic = object.GetComponent<engine::Graphic>())
        graphic->SetColor(color);
}

} // namespace

void KestrovanToken::SetTokenManager(KestrovanTokenManager* manager) {
    m_TokenManager = manager;
}

KestrovanTokenManager* KestrovanToken::GetTokenManager() const {
    return m_TokenManager.Get();
}

AnimateObject* KestrovanToken::GetAnimateObject() const {
    return GetObject().GetComponent<AnimateObject>();
}

// The drag companion gets the same id cut to 16 bits, as do the calls to the options, so an id
// must lie within 0 to 65535 to stay itself: 65537 would become 1.
void KestrovanToken::SetTokenInstanceID(std::int32_t instanceID) {
    m_TokenInstanceID = instanceID;
    if (auto* drag = GetObject().GetComponent<DragObject>())
        drag->SetDragSelectionID(static_cast<std::uint16_t>(instanceID));
}

// An index outside the list hides every face: with three faces, both -1 and 3 leave none shown.
void KestrovanToken::SetTokenVisibleFace(std::int32_t face) {
    for (std::size_t i = 0; i < m_TokenFaces.size(); ++i) {
        if (engine::SceneObject* object = m_TokenFaces[i].Get())
            object->SetActive(static_cast<std::int32_t>(i) == face);
    }
}

std::int32_t KestrovanToken::GetTokenVisibleFace() const {
    for (std::size_t i = 0; i < m_TokenFaces.size(); ++i) {
        if (const engine::SceneObject* object = m_TokenFaces[i].Get(); object && object->IsActiveSelf())
            return static_cast<std::int32_t>(i);
    }
    // 0 also stands for no face shown, so it does not prove that face 0 is visible.
    return 0;
}

// The flag is kept even when the token has no image for one side or the other, so IsTokenFacedown
// does not depend on the scene data.
void KestrovanToken::SetTokenFacedown(bool bFacedown) {
    m_bFacedown = bFacedown;
    if (engine::SceneObject* face = m_TokenImage.Get())
        face->SetActive(!bFacedown);
    if (engine::SceneObject* back = m_TokenImageFacedown.Get())
        back->SetActive(bFacedown);
}

void KestrovanToken::SetPlotBacklashVisible(bool bVisible) {
    for (const auto& node : m_PlotBacklashNodes) {
        if (engine::SceneObject* object = node.Get())
            object->SetActive(bVisible);
    }
}

// The first node answers for all, since SetPlotBacklashVisible switches them together. Without
// nodes, or with an empty first handle, the answer is false.
bool KestrovanToken::GetPlotBacklashVisible() const {
    const engine::SceneObject* first = m_PlotBacklashNodes.empty() ? nullptr : m_PlotBacklashNodes.front().Get();
    return first && first->IsActiveSelf();
}

void KestrovanToken::SetTravelColor(std::uint32_t colorIndex) {
    if (ColorByFaction* colorizer = m_TravelColorizer.Get())
        colorizer->Colorize(colorIndex);
}

engine::SceneObject* KestrovanToken::GenerateDuplicatePlaceholder() {
    AnimateObject* animate = GetAnimateObject();
    KestrovanTokenManager* manager = m_TokenManager.Get();
    // Checked before the clone is made, so a token without a manager, too, returns null and leaves
    // no stray copy in the scene.
    if (!animate || !manager)
        return nullptr;
    std::unique_ptr<engine::SceneObject> copy = GetObject().Clone();
    copy->SetName("[placeholder] " + GetObject().GetName());
    copy->AddComponent<AnimatePlaceholder>().SetOwner(animate);
    // Ownership of the copy goes to the manager here; the pointer handed on to the animation and
    // to the caller does not own it.
    engine::SceneObject* placeholder = manager->AdoptCopy(std::move(copy));
    animate->AssignPlaceholder(placeholder);
    return placeholder;
}

void KestrovanToken::SetSelectable(bool bSelectable, engine::Color highlightColor) {
    m_bSelectable = bSelectable;
    // The other drag types do not depend on the selectable flag, so their draggable state is left
    // alone. SetDragType catches up with the flag when the type changes.
    if (m_DragType == ECardDragType::Selectable) {
        if (auto* drag = GetObject().GetComponent<DragObject>())
            drag->SetIsDraggable(bSelectable);
    }
    SetGlowOverride(bSelectable, highlightColor);
}

void KestrovanToken::SetGlowOverride(bool bOn, engine::Color highlightColor) {
    engine::SceneObject* glow = m_WorkerGlow.Get();
    if (!glow)
        return;
    // The tint comes before the glow is shown, and the colour is ignored when the glow goes off.
    if (bOn)
        Tint(*glow, highlightColor);
    glow->SetActive(bOn);
}

void KestrovanToken::UpdateSelectionState(bool bHighlight) {
    if (m_TokenInstanceID != 0 && bHighlight) {
        if (auto* drag = GetObject().GetComponent<DragObject>())
            drag->SetDragSelectionOverrideID(0);
    }
    // Having a colour is what makes the token selectable. White only fills the argument when there
    // is none, and is never seen, because the glow is then hidden without a tint.
    const std::optional<engine::Color> color = FindHighlightColor(bHighlight);
    SetSelectable(color.has_value(), color.value_or(engine::Color::White()));
}

std::optional<engine::Color> KestrovanToken::FindHighlightColor(bool bHighlight) const {
    const auto& options = GetEngine().GetServices().Get<GameOptions>();
    if (m_TokenInstanceID != 0 && bHighlight) {
        // The first hint that has a definition decides the colour; hints without one are passed
        // over.
        for (const SelectionHint hint : options.GetSelectionHints(static_cast<std::uint16_t>(m_TokenInstanceID))) {
            if (const auto* row = InterfaceSelectionHints::FindSelectionHintDefinition(static_cast<int>(hint)))
                return row->m_HighlightColor;
        }
    }
    // This does not look at the instance id or bHighlight, so a cadre with id 0 still turns red
    // while a removal is open.
    if (m_TokenType == token_art::k_cadre && options.IsSelectableHint(SelectionHint::RemoveCadre))
        return k_red;
    return std::nullopt;
}

// True means the click is used up, false that OnClick goes on to its double-click handling. The
// cadre case must come before the test of the id, since a removal is offered by hint and the
// cadre's own id need not be selectable.
bool KestrovanToken::SelectToken() {
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    const auto id = static_cast<std::uint16_t>(m_TokenInstanceID);
    if (m_TokenType == token_art::k_cadre && options.IsSelectableHint(SelectionHint::RemoveCadre))
        return true; // The token help offers the removal.
    if (!options.IsSelectableInstanceID(id))
        return false;
    if (m_TokenType == token_art::k_cell && (options.IsSelectableInstanceIDWithHint(id, SelectionHint::MajorJihad) ||
                                             options.IsSelectableInstanceIDWithHint(id, SelectionHint::MinorJihad)))
        return false; // The Jihadist overlay offers those on its own buttons.
    // An Alert target is chosen in the active US overlay, which takes the plot and its country and selects on its
    // Commit; without it the click is not taken and goes on to the country.
    if (m_TokenType == token_art::k_plot &&
        Contains(options.GetSelectionHints(id), SelectionHint::AlertPlot1, SelectionHint::AlertPlot2))
        return OfferAlertTarget();
    return options.SelectOptionByInstanceID(id);
}

// Every link from the manager to the overlay may be missing, and an overlay that is not active
// counts as missing too.
bool KestrovanToken::OfferAlertTarget() {
    KestrovanGame* game = m_TokenManager ? m_TokenManager->m_KestrovanGame.Get() : nullptr;
    OperationsOverlayUSView* overlay = game ? game->GetOperationsOverlayUS().Get() : nullptr;
    if (!overlay || !overlay->IsOverlayActive())
        return false;
    const auto record =
        GetEngine().GetServices().Get<KestrovanLib>().GetInstanceData<GameData::TokenData>(m_TokenInstanceID);
    KestrovanCountryManager* countries = game->GetCountryManager().Get();
    // A record that does not carry the token's own id is treated as not found. The overlay then
    // still gets the plot, but with a null country, and the click counts as taken.
    overlay->SelectAlertTarget(this, countries && record.token_instance_id == m_TokenInstanceID
                                         ? countries->GetCountryByInstanceID(record.assigned_country_instance_id)
                                         : nullptr);
    return true;
}

// A right click goes straight to the manager. Any other click is first offered to the options; if
// they do not take it, a second one within k_DoubleClickWaitTime acts as a right click. Clicks at
// 0 and 0.3 seconds make a pair, while clicks at 0 and 0.5 seconds are two single ones.
void KestrovanToken::OnClick(engine::PointerEvent& event) {
    if (event.button != engine::PointerButton::Right) {
        if (m_bSelectable && SelectToken()) {
            event.bHandled = true;
            return;
        }
        if (!m_bDoubleClickPending) {
            // The first click goes on to the country boxes above the token, which the pointer does for a click that
            // no handler takes.
            m_bDoubleClickPending = true;
            StartTask(ClearDoubleClickAfterWait());
            return;
        }
        m_bDoubleClickPending = false;
    }
    event.bHandled = true;
    if (KestrovanTokenManager* manager = m_TokenManager.Get())
        manager->HandleTokenRightClick(m_TokenType, *this);
}

engine::Task KestrovanToken::ClearDoubleClickAfterWait() {
    // The task belongs to the token, so it ends with the token: a token destroyed within the window is never touched.
    co_await engine::WaitSeconds(k_DoubleClickWaitTime);
    m_bDoubleClickPending = false;
}

// Always can be dragged at any time, Selectable only while the flag is set, and other types not at
// all. The flag is read here because SetSelectable may have changed it under another type without
// touching the drag companion.
void KestrovanToken::SetDragType(ECardDragType type) {
    if (type == m_DragType)
        return;
    m_DragType = type;
    if (auto* drag = GetObject().GetComponent<DragObject>()) {
        drag->SetIsDraggable(type == ECardDragType::Always || (type == ECardDragType::Selectable && m_bSelectable));
    }
}

void KestrovanToken::SetTargetScale(float scale) {
    if (AnimateObject* animate = GetAnimateObject())
        animate->SetTargetScale(scale);
}

// Both companions are optional: a token that lacks one simply gets none of its callbacks.
void KestrovanToken::OnCreate() {
    if (AnimateObject* animate = GetAnimateObject()) {
        animate->AddOnBeginAnimationCallback(*this, std::bind_front(&KestrovanToken::BeginAnimationCallback, this));
        animate->AddOnEndAnimationCallback(*this, std::bind_front(&KestrovanToken::EndAnimationCallback, this));
    }
    if (auto* drag = GetObject().GetComponent<DragObject>()) {
        drag->AddOnBeginDragCallback(*this, std::bind_front(&KestrovanToken::BeginDragCallback, this));
        drag->AddOnEndDragCallback(*this, std::bind_front(&KestrovanToken::EndDragCallback, this));
        drag->AddOnDragHintCallback(*this, std::bind_front(&KestrovanToken::DragHintCallback, this));
    }
    // The facing is not reset here: a token is first active long after its maker has set its side.
}

void KestrovanToken::BeginDragCallback(DragObject& drag, engine::PointerEvent*) {
    m_bCurrentlyDragging = true;
    const KestrovanTokenManager* manager = m_TokenManager.Get();
    SetTargetScale(manager ? manager->GetDragTokenTargetScale() : 1);
    // Clears what an earlier drag may have left, so that a drop before any zone reports a hint
    // counts as a drop on nothing.
    drag.SetDragSelectionHint(0);
}

void KestrovanToken::DragHintCallback(DragObject& drag, engine::PointerEvent*) {
    if (!m_bCurrentlyDragging)
        return;
    const std::uint16_t hint = drag.GetDragSelectionHint();
    // Off all zones the glow goes out. A hint without a definition changes nothing, so the last
    // colour stays.
    if (hint == 0) {
        SetSelectable(false, engine::Color::White());
    } else if (const auto* row = InterfaceSelectionHints::FindSelectionHintDefinition(hint)) {
        SetSelectable(true, row->m_HighlightColor);
    }
}

void KestrovanToken::EndDragCallback(DragObject& drag, engine::PointerEvent* event) {
    // Cleared first, so that DragHintCallback ignores any hint reported from here on.
    m_bCurrentlyDragging = false;
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    const std::uint16_t id = drag.GetDragSelectionID();
    const std::uint16_t hint = drag.GetDragSelectionHint();
    // A cancelled drag has no event and ended over nothing.
    const bool bOverSomething = event && event->hit.object;
    // The option is chosen as part of this test, so it comes last: it runs only with something
    // under the pointer and both id and hint set.
    const bool bSelected =
        bOverSomething && id != 0 && hint != 0 && options.SelectOptionByInstanceIDAndHint(id, SelectionHint{hint});
    if (bSelected) {
        drag.ClearReturnToParent();
    } else if (options.IsSelectableHint(SelectionHint::PutBackCard) &&
               options.SelectOptionByHint(SelectionHint::PutBackCard)) {
        // Also after a zone whose option the library refused: whatever was picked up goes back, and at once.
        GetEngine().GetServices().Get<KestrovanLib>().ForceUpdateStateMachineInput();
    }
    drag.SetDragSelectionHint(0);
    // Replaces the colour of the last zone with the token's own state. It comes after the choice,
    // so it reads the options as that choice left them.
    UpdateSelectionState(true);
}

// Sets the scale to grow or shrink to during the move. Destinations that are not board locators,
// show nothing or have a scale of zero or less leave it unchanged.
void KestrovanToken::BeginAnimationCallback(AnimateObject&, AnimationLocator*, AnimationLocator* destination) {
    auto* board = dynamic_cast<KestrovanAnimationLocator*>(destination);
    if (!board || board->GetCardDisplayState() == ECardDisplayState::DISPLAY_NONE)
        return;
    float scale = board->GetCardDisplayScale();
    if (scale <= 0)
        return;
    // The token's scale is relative to its present parent, so the locator's scale is converted to
    // match. A display scale of 0.5 in a locator of world scale 2, under a parent of world scale
    // 4, gives 0.5 * 2 / 4 = 0.25. A parent scale of 0 skips the division.
    if (const engine::SceneObject* parent = GetObject().GetParent()) {
        const float parentScale = parent->GetTransform().GetWorldScale().x;
        if (parentScale != 0)
            scale *= board->GetTransform().GetWorldScale().x / parentScale;
    }
    SetTargetScale(scale);
}

void KestrovanToken::EndAnimationCallback(AnimateObject& object, AnimationLocator*, AnimationLocator* destination) {
    auto* board = dynamic_cast<KestrovanAnimationLocator*>(destination);
    if (!board)
        return;
    // Taken over even from a locator whose display state is DISPLAY_NONE; only the scale below
    // depends on that state.
    SetDragType(board->GetCardDragType());
    if (board->GetCardDisplayState() != ECardDisplayState::DISPLAY_NONE) {
        // The plain display scale replaces the converted one from BeginAnimationCallback. Target
        // and current are set alike, so no difference is left between them.
        object.SetTargetScale(board->GetCardDisplayScale());
        object.SetCurrentScale(board->GetCardDisplayScale());
    }
}

} // namespace kestrovan

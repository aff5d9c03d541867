/*
 * Keeps a country's box on the map in step with the game's state and turns pointer input on it
 * into choices or map panning. The setters store a value and replace or move the token that shows
 * it, with tokens made and destroyed through the token manager. Selection looks are worked out
 * from the current game options each time they are refreshed. A press on a country that can be
 * chosen is left for OnClick, while a press on another one starts a pan that the drag and release
 * handlers carry on and end.
 */
#include "board/countries/KestrovanCountry.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/mapview/TransformMap.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tokens/TokenArt.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Image.h"
#include "framework/animation/AnimateObject.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"
#include "library/GameOptions.h"

#include <functional>

namespace kestrovan {

// Has to be set before governance and posture: without a manager their setters store the value but
// make no token, and setting the same value again returns early.
void KestrovanCountry::SetTokenManager(KestrovanTokenManager* manager) {
    m_TokenManager = manager;
}

// May stay null. OnClick then finds no overlay and sends the choice straight to the game options.
void KestrovanCountry::SetGameController(KestrovanGame* game) {
    m_GameController = game;
}

// Call this before SetCountryGovernance, which makes a token only for a Muslim country. A change
// of religion here shows or hides the alignment slots but neither makes nor removes a token.
void KestrovanCountry::SetCountryReligion(std::int32_t religion) {
    m_CountryReligion = religion;
    for (const auto& slot : m_LocatorAlignmentTokens) {
        if (slot)
            slot->GetObject().SetActive(IsCountryMuslim());
    }
}

// While the glow is locked it can be turned neither on nor off; its colour can still be changed.
void KestrovanCountry::SetMapGlowOn(bool bOn) {
    if (!m_bLockMapGlow && m_MapGlowAnimator)
        m_MapGlowAnimator->SetBool(k_mapGlowAnimatorVar, bOn);
}

void KestrovanCountry::SetMapGlowColor(std::int32_t index) {
    if (m_MapGlowAnimator)
        m_MapGlowAnimator->SetInteger(k_mapGlowAnimatorindex, index);
}

// The old token is destroyed and a new one made, since each level has its own token. Level 0 and
// countries that are not Muslim get none, yet the value is stored for the tooltip and the travel
// lines.
void KestrovanCountry::SetCountryGovernance(std::int32_t governance) {
    if (governance == m_CountryGovernance)
        return;
    if (m_TokenGovernance && m_TokenManager)
        m_TokenManager->DestroyToken(m_TokenGovernance.Get());
    // Cleared even when no new token follows, so that PlaceGovernanceToken cannot pick up the old
    // one.
    m_TokenGovernance = nullptr;
    if (governance != 0 && IsCountryMuslim() && m_TokenManager) {
        m_TokenGovernance = m_TokenManager->CreateTokenGovernance(governance);
        PlaceGovernanceToken();
    }
    // Must be stored before RecolorLines, which reads it. On a change from 1 to 2 with biometrics
    // on, the ordinary lines thereby return to the off colour.
    m_CountryGovernance = governance;
    RecolorLines();
}

// Puts the governance token into the slot of the current alignment, which serves as the index into
// the slots. Both setters call it, so they may come in either order.
void KestrovanCountry::PlaceGovernanceToken() {
    engine::SceneObject* token = m_TokenGovernance.Get();
    if (!token)
        return;
    KestrovanAnimationLocator* slot =
        m_CountryAlignment >= 0 && static_cast<std::size_t>(m_CountryAlignment) < m_LocatorAlignmentTokens.size()
            ? m_LocatorAlignmentTokens[static_cast<std::size_t>(m_CountryAlignment)].Get()
            : nullptr;
    // With no slot for this alignment the token is hidden, not destroyed, and comes back once
    // SetCountryAlignment finds a slot.
    if (!slot) {
        token->SetActive(false);
        return;
    }
    if (auto* animate = token->GetComponent<AnimateObject>()) {
        slot->PlaceAnimateObject(animate, true, true, false);
        token->SetActive(true);
    }
}

void KestrovanCountry::SetCountryAlignment(std::int32_t alignment) {
    if (alignment == m_CountryAlignment)
        return;
    m_CountryAlignment = alignment;
    PlaceGovernanceToken();
}

// Works like the governance setter but with a single slot and without asking for the religion;
// posture 0 means no token.
void KestrovanCountry::SetCountryPosture(std::int32_t posture) {
    if (posture == m_CountryPosture)
        return;
    if (m_TokenPosture && m_TokenManager)
        m_TokenManager->DestroyToken(m_TokenPosture.Get());
    m_TokenPosture = nullptr;
    if (posture != 0 && m_TokenManager) {
        m_TokenPosture = m_TokenManager->CreateTokenPosture(posture);
        if (engine::SceneObject* token = m_TokenPosture.Get()) {
            // Without a slot the token would stand wherever it was created, so it is hidden.
            if (!m_LocatorPostureToken) {
                token->SetActive(false);
            } else if (auto* animate = token->GetComponent<AnimateObject>()) {
                m_LocatorPostureToken->PlaceAnimateObject(animate, true, true, false);
                token->SetActive(true);
            }
        }
    }
    m_CountryPosture = posture;
}

// Shows a token on the country and moves it there if it lies elsewhere. Calling it again for a
// token already in place moves nothing.
void KestrovanCountry::AddToken(KestrovanToken* token) {
    if (!token)
        return;
    const std::int32_t type = token->GetTokenType();
    // Troops and cells have locators of their own, and whatever else comes, cadres and markers
    // included, goes to the plot locator.
    KestrovanAnimationLocator* locator = type == token_art::k_troop  ? m_LocatorTokenTroops.Get()
                                         : type == token_art::k_cell ? m_LocatorTokenCells.Get()
                                                                     : m_LocatorTokenPlots.Get();
    AnimateObject* animate = token->GetObject().GetComponent<AnimateObject>();
    if (!locator || !animate)
        return;
    // A flying token has its placeholder waiting in the locator it is bound for. If that is this
    // one, the flight is left to finish, since placing the token now would cut it short.
    if (type >= token_art::k_cell && type <= token_art::k_plot && animate->IsAnimating()) {
        // Already on its way here.
        const engine::SceneObject* placeholder = animate->GetPlaceholder(false);
        if (placeholder && placeholder->GetParent() == &locator->GetObject())
            return;
    }
    // A token may arrive hidden, so it is switched on even when its parent is already right.
    token->GetObject().SetActive(true);
    if (token->GetObject().GetParent() != &locator->GetObject())
        locator->PlaceAnimateObject(animate, true, true, false);
}

// Hands the tokens in one locator to the manager's limbo for later use instead of destroying them.
// Children that are not tokens stay.
void KestrovanCountry::SweepIntoLimbo(KestrovanAnimationLocator* locator) {
    if (!m_TokenManager || !locator)
        return;
    // A snapshot: parked tokens leave the locator, and one that cannot be parked is stepped over.
    for (const auto& child : locator->GetObject().GetChildren()) {
        if (auto* token = child ? child->GetComponent<KestrovanToken>() : nullptr)
            m_TokenManager->PlaceTokenInTokenLimbo(token);
    }
}

void KestrovanCountry::PlaceAllCellTokensInTokenLimbo() {
    SweepIntoLimbo(m_LocatorTokenCells.Get());
}

void KestrovanCountry::PlaceAllTroopTokensInTokenLimbo() {
    SweepIntoLimbo(m_LocatorTokenTroops.Get());
}

// Takes in more than markers: the plot locator holds plots and cadres too, and they are swept
// along.
void KestrovanCountry::PlaceAllMarkerTokensInTokenLimbo() {
    SweepIntoLimbo(m_LocatorTokenPlots.Get());
}

// The colours are kept, not just applied, because a later change of governance repaints the lines
// with them.
void KestrovanCountry::SetBiometricsMode(bool bOn, engine::Color onColor, engine::Color offColor) {
    m_BiometricsOnColor = onColor;
    m_BiometricsOffColor = offColor;
    m_bIsBiometricsOn = bOn;
    RecolorLines();
}

void KestrovanCountry::RecolorLines() {
    const auto paint = [](const std::vector<engine::Handle<engine::Image>>& lines, engine::Color color) {
        for (const auto& line : lines) {
            if (line)
                line->SetColor(color);
        }
    };
    // A line that goes back to the off state takes the off colour, so that a Good country that falls to Fair while
    // biometrics is on does not keep red ordinary lines.
    paint(m_TravelLinesSchengen, m_bIsBiometricsOn ? m_BiometricsOnColor : m_BiometricsOffColor);
    // Ordinary lines need biometrics and governance 1, which is Good; the Schengen lines above
    // need biometrics alone. With biometrics on and governance 2, only the Schengen lines take the
    // on colour.
    paint(m_TravelLines, m_bIsBiometricsOn && m_CountryGovernance == 1 ? m_BiometricsOnColor : m_BiometricsOffColor);
}

// Refreshes both looks from the options. bHighlight matters only to the counters' frame; the glow
// follows the hints alone.
void KestrovanCountry::UpdateSelectionState(bool bHighlight) {
    UpdateTargetFrame(bHighlight);
    engine::SceneObject* glow = m_WorkerSpaceGlow.Get();
    const auto& options = GetEngine().GetServices().Get<GameOptions>();
    // A worker-space row sets the colour; any other known choice that names the country (a Disrupt or Deploy
    // choice, the Anaconda set-up, the plot order) still lights it in its row's colour, since a click on the
    // country is the only way to make that choice on the board.
    const DragSelectionHintDefinition* lit = nullptr;
    for (const SelectionHint hint : options.GetSelectionHints(static_cast<std::uint16_t>(m_CountryInstanceID))) {
        const auto* row = InterfaceSelectionHints::FindSelectionHintDefinition(static_cast<int>(hint));
        // The first known hint is kept as a fallback, and after it only a worker-space row may
        // take its place. Plain A, plain B, worker-space C ends with C, while plain A, plain B
        // ends with A.
        if (!row || (lit && !row->m_bUseWorkerSpaceGlow))
            continue;
        lit = row;
        if (row->m_bUseWorkerSpaceGlow)
            break;
    }
    if (!glow)
        return;
    if (!lit) {
        if (glow->IsActiveSelf())
            glow->SetActive(false);
        return;
    }
    if (!glow->IsActiveSelf()) {
        if (auto* image = glow->GetComponent<engine::Image>())
            image->SetColor(lit->m_HighlightColor);
        glow->SetActive(true);
    }
}

// Shows the frame when at least one counter on the country has a highlight colour, and paints it
// in the first such colour found, looking at cells, then troops, then plots.
void KestrovanCountry::UpdateTargetFrame(bool bHighlight) {
    engine::SceneObject* frame = m_TargetFrame.Get();
    if (!frame)
        return;
    // The counters' own refresh comes after the countries', so the options are asked here as the counters ask them.
    std::optional<engine::Color> color;
    for (const auto& locator : {m_LocatorTokenCells, m_LocatorTokenTroops, m_LocatorTokenPlots}) {
        // Once a colour is found the remaining locators are passed over, so a later counter cannot
        // replace or clear it.
        if (!locator || color)
            continue;
        for (const auto& child : locator->GetObject().GetChildren()) {
            const auto* token = child && child->IsActiveSelf() ? child->GetComponent<KestrovanToken>() : nullptr;
            if (token && (color = token->FindHighlightColor(bHighlight)))
                break;
        }
    }
    if (color) {
        if (auto* graphic = frame->GetComponent<engine::Graphic>())
            graphic->SetColor(*color);
    }
    // No colour means no counter to choose, so the frame also goes off here.
    frame->SetActive(color.has_value());
}

// Asks for the whole hierarchy, so a frame that is switched on inside a hidden country does not
// count as shown.
bool KestrovanCountry::IsTargetFrameShown() const {
    return m_TargetFrame && m_TargetFrame->IsActiveInHierarchy();
}

// Sorts a click into one of four outcomes: a preview only, nothing because the overlay's buttons
// decide, a War of Ideas target for the overlay, or the choice itself.
void KestrovanCountry::OnClick(engine::PointerEvent& event) {
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    const auto id = static_cast<std::uint16_t>(m_CountryInstanceID);
    // Null without a controller, so the tests of overlay below also cover the uses of
    // m_GameController that follow them.
    OperationsOverlayUSView* overlay = m_GameController ? m_GameController->GetOperationsOverlayUS().Get() : nullptr;
    if (!options.IsSelectableInstanceID(id)) {
        // A country that cannot be targeted still shows why, while the War of Ideas panel is up.
        if (overlay && !m_GameController->IsTutorialRunning() &&
            overlay->GetActiveDisplayType() == static_cast<std::int32_t>(SelectionHint::WarOfIdeas))
            overlay->SelectWarOfIdeasTarget(this, true, false, 0);
        return;
    }
    // Set before the jihad check, so the click counts as used even when the choice is left to the
    // overlay's buttons.
    event.bHandled = true;
    if (options.IsSelectableInstanceIDWithHint(id, SelectionHint::MajorJihad) ||
        options.IsSelectableInstanceIDWithHint(id, SelectionHint::MinorJihad))
        return; // The Jihadist overlay offers the jihad choices on its own buttons.
    const bool bWarOfIdeasTarget =
        options.IsSelectableInstanceIDWithHint(id, SelectionHint::WarOfIdeasCountry) ||
        options.IsSelectableInstanceIDWithHint(id, SelectionHint::WarOfIdeasCountryWithReserves);
    // If the overlay is not up, there is no Commit to wait for, and the click falls through to the
    // direct choice at the end.
    if (bWarOfIdeasTarget && overlay && overlay->IsOverlayActive()) {
        // The active US overlay previews the War of Ideas on the country and makes the choice on its Commit.
        overlay->SelectWarOfIdeasTarget(
            this, true, options.IsSelectableInstanceIDWithHint(id, SelectionHint::WarOfIdeasCountryWithReserves), 0);
        // A tutorial that asks for the preview on this country goes on; the choice stays the overlay's Commit.
        const std::optional<TutorialRunner::CurrentStep> step = m_GameController->GetTutorialStep();
        // The step has to name this very country; a preview on another one leaves the tutorial
        // where it is.
        if (step && step->Has(TutorialRunner::k_WarOfIdeasPrediction) && step->instanceName == m_CountryName)
            m_GameController->AdvanceTutorial();
        return;
    }
    options.SelectOptionByInstanceID(id);
}

// Starts a pan only where a click could not choose anything, so that choosing a country never
// shifts the map.
void KestrovanCountry::OnPress(engine::PointerEvent& event) {
    if (GetEngine().GetServices().Get<GameOptions>().IsSelectableInstanceID(
            static_cast<std::uint16_t>(m_CountryInstanceID)))
        return;
    FindMapController();
    if (TransformMap* map = m_MapController.Get()) {
        map->OnDragStart(event.position);
        // Set only when a map was found; the other drag handlers rely on this flag to know that
        // OnDragStart was called.
        m_bIsDraggingMap = true;
    }
}

// Without a pan under way the country gives the drag up, by clearing both the target and the
// dragging state of the event.
void KestrovanCountry::OnDragBegin(engine::PointerEvent& event) {
    if (m_bIsDraggingMap)
        return;
    event.dragTarget = nullptr;
    event.bDragging = false;
}

void KestrovanCountry::OnDragMove(engine::PointerEvent& event) {
    if (TransformMap* map = m_MapController.Get(); map && m_bIsDraggingMap)
        map->OnDrag(event.position);
}

// The release comes early when a counter on the country takes the drag, which then pans nothing.
void KestrovanCountry::OnRelease(engine::PointerEvent&) {
    if (!m_bIsDraggingMap)
        return;
    // Cleared before the map is looked up, so the pan is over for the country even if the map has
    // gone in the meantime.
    m_bIsDraggingMap = false;
    if (TransformMap* map = m_MapController.Get())
        map->OnDragEnd();
}

// Searches by tag only while no map is held, so later presses cost no search.
void KestrovanCountry::FindMapController() {
    if (m_MapController)
        return;
    if (engine::SceneObject* tagged = GetEngine().GetScenes().FindWithTag(k_mapControllerTag))
        m_MapController = tagged->GetComponent<TransformMap>();
}

// When the country's object lands in a board locator, it takes on that place's scale, and its own
// locator takes over the place's layer and drag settings. Another kind of destination, or none,
// changes nothing.
void KestrovanCountry::EndAnimationCallback(AnimateObject& object, AnimationLocator*, AnimationLocator* destination) {
    auto* board = dynamic_cast<KestrovanAnimationLocator*>(destination);
    if (!board)
        return;
    // A negative scale means the place sets none. Otherwise current and target scale are set
    // together, so no scaling is left to run after the landing.
    if (const float scale = board->GetCardDisplayScale(); scale >= 0) {
        object.SetCurrentScale(scale);
        object.SetTargetScale(scale);
    }
    if (auto* own = GetObject().GetComponent<KestrovanAnimationLocator>()) {
        own->SetOverrideAnimationLayer(board->GetOverrideAnimationLayer());
        own->m_InterceptHorizontalCardDrag = board->InterceptHorizontalCardDrag();
        own->m_InterceptVerticalCardDrag = board->InterceptVerticalCardDrag();
        own->m_CardDragType = board->GetCardDragType();
    }
}

// The cell list and the cell count are alternatives: m_bShowCellCount switches exactly one of them
// on.
void KestrovanCountry::OnCreate() {
    if (engine::SceneObject* list = m_CellListDisplay.Get())
        list->SetActive(!m_bShowCellCount);
    if (engine::SceneObject* count = m_CellCountDisplay.Get())
        count->SetActive(m_bShowCellCount);
    if (auto* animate = GetObject().GetComponent<AnimateObject>())
        animate->AddOnEndAnimationCallback(*this, std::bind_front(&KestrovanCountry::EndAnimationCallback, this));
    // The map may be built after the countries; a press looks for it again.
    FindMapController();
}

} // namespace kestrovan

/*
 * Turns the library's card and token animation events into moves on the board. Each handler finds
 * the object, then either notes that there is something to place at once or starts a move from
 * source to destination, with rates taken from the playing speed. Cards may stop at the
 * announcement place on the way, and cells that travel between two particular countries go off one
 * map edge and come in at the other. When a start fails, a card is hidden, while a token is sent
 * by way of a placeholder. The set-up pace overrides the speed setting and records the moving
 * objects, so that ParkSetupMoves can take those still under way off the board.
 */
#include "board/animation/KestrovanAnimationManager.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/cards/KestrovanCardStateIndicator.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tokens/TokenArt.h"
#include "board/tokens/TokenListRebuild.h"
#include "board/tracks/KestrovanAvailableUnitTrack.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/SettingsStore.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimationLayer.h"
#include "library/GameEventBuffer.h"
#include "library/KestrovanLib.h"

#include <algorithm>
#include <memory>

namespace kestrovan {
namespace {

// Compared with GetCountryName and passed to GetCountryByName, so the spelling must match the
// countries' names exactly.
constexpr std::string_view k_unitedStates = "United States";
constexpr std::string_view k_philippines = "Philippines";

// One factor scales all four rates, so movement, turning and scaling keep their proportions at
// every speed.
void SetRates(AnimateObject& object, float factor) {
    object.SetAnimateMovementRateXY(KestrovanAnimationManager::k_AnimationMovementRateXY * factor);
    object.SetAnimateMovementRateZ(KestrovanAnimationManager::k_AnimationMovementRateZ * factor);
    object.SetAnimateRotationRate(KestrovanAnimationManager::k_AnimationRotationRate * factor);
    object.SetAnimateScaleRate(KestrovanAnimationManager::k_AnimationScaleRate * factor);
}

} // namespace

void KestrovanAnimationManager::RegisterEventHandlers(GameEventBuffer* buffer) {
    if (!buffer)
        return;
    buffer->RegisterEventHandler(*this, &KestrovanAnimationManager::HandleEventAnimationCard);
    buffer->RegisterEventHandler(*this, &KestrovanAnimationManager::HandleEventAnimationToken);
}

void KestrovanAnimationManager::RebuildAnimationManager() {
    if (AnimationLocator* visible = m_LocatorAnnounceVisible.Get()) {
        // Instances 0 and 1 of the player hand share the visible place, and instance 2 gets the
        // hidden one. A reference that is not set leaves its registrations untouched.
        SetAnimationLocator(k_animLocationPlayerHand, 0, visible);
        SetAnimationLocator(k_animLocationPlayerHand, 1, visible);
    }
    if (AnimationLocator* hidden = m_LocatorAnnounceHidden.Get())
        SetAnimationLocator(k_animLocationPlayerHand, 2, hidden);
}

std::int32_t KestrovanAnimationManager::GetAnimationSpeed() const {
    const auto* settings = GetEngine().GetServices().Find<engine::SettingsStore>();
    // A missing store or setting counts as speed 0, and a stored value out of range is brought
    // back into it, as the rate and pause formulas build directly on this number.
    return std::clamp(settings ? settings->GetInt(k_speedSetting, 0) : 0, 0, k_fastestSpeed);
}

void KestrovanAnimationManager::SetSetupPace(bool bOn) {
    m_bSetupPace = bOn;
    // Forgetting the movers here keeps a later ParkSetupMoves from parking objects that belonged
    // to a set-up already over.
    if (!bOn)
        m_setupMovers.clear();
}

void KestrovanAnimationManager::ParkSetupMoves() {
    // The exchange empties the member before the loop, so nothing that happens while parking can
    // change the list being walked. An object may have gone since it was recorded, or have
    // arrived; both are passed over, and only moves still under way go to limbo.
    for (const engine::Handle<AnimateObject>& mover : std::exchange(m_setupMovers, {})) {
        AnimateObject* animate = mover.Get();
        if (!animate || !animate->IsAnimating())
            continue;
        engine::SceneObject& object = animate->GetObject();
        if (auto* token = object.GetComponent<KestrovanToken>(); token && m_TokenManager)
            m_TokenManager->PlaceTokenInTokenLimbo(token);
        else if (auto* card = object.GetComponent<KestrovanCard>(); card && m_CardManager)
            m_CardManager->PlaceCardInCardLimbo(card);
    }
}

std::int32_t KestrovanAnimationManager::GetPlayingSpeed() const {
    return m_bSetupPace ? k_fastestSpeed : GetAnimationSpeed();
}

void KestrovanAnimationManager::SetAnimationRatesCard(AnimateObject& object) const {
    // Speed 0 gives a factor of 0.75, and each step adds 1.25, so speed 1 gives 2.
    SetRates(object, 0.75f + 1.25f * static_cast<float>(GetPlayingSpeed()));
}

void KestrovanAnimationManager::SetAnimationRatesToken(AnimateObject& object) const {
    // Before the board scale, speed 0 gives 0.05 and speed 1 gives 0.15.
    SetRates(object, (0.05f + 0.1f * static_cast<float>(GetPlayingSpeed())) * k_TokenRateBoardScale);
}

float KestrovanAnimationManager::AdjustAnimationPauseTime(float minTime, float maxTime) const {
    // Runs from maxTime at speed 0 down to minTime at speed 2. For the announcement's 0.75 and 3,
    // speed 1 gives 3 - 2.25 * 0.5 = 1.875.
    return maxTime + (minTime - maxTime) * 0.5f * static_cast<float>(GetPlayingSpeed());
}

// Resolves an event's location in one of three ways: a section of an available-unit track, a
// country's place for this type of token, or a locator registered under the location and instance.
// The country is written only for map locations, so the caller must set it to null beforehand.
// Null means that no such place was found.
AnimationLocator* KestrovanAnimationManager::FindTokenLocator(std::int32_t location, std::int32_t instanceID,
                                                              std::int32_t tokenType,
                                                              const KestrovanCountry** country) const {
    if (location == k_animLocationAvailableCellTrack || location == k_animLocationAvailableTroopTrack) {
        const KestrovanGame* game = m_KestrovanGame.Get();
        const auto& track = !game ? engine::Handle<KestrovanAvailableUnitTrack>()
                            : location == k_animLocationAvailableCellTrack ? game->GetAvailableCellTrack()
                                                                           : game->GetAvailableTroopTrack();
        return track ? track->GetLocatorTrackSection(instanceID) : nullptr;
    }
    if (location == k_animLocationMap) {
        KestrovanCountry* found = m_CountryManager ? m_CountryManager->GetCountryByInstanceID(instanceID) : nullptr;
        *country = found;
        if (!found)
            return nullptr;
        switch (tokenType) {
        case token_art::k_cell: return found->GetLocatorTokenCells();
        case token_art::k_troop: return found->GetLocatorTokenTroops();
        case token_art::k_plot: return found->GetLocatorTokenPlots();
        // Cadres and markers arrive where a country keeps its other tokens, as they leave from there.
        default: return found->GetLocatorTokenPlots();
        }
    }
    return GetAnimationLocator(location, instanceID);
}

void KestrovanAnimationManager::HandleEventAnimationCard(const GameEvent::OutputEventAnimationCard& event,
                                                         GameEventFeedback&) {
    KestrovanCardManager* cards = m_CardManager.Get();
    if (!cards)
        return;
    engine::SceneObject* object = cards->GetCardFromInstanceID(event.card_instance_id, true);
    auto* card = object ? object->GetComponent<KestrovanCard>() : nullptr;
    auto* animate = object ? object->GetComponent<AnimateObject>() : nullptr;
    if (!card || !animate) {
        GetEngine().GetLog().Info("   OutputEventAnimationCard cardinstance not found: {}", event.card_instance_id);
        return;
    }
    card->SetGlowOverride(false, engine::Color::White(), false);
    // No animation starts in this mode; the flag records that at least one move came in and has
    // still to be placed.
    if (m_bPlacingAtOnce) {
        m_bMovesToPlace = true;
        return;
    }
    // Recorded before it is known whether a start succeeds, which does no harm, as parking skips
    // objects that are not animating.
    if (m_bSetupPace)
        m_setupMovers.emplace_back(animate);
    const auto hint = static_cast<std::uint32_t>(event.animation_event_hint);
    const std::int32_t local = GetEngine().GetServices().Get<KestrovanLib>().GetLocalPlayerInstanceID();
    const bool bInvolvesLocal =
        event.animation_source_instance_id == local || event.animation_destination_instance_id == local;
    // Bit 0x2 announces the card in any case; bit 0x1 does so only when the local player is
    // neither source nor destination.
    const bool bAnnounced = (hint & 0x2u) != 0 || ((hint & 0x1u) != 0 && !bInvolvesLocal);
    const bool bBadge = (hint & 0x8000u) != 0;
    // Keeps the badge bit and the seven state bits above the low byte. A hint of 0x8502 is
    // announced with a badge, and the flags become 0x8500; AddBadgeCallbacks later reads (0x8500
    // >> 8) & 0x7F = 5 as the card state.
    const std::uint32_t flags = bAnnounced && bBadge ? (hint & 0x7F00u) | 0x8000u : 0;
    const auto source = static_cast<std::int32_t>(event.animation_source_location);
    const auto destination = static_cast<std::int32_t>(event.animation_destination_location);
    // An announced card makes two moves: from the source to the announcement place, where it
    // pauses, then the queued one on to its destination. If the first cannot start, control falls
    // through to the direct move below.
    if (bAnnounced && StartAnimation(animate, source, event.animation_source_instance_id, k_animLocationAnnouncement, 0,
                                     flags, {}, 0, AdjustAnimationPauseTime(0.75f, 3), true)) {
        SetAnimationRatesCard(*animate);
        if (bBadge)
            AddBadgeCallbacks(*animate);
        QueueAnimation(animate, k_animLocationAnnouncement, 0, destination, event.animation_destination_instance_id, 0,
                       {}, 0, 0);
        return;
    }
    if (StartAnimation(animate, source, event.animation_source_instance_id, destination,
                       event.animation_destination_instance_id, flags, {}, 0, 0, true)) {
        SetAnimationRatesCard(*animate);
        return;
    }
    // Neither way could start, so the card is hidden instead of being left showing at a place that
    // the event says it has left.
    object->SetActive(false);
}

// Adds the badge when the card reaches the announcement place and takes it off when the animation
// ends. Each callback removes itself on its first run, so that later moves of the same card do not
// repeat it. The subscription sits behind a shared pointer because the lambda must capture it
// before the call that returns its value.
void KestrovanAnimationManager::AddBadgeCallbacks(AnimateObject& card) {
    auto reach = std::make_shared<engine::Subscription>();
    *reach = card.AddOnReachDestinationCallback(
        *this, [this, reach](AnimateObject& moved, AnimationLocator*, AnimationLocator*) {
            moved.RemoveOnReachDestinationCallback(*reach);
            const AnimationEntry* entry = GetCurrentAnimationEntry(&moved);
            // The current entry is checked on arrival, as the card may by then be on a move whose
            // flags carry no badge.
            if (!entry || (entry->m_AnimationFlags & 0x8000u) == 0 || !m_AnnouncementCardStateTemplate)
                return;
            engine::SceneObject& badge = moved.GetObject().AddChild(m_AnnouncementCardStateTemplate(GetEngine()));
            if (auto* indicator = badge.GetComponent<KestrovanCardStateIndicator>())
                indicator->SetCardState(static_cast<int>((entry->m_AnimationFlags >> 8) & 0x7Fu));
        });
    auto end = std::make_shared<engine::Subscription>();
    *end = card.AddOnEndAnimationCallback(*this, [end](AnimateObject& moved, AnimationLocator*, AnimationLocator*) {
        moved.RemoveOnEndAnimationCallback(*end);
        // Walks the card's descendants depth first with its own stack, and pushes children in
        // reverse so that they are visited in order. It returns as soon as one badge is destroyed,
        // since pointers still on the stack could belong to the tree just removed.
        std::vector<engine::SceneObject*> walk{&moved.GetObject()};
        while (!walk.empty()) {
            engine::SceneObject* next = walk.back();
            walk.pop_back();
            if (next != &moved.GetObject() && next->GetComponent<KestrovanCardStateIndicator>()) {
                next->DestroyNow();
                return;
            }
            for (int i = next->GetChildCount() - 1; i >= 0; --i)
                walk.push_back(next->GetChild(i));
        }
    });
}

// Resolves both places before anything moves; if either is missing, the event is logged and the
// token is left as it is. After that the move takes one of three ways: a wrap over the map edges,
// a direct animation, or, when the chosen one cannot start, a placeholder at the destination.
void KestrovanAnimationManager::HandleEventAnimationToken(const GameEvent::OutputEventAnimationToken& event,
                                                          GameEventFeedback&) {
    KestrovanTokenManager* tokens = m_TokenManager.Get();
    if (!tokens)
        return;
    engine::SceneObject* object = tokens->GetTokenFromInstanceID(event.token_instance_id, true);
    KestrovanToken* token = object ? object->GetComponent<KestrovanToken>() : nullptr;
    if (!token)
        return;
    // A travel that the operations overlay marked ends with the move that the library reports for it.
    token->SetTravelColor(0);
    if (m_bPlacingAtOnce) {
        m_bMovesToPlace = true;
        return;
    }
    const auto sourceKind = static_cast<std::int32_t>(event.animation_source_location);
    const auto sourceID = static_cast<std::int32_t>(event.animation_source_instance_id);
    const auto destinationKind = static_cast<std::int32_t>(event.animation_destination_location);
    const auto destinationID = static_cast<std::int32_t>(event.animation_destination_instance_id);
    const KestrovanCountry* sourceCountry = nullptr;
    const KestrovanCountry* destinationCountry = nullptr;
    AnimationLocator* source = FindTokenLocator(sourceKind, sourceID, token->GetTokenType(), &sourceCountry);
    if (!source) {
        GetEngine().GetLog().Info("   OutputEventAnimationToken source not found: {}, {}", sourceKind, sourceID);
        return;
    }
    AnimationLocator* destination =
        FindTokenLocator(destinationKind, destinationID, token->GetTokenType(), &destinationCountry);
    if (!destination) {
        GetEngine().GetLog().Info("   OutputEventAnimationToken destination not found: {}, {}", destinationKind,
                                  destinationID);
        return;
    }
    AnimateObject* animate = object->GetComponent<AnimateObject>();
    if (!animate)
        return;
    // Reached only when the token, both places and its AnimateObject are known, so each recorded
    // object is one that this handler goes on to move.
    if (m_bSetupPace)
        m_setupMovers.emplace_back(animate);
    // The plot box is shuffled when the move ends, not when it starts, so the arriving plot can be
    // mixed in with the rest. The game is looked up again at that moment, as it may have gone
    // during the move.
    if (token->GetTokenType() == token_art::k_plot && destinationKind == k_animLocationAvailablePlotBox) {
        auto subscription = std::make_shared<engine::Subscription>();
        *subscription = animate->AddOnEndAnimationCallback(
            *this, [this, subscription](AnimateObject& moved, AnimationLocator*, AnimationLocator*) {
                moved.RemoveOnEndAnimationCallback(*subscription);
                if (const KestrovanGame* game = m_KestrovanGame.Get())
                    TokenListRebuild::ShuffleAvailablePlots(game->GetAvailablePlotBox().Get());
            });
    }
    // The countries are set only for map locations, so a cell coming from a track does not wrap.
    // As the two must differ and both be on the list, just the trips from United States to
    // Philippines and back qualify.
    const bool bWraps =
        token->GetTokenType() == token_art::k_cell && sourceCountry && destinationCountry &&
        sourceCountry != destinationCountry &&
        (sourceCountry->GetCountryName() == k_unitedStates || sourceCountry->GetCountryName() == k_philippines) &&
        (destinationCountry->GetCountryName() == k_unitedStates ||
         destinationCountry->GetCountryName() == k_philippines);
    // A wrap without its two edges, or a first leg that cannot start, takes the short way, and so does any move whose
    // start fails: the token must not stay where the library no longer has it.
    const bool bStarted = bWraps ? m_LocatorUsCellOffscreenTravel && m_LocatorPhilippinesCellOffscreenTravel &&
                                       StartWrap(*animate, source, sourceCountry->GetCountryName() == k_unitedStates)
                                 : StartAnimationToLocator(animate, destination, destinationKind, source, 0, 0, true);
    if (bStarted) {
        SetAnimationRatesToken(*animate);
        return;
    }
    SendThroughPlaceholder(*animate, source, *destination, destinationKind, destinationID);
}

// Starts the first leg, from the source country to the map edge on its side, and arranges for the
// second to follow. True means that the first leg is under way; false leaves no callback behind,
// and the caller then moves the token the short way.
bool KestrovanAnimationManager::StartWrap(AnimateObject& animate, AnimationLocator* source, bool bFromUnitedStates) {
    KestrovanAnimationLocator* edge =
        bFromUnitedStates ? m_LocatorUsCellOffscreenTravel.Get() : m_LocatorPhilippinesCellOffscreenTravel.Get();
    // Subscribed before the start, so that the end of the leg cannot be missed, however soon it
    // comes.
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription = animate.AddOnEndAnimationCallback(
        *this, [this, subscription, edge, bFromUnitedStates](AnimateObject& moved, AnimationLocator*,
                                                             AnimationLocator* placedOn) {
            moved.RemoveOnEndAnimationCallback(*subscription);
            // A rebuild or an Undo that parks the cell during the first leg also ends it; the cell then stays where
            // the rebuild put it, and no second leg moves it away again.
            if (placedOn != edge)
                return;
            // The leg starts from a task: a start made in this callback would be cancelled when the first leg's state
            // is cleared right after it.
            StartTask(RunSecondLeg(engine::Handle<AnimateObject>(&moved), bFromUnitedStates));
        });
    if (StartAnimationToLocator(&animate, edge, k_animLocationMap, source, 0, 0, true))
        return true;
    // Left in place, this callback would run at the end of some later, unrelated move of the cell.
    animate.RemoveOnEndAnimationCallback(*subscription);
    return false;
}

// Carries the cell from one edge to the other and on to the far country. The object comes as a
// handle because it may be destroyed during the wait, and the edges and the country are looked up
// after the wait for the same reason.
engine::Task KestrovanAnimationManager::RunSecondLeg(engine::Handle<AnimateObject> object, bool bFromUnitedStates) {
    co_await engine::EndOfFrame();
    KestrovanAnimationLocator* edge =
        bFromUnitedStates ? m_LocatorUsCellOffscreenTravel.Get() : m_LocatorPhilippinesCellOffscreenTravel.Get();
    KestrovanAnimationLocator* farEdge =
        bFromUnitedStates ? m_LocatorPhilippinesCellOffscreenTravel.Get() : m_LocatorUsCellOffscreenTravel.Get();
    // The starting side alone settles the target, as a wrap joins just these two countries.
    KestrovanCountry* target =
        m_CountryManager ? m_CountryManager->GetCountryByName(bFromUnitedStates ? k_philippines : k_unitedStates)
                         : nullptr;
    // Something may have moved the cell since the first leg ended; then it is no longer on the edge to leave from.
    if (!object || !edge || !farEdge || !target || !target->GetLocatorTokenCells() ||
        object->GetObject().GetParent() != &edge->GetObject())
        co_return;
    // The jump between edges is not animated: with the new parent and a zero local position, the
    // cell sits exactly on the far edge, and the second leg leaves from there.
    object->GetObject().SetParent(&farEdge->GetObject(), engine::Keep::LocalValues);
    object->GetTransform().SetLocalPosition({});
    if (StartAnimationToLocator(object.Get(), target->GetLocatorTokenCells(), k_animLocationMap, farEdge, 0, 0, true))
        SetAnimationRatesToken(*object);
}

// The fallback for a token whose normal start failed. It animates towards a placeholder put under
// the destination instead of towards the locator itself.
void KestrovanAnimationManager::SendThroughPlaceholder(AnimateObject& object, AnimationLocator* source,
                                                       AnimationLocator& destination, std::int32_t destinationKind,
                                                       std::int32_t destinationID) {
    engine::SceneObject& moving = object.GetObject();
    // A hidden token has no meaningful pose of its own to start from, so it takes the source's
    // before it is shown. One that is already active keeps its present pose and moves from there.
    if (!moving.IsActiveSelf() && source) {
        moving.GetTransform().SetPosition(source->GetTransform().GetPosition());
        moving.GetTransform().SetRotation(source->GetTransform().GetRotation());
        moving.SetActive(true);
    }
    if (AnimationLayer* layer = GetDefaultAnimationLayer())
        moving.SetParent(&layer->GetObject(), engine::Keep::WorldPose);
    engine::SceneObject* placeholder = object.GetPlaceholder(true);
    // The placeholder's layout is reset to zero before it joins the destination, and local values
    // are kept so that it sits relative to its new parent.
    object.ResetPlaceholderLayout(0, 0);
    placeholder->SetParent(&destination.GetObject(), engine::Keep::LocalValues);
    if (StartAnimationToPlaceholder(&object, placeholder, destinationKind, destinationID, 0, 0, true))
        SetAnimationRatesToken(object);
}

} // namespace kestrovan

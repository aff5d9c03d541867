/*
 * Connects the board's pieces to the game's event buffer and puts cards, countries and tokens back
 * where the library's state has them. RebuildPieces first sends the cards to limbo, then fills
 * each tray from its list through RebuildCardList, and leaves the tokens to TokenListRebuild.
 * RebuildAnimationLocations separately tells the animation manager which locator stands for which
 * place. Managers and locators are looked up in the game's references, and a step whose manager or
 * locator is absent is skipped.
 */
#include "board/rebuild/BoardRebuild.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/audio/KestrovanAudioHandlerIngame.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/cards/KestrovanMagnifyManager.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/hud/KestrovanUpperHUD.h"
#include "board/tokens/TokenListRebuild.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/animation/AnimateObject.h"
#include "library/KestrovanLib.h"

namespace kestrovan {

void BoardRebuild::RegisterEventHandlers(KestrovanGame& game) {
    if (game.GetRefs().m_AudioManager) {
        game.GetRefs().m_AudioManager->RegisterEventHandlers(&game.GetGameEventBuffer());
        // The magnify manager is handed over as the reference stands at this moment, so it has to
        // be set before this call.
        game.GetRefs().m_AudioManager->RegisterMagnifyManager(game.GetRefs().m_MagnifyManager.Get());
    }
    if (game.GetRefs().m_AnimationManager)
        game.GetRefs().m_AnimationManager->RegisterEventHandlers(&game.GetGameEventBuffer());
    if (game.GetRefs().m_CountryManager)
        game.GetRefs().m_CountryManager->RegisterEventHandlers(&game.GetGameEventBuffer());
    if (game.GetRefs().m_KestrovanUpperHUD)
        game.GetRefs().m_KestrovanUpperHUD->RegisterEventHandlers(&game.GetGameEventBuffer());
}

void BoardRebuild::RebuildPieces(KestrovanGame& game) {
    auto& library = game.GetEngine().GetServices().Get<KestrovanLib>();
    if (KestrovanCardManager* cards = game.GetRefs().m_CardManager.Get()) {
        // Solo mode needs both an automata game and the local player on the US side; every other
        // case gets the multiplayer mode.
        const bool bSolo = library.GetLocalPlayerFaction() == EPlayer::US && library.GetIsAutomataGame();
        // All cards are parked before any list is filled, so a card that is in none of the lists
        // below does not stay where it lay.
        cards->PlaceAllCardsInLimbo();
        if (bSolo)
            cards->SetCardManagerSoloModeOn();
        else
            cards->SetCardManagerMultiplayerModeOn();
    }
    if (game.GetRefs().m_CountryManager)
        game.GetRefs().m_CountryManager->RebuildCountryList();
    RebuildCardList(game, game.GetRefs().m_DiscardedCardsTray.Get(), static_cast<std::int32_t>(IdList::DiscardPile), 0);
    RebuildCardList(game, game.GetRefs().m_RemovedCardsTray.Get(), static_cast<std::int32_t>(IdList::RemovedCards), 0);
    // The hand is asked for with the local player's instance ID, while the other lists here use
    // owner 0.
    RebuildCardList(game, game.GetRefs().m_LocatorLocalPlayerHand.Get(), static_cast<std::int32_t>(IdList::Hand),
                    game.GetLocalPlayerInstanceID());
    RebuildCardList(game, game.GetRefs().m_LocatorFirstPlotCards.Get(),
                    static_cast<std::int32_t>(IdList::FirstPlotCards), 0);
    RebuildCardList(game, game.GetRefs().m_ResolvingCardsTray.Get(), static_cast<std::int32_t>(IdList::ResolvingCards),
                    0);
    if (game.GetRefs().m_CountryManager) {
        // Parking has to come before RebuildAll; done afterwards, it would take away the tokens
        // just placed.
        game.GetRefs().m_CountryManager->PlaceAllCellTokensInTokenLimbo();
        game.GetRefs().m_CountryManager->PlaceAllTroopTokensInTokenLimbo();
    }
    TokenListRebuild(game).RebuildAll();
}

void BoardRebuild::RebuildCardList(KestrovanGame& game, AnimationLocator* locator, std::int32_t list,
                                   std::int32_t owner) {
    KestrovanCardManager* cards = game.GetRefs().m_CardManager.Get();
    if (!cards || !locator)
        return;
    for (const auto& child : locator->GetObject().GetChildren()) {
        // Only children that carry a card component are parked; anything else under the locator
        // stays.
        if (auto* card = child ? child->GetComponent<KestrovanCard>() : nullptr)
            cards->PlaceCardInCardLimbo(card);
    }
    const auto ids = game.GetEngine().GetServices().Get<KestrovanLib>().GetInstanceList(IdList{list}, owner);
    // The list's capacity caps the walk: of 12 IDs with a capacity of 10, the first 10 are tried.
    // An ID whose card or animation component is missing is skipped but still uses up its turn, so
    // no later ID takes its place.
    const auto maximum = static_cast<std::size_t>(GetCapacity(IdList{list}));
    for (std::size_t i = 0; i < std::min(ids.size(), maximum); ++i) {
        engine::SceneObject* card = cards->GetCardFromInstanceID(ids[i], true);
        auto* animate = card ? card->GetComponent<AnimateObject>() : nullptr;
        if (!animate)
            continue;
        card->SetActive(true);
        locator->PlaceAnimateObject(animate, true, true, false);
    }
}

void BoardRebuild::RebuildAnimationLocations(KestrovanGame& game) {
    KestrovanAnimationManager* manager = game.GetRefs().m_AnimationManager.Get();
    if (!manager)
        return;
    // The registry is emptied before the entries below are added; emptied later, it would lose
    // them.
    manager->RemoveAllAnimationLocators();
    manager->RebuildAnimationManager();
    const auto add = [manager](std::int32_t kind, std::int32_t id, AnimationLocator* locator) {
        // A place without a locator gets no entry at all, rather than a null one.
        if (locator)
            manager->SetAnimationLocator(kind, id, locator);
    };
    using M = KestrovanAnimationManager;
    add(M::k_animLocationResolveEffects, 0, game.GetRefs().m_ResolvingCardsTray.Get());
    add(M::k_animLocationRevealCards, 0, game.GetRefs().m_RevealedCardsTray.Get());
    add(M::k_animLocationAnnouncement, 0, game.GetRefs().m_LocatorAnnounce.Get());
    add(M::k_animLocationFirstPlotCard, 0, game.GetRefs().m_LocatorFirstPlotCards.Get());
    // The hand is registered under the local player's instance ID, so a lookup needs that same ID;
    // the other places use 0.
    add(M::k_animLocationPlayerHand, game.GetLocalPlayerInstanceID(), game.GetRefs().m_LocatorLocalPlayerHand.Get());
    // The locators for discarded and removed cards are not the trays that RebuildPieces fills, so
    // a change to one pair does not reach the other.
    add(M::k_animLocationDiscardedCards, 0, game.GetRefs().m_LocatorDiscardPile.Get());
    add(M::k_animLocationRemovedCards, 0, game.GetRefs().m_LocatorRemovedPile.Get());
    add(M::k_animLocationAvailablePlotBox, 0, game.GetRefs().m_AvailablePlotBox.Get());
    add(M::k_animLocationPakistanArsenalPlots, 0, game.GetRefs().m_PakistanArsenalPlotBox.Get());
    add(M::k_animLocationAdditionalWMDPlots, 0, game.GetRefs().m_AdditionalWMDPlotBox.Get());
}

} // namespace kestrovan

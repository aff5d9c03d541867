#include "board/rebuild/BoardRebuild.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/TokenListRebuild.h"

namespace kestrovan {

void BoardRebuild::RegisterEventHandlers(KestrovanGame& game) {
    if (game.m_AnimationManager)
        game.m_AnimationManager->RegisterEventHandlers(&game.GetGameEventBuffer());
    if (game.m_CountryManager)
        game.m_CountryManager->RegisterEventHandlers(&game.GetGameEventBuffer());
}

void BoardRebuild::RebuildPieces(KestrovanGame& game) {
    if (game.m_CountryManager)
        game.m_CountryManager->RebuildCountryList();
    if (game.m_CountryManager) {
        game.m_CountryManager->PlaceAllCellTokensInTokenLimbo();
        game.m_CountryManager->PlaceAllTroopTokensInTokenLimbo();
    }
    TokenListRebuild(game).RebuildAll();
}

void BoardRebuild::RebuildAnimationLocations(KestrovanGame& game) {
    KestrovanAnimationManager* manager = game.m_AnimationManager.Get();
    if (!manager)
        return;
    manager->RemoveAllAnimationLocators();
    manager->RebuildAnimationManager();
    const auto add = [manager](std::int32_t kind, std::int32_t id, AnimationLocator* locator) {
        if (locator)
            manager->SetAnimationLocator(kind, id, locator);
    };
    using M = KestrovanAnimationManager;
    add(M::k_animLocationResolveEffects, 0, game.m_ResolvingCardsTray.Get());
    add(M::k_animLocationRevealCards, 0, game.m_RevealedCardsTray.Get());
    add(M::k_animLocationAnnouncement, 0, game.m_LocatorAnnounce.Get());
    add(M::k_animLocationFirstPlotCard, 0, game.m_LocatorFirstPlotCards.Get());
    add(M::k_animLocationPlayerHand, game.GetLocalPlayerInstanceID(), game.m_LocatorLocalPlayerHand.Get());
    add(M::k_animLocationDiscardedCards, 0, game.m_LocatorDiscardPile.Get());
    add(M::k_animLocationRemovedCards, 0, game.m_LocatorRemovedPile.Get());
    add(M::k_animLocationAvailablePlotBox, 0, game.m_AvailablePlotBox.Get());
    add(M::k_animLocationPakistanArsenalPlots, 0, game.m_PakistanArsenalPlotBox.Get());
    add(M::k_animLocationAdditionalWMDPlots, 0, game.m_AdditionalWMDPlotBox.Get());
}

} // namespace kestrovan

#pragma once

#include "standin/core/GameSession.h"
#include "standin/game/play/Match.h"

#include <array>

namespace standin {

/// Plays the beginning of a match that came from fuzzed input, and asks for its board.
inline void PlayMatch(const World& world, SavedMatch match) {
    constexpr int k_updates = 60;
    GameSession session(std::make_unique<Match>(world, std::move(match)));
    std::array<std::byte, k_eventBufferBytes> buffer;
    for (int update = 0; update < k_updates; ++update) {
        session.Update(buffer);
        session.SendOptions();
        session.Select(0, std::nullopt);
        session.Commit();
    }
    const GameQueries& game = session.GetGame();
    game.GetWorld();
    for (const std::int32_t country : game.GetIds(IdList::Countries, 0))
        game.GetCountry(country);
    for (const Card& card : world.cards) {
        game.GetCard(ToNumber(card.id));
        game.GetCardEventResolveState(ToNumber(card.id));
    }
}

} // namespace standin

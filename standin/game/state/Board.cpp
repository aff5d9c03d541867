/*
 * Answers questions about the table by scanning the position's lists of cards and tokens anew on
 * each call. Queries that return ids go through CollectIds, which keeps the order of the list, and
 * a token's type is looked up in the world by its id.
 */
#include "standin/game/state/Board.h"

#include <algorithm>

namespace standin {
namespace {

template <class State, class Predicate>
auto CollectIds(const std::vector<State>& states, Predicate matches) {
    // The element type follows the state, so cards give a list of CardId and tokens a list of
    // TokenId.
    std::vector<decltype(State::id)> ids;
    for (const State& state : states) {
        if (matches(state))
            ids.push_back(state.id);
    }
    return ids;
}

} // namespace

// The token must be listed in the position, because the result of the search is dereferenced
// without a test.
const TokenState& Board::GetState(TokenId token) const {
    return *std::ranges::find(m_position.tokens, token, &TokenState::id);
}

std::vector<CardId> Board::GetCards(Pile pile) const {
    return CollectIds(m_position.cards, [&](const CardState& card) { return card.pile == pile; });
}

int Board::CountCards(Pile pile) const {
    return static_cast<int>(std::ranges::count(m_position.cards, pile, &CardState::pile));
}

std::vector<TokenId> Board::GetTokens(TokenType type, TokenSpot spot) const {
    return CollectIds(m_position.tokens,
                      [&](const TokenState& token) { return token.spot == spot && IsOfType(token, type); });
}

int Board::CountTokens(TokenType type, TokenSpot spot) const {
    return static_cast<int>(std::ranges::count_if(
        m_position.tokens, [&](const TokenState& token) { return token.spot == spot && IsOfType(token, type); }));
}

// The rules ask this for every country whenever they list what a side can do, so it stops at the first token.
bool Board::HasToken(TokenType type, TokenSpot spot) const {
    return std::ranges::any_of(m_position.tokens,
                               [&](const TokenState& token) { return token.spot == spot && IsOfType(token, type); });
}

std::vector<TokenId> Board::GetTokensOnMap(TokenType type) const {
    return CollectIds(m_position.tokens, [&](const TokenState& token) {
        // Only the place is compared, so the country does not matter.
        return token.spot.place == TokenPlace::Map && IsOfType(token, type);
    });
}

std::vector<TokenId> Board::GetHiddenCells(CountryId country) const {
    return CollectIds(m_position.tokens, [&](const TokenState& token) {
        // The country converts to a TokenSpot on the map, so place and country must both match.
        return token.spot == country && token.faceDown && IsOfType(token, TokenType::Cell);
    });
}

bool Board::IsInForce(CardId card) const {
    const TokenId marker = m_world.Get(card).marker;
    // The test for None has to come first, as GetState expects a listed token.
    return marker != TokenId::None && GetState(marker).spot == TokenPlace::EventBox;
}

} // namespace standin

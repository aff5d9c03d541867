#pragma once

#include "standin/game/state/MatchSetup.h"
#include "standin/game/state/Position.h"

#include <vector>

namespace standin {

/// A read-only view of a game, which answers what lies where.
class Board {
public:
    /// The client takes no more cards of a hand than this.
    static constexpr int k_maxHandSize = 16;

    Board(const World& world, const MatchSetup& setup, const Position& position)
        : m_world(world), m_setup(setup), m_position(position) {}

    const World& GetWorld() const { return m_world; }
    const MatchSetup& GetSetup() const { return m_setup; }
    const Position& GetPosition() const { return m_position; }

    std::int32_t GetPlayerID(Side side) const { return m_setup.players[side].id; }
    const CountryStatus& GetStatus(CountryId country) const { return m_position.countries[World::GetIndex(country)]; }
    const TokenState& GetState(TokenId token) const;

    /// From the bottom of the pile to its top.
    std::vector<CardId> GetCards(Pile pile) const;
    int CountCards(Pile pile) const;
    bool HasRoomInHand(Side side) const { return CountCards(GetHand(side)) < k_maxHandSize; }

    /// In the order of their arrival.
    std::vector<TokenId> GetTokens(TokenType type, TokenSpot spot) const;
    int CountTokens(TokenType type, TokenSpot spot) const;
    bool HasToken(TokenType type, TokenSpot spot) const;
    std::vector<TokenId> GetTokensOnMap(TokenType type) const;
    std::vector<TokenId> GetHiddenCells(CountryId country) const;

    /// Whether the card's marker lies in the event box.
    bool IsInForce(CardId card) const;

private:
    bool IsOfType(const TokenState& token, TokenType type) const { return m_world.Get(token.id).type == type; }

    const World& m_world;
    const MatchSetup& m_setup;
    const Position& m_position;
};

} // namespace standin

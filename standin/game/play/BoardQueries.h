#pragma once

#include "standin/core/RunningGame.h"
#include "standin/game/state/Board.h"

#include <utility>

namespace standin {

GameData::CardData MakeCardData(const Card& card);

/// The id that a number from the client stands for. One that does not fit in 16 bits stands for none.
template <class Id>
Id ToId(std::int32_t number) {
    return std::in_range<std::uint16_t>(number) ? static_cast<Id>(number) : Id::None;
}

/// The part of a running game that answers the client's questions about the board, in the contract's records.
class BoardQueries : public RunningGame {
public:
    std::optional<GameData::WorldData> GetWorld() const override;
    std::optional<GameData::CountryData> GetCountry(InstanceID id) const override;
    std::optional<GameData::CardData> GetCard(InstanceID id) const override;
    std::optional<GameData::TokenData> GetToken(InstanceID id) const override;
    std::vector<InstanceID> GetIds(IdList list, InstanceID owner) const override;
    std::vector<GameData::TokenData> GetTokens(TokenList list) const override;
    std::vector<GameData::TokenData> GetAssignedCells() const override { return GetTokens(TokenList::CellsInPlay); }
    std::optional<GameData::GameDeckCounts> GetDeckCounts() const override;
    InstanceID GetCardOfToken(InstanceID token) const override;
    std::int32_t GetCardEventResolveState(InstanceID card) const override;
    bool IsFirstPlotUsed() const override { return GetBoard().CountCards(Pile::FirstPlot) > 0; }

    std::optional<GamePlayerInfo> GetPlayerInfo(PlayerID player) const override;
    std::optional<GamePlayerTimer> GetPlayerTimer(PlayerID player) const override;
    std::optional<GamePlayerHandState> GetPlayerHandState(PlayerID player) const override;
    std::optional<GamePlayerCountryState> GetPlayerCountryState(PlayerID player) const override;

    std::int32_t GetWarOfIdeasFailure(PlayerID player, InstanceID country) const override;
    std::optional<GameData::PlayerWarOfIdeasState> GetWarOfIdeasState(PlayerID player,
                                                                      InstanceID country) const override;
    std::optional<GameData::PlayerPlotResolveState> GetPlotResolveState(PlayerID player) const override;
    // These describe the operation in progress of their kind, from what its display has shown so far.
    std::optional<GameData::PlayerRecruitState> GetRecruitState(PlayerID player) const override;
    std::optional<GameData::PlayerTravelState> GetTravelState(PlayerID player) const override;
    std::optional<GameData::PlayerPlotState> GetPlotState(PlayerID player) const override;
    std::optional<GameData::PlayerJihadState> GetJihadState(PlayerID player) const override;
    std::optional<GameData::PlayerDisruptState> GetDisruptState(PlayerID player) const override;
    std::optional<GameData::PlayerReassessmentState> GetReassessmentState(PlayerID player) const override;
    std::vector<GameEvent::OperationsDisplay> GetOperationInProgress() const override {
        return GetBoard().GetPosition().operationLog;
    }

protected:
    virtual const Board& GetBoard() const = 0;

    /// The record that `make` builds from the player's side, with the player's id; none for an unknown player.
    template <class Make>
    auto DescribePlayer(PlayerID player, Make make) const -> std::optional<decltype(make(Side{}))> {
        const Side side = GetBoard().GetSetup().FindSide(player);
        if (side == Side::NONE)
            return std::nullopt;
        auto record = make(side);
        record.userID = static_cast<std::uint32_t>(player);
        return record;
    }

private:
    /// The steps of the player's operation in progress if it is of this kind; none otherwise.
    std::optional<std::vector<GameEvent::OperationsDisplay>> FindOperation(PlayerID player, SelectionHint kind) const;
    std::int32_t GetResolvingCard() const;
};

} // namespace standin

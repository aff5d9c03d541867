#pragma once

#include "library/records/TutorialAIStep.h"
#include "standin/core/Contract.h"

#include <optional>
#include <vector>

namespace standin {

/// What kind of game runs, and who sits at this device.
struct GameInfo {
    std::uint32_t gameID = 0;
    std::optional<GameParameters> parameters;
    bool bOnline = false;
    bool bTutorial = false;
    bool bHotseat = false;
    bool bAutomata = false;
    std::int32_t localPlayerID = 0;
    std::int32_t localInstanceID = 0;
    EPlayer localFaction = EPlayer::NONE;
    std::int32_t opponentPlayerID = 0;
    std::int32_t opponentInstanceID = 0;
    std::int32_t newLocalPlayerID = 0; ///< Who plays next in a hot-seat game.
};

/// What a tutorial game has left of what its script fixed.
struct TutorialQueues {
    std::size_t diceLeft = 0;
    std::size_t opponentStepsLeft = 0;
    /// The opponent step that comes next, if one is left.
    std::optional<TutorialAIStep> nextStep;
};

/// Everything that the client can ask about a game. Each question defaults to "nothing", which is also the answer
/// while no game runs. The exports cut lists and records to the caller's limits, so a game need not know those.
class GameQueries {
public:
    using PlayerID = std::int32_t;
    using InstanceID = std::int32_t;

    virtual ~GameQueries() = default;

    virtual GameInfo GetInfo() const { return {}; }
    virtual bool HasUncommittedMoves() const { return false; }

    virtual std::uint32_t GetMessageCount() const { return 0; }
    virtual std::optional<GameEvent::OutputMessage> GetMessage(std::uint32_t /*index*/) const { return {}; }

    virtual std::optional<GameData::WorldData> GetWorld() const { return {}; }
    virtual std::optional<GameData::CountryData> GetCountry(InstanceID) const { return {}; }
    virtual std::optional<GameData::CardData> GetCard(InstanceID) const { return {}; }
    virtual std::optional<GameData::TokenData> GetToken(InstanceID) const { return {}; }
    virtual std::vector<InstanceID> GetIds(IdList, InstanceID /*owner*/) const { return {}; }
    virtual std::vector<GameData::TokenData> GetTokens(TokenList) const { return {}; }
    virtual std::vector<GameData::TokenData> GetAssignedCells() const { return {}; }
    virtual std::optional<GameData::GameDeckCounts> GetDeckCounts() const { return {}; }
    virtual InstanceID GetCardOfToken(InstanceID /*token*/) const { return 0; }
    virtual std::int32_t GetCardEventResolveState(InstanceID /*card*/) const { return 0; }
    virtual bool IsFirstPlotUsed() const { return false; }
    virtual std::int32_t GetGreenRegimeChangeResources() const { return 0; }

    virtual std::optional<GamePlayerInfo> GetPlayerInfo(PlayerID) const { return {}; }
    virtual std::optional<GamePlayerTimer> GetPlayerTimer(PlayerID) const { return {}; }
    virtual std::optional<GamePlayerHandState> GetPlayerHandState(PlayerID) const { return {}; }
    virtual std::optional<GamePlayerCountryState> GetPlayerCountryState(PlayerID) const { return {}; }
    virtual std::optional<GamePlayerAIState> GetPlayerAIState(PlayerID) const { return {}; }

    virtual std::int32_t GetWarOfIdeasFailure(PlayerID, InstanceID /*country*/) const { return 0; }
    virtual std::optional<GameData::PlayerWarOfIdeasState> GetWarOfIdeasState(PlayerID, InstanceID /*country*/) const {
        return {};
    }
    virtual std::optional<GameData::PlayerDisruptState> GetDisruptState(PlayerID) const { return {}; }
    virtual std::optional<GameData::PlayerJihadState> GetJihadState(PlayerID) const { return {}; }
    virtual std::optional<GameData::PlayerPlotState> GetPlotState(PlayerID) const { return {}; }
    virtual std::optional<GameData::PlayerTravelState> GetTravelState(PlayerID) const { return {}; }
    virtual std::optional<GameData::PlayerRecruitState> GetRecruitState(PlayerID) const { return {}; }
    virtual std::optional<GameData::PlayerPlotResolveState> GetPlotResolveState(PlayerID) const { return {}; }
    virtual std::optional<GameData::PlayerReassessmentState> GetReassessmentState(PlayerID) const { return {}; }
    virtual std::vector<GameEvent::OperationsDisplay> GetOperationInProgress() const { return {}; }

    /// Not a question of the client's: what tests ask about a tutorial game.
    virtual TutorialQueues GetTutorialQueues() const { return {}; }
};

} // namespace standin

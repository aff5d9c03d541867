#pragma once

#include "library/LibraryCallbacks.h"
#include "library/TextArgument.h"
#include "library/events/GameEvent.h"
#include "library/records/EntryPoint.h"
#include "library/records/GameData.h"
#include "library/records/NetworkEvent.h"
#include "library/records/OnlineRecords.h"
#include "library/records/OperationStates.h"
#include "library/records/PlayerRecords.h"
#include "library/records/TutorialAIStep.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace kestrovan {

class LibraryCaller;

/// The rules library, as a service of the engine: one thin wrapper for each entry point, under the same name.
///
/// The wrappers own the buffers, so callers deal only in records and lists. A record that the library does not fill
/// is all zeros, or absent where the library's result tells. When the library or an entry point is missing, that is
/// logged once, and the wrapper does nothing and answers zero, false or nothing.
class KestrovanLib {
public:
    static constexpr std::int32_t k_firstOpponent = 1;

    KestrovanLib(const std::filesystem::path& file, engine::Log& log);
    ~KestrovanLib();

    bool IsLoaded() const;
    const std::filesystem::path& GetFile() const { return m_file; }
    /// Why the file could not be loaded; empty when it was.
    const std::string& GetLoadError() const;

    /// For a check at start-up. The wrappers still look their entry points up on first use.
    std::vector<EntryPoint> FindMissingEntryPoints() const;

    // The library and its games.
    void Initialize(const TextArgument& dataPath, std::int32_t processorCount);
    void Shutdown();
    void StartGame(const GameParameters& parameters, std::span<const AppPlayerData> players, std::uint32_t randomSeed);
    void StartTutorial(const GameParameters& parameters, std::span<const AppPlayerData> players,
                       std::uint32_t randomSeed, const TutorialScript& script);
    void ResumeGame(std::span<const std::byte> worldData, std::int32_t worldDataVersion);
    void ExitCurrentGame();
    void SetTutorialAIStepHint(SelectionHint selectionHint);

    // Callbacks. An empty callable clears the registration.
    void SetGameOptionsListener(GameOptionsListener listener);
    void SetSaveDataFunc(SaveDataCallback callback);
    void SetDebugFunction(DebugTextCallback callback);

    // Framed events, for `GameEventBuffer`. Both return the number of events that the library says it wrote.
    std::int32_t UpdateGame(std::span<std::byte> buffer);
    std::int32_t GetCurrentOperationsDisplayEvents(std::span<std::byte> buffer);

    // The option list, for `GameOptions`.
    void SelectGameOption(std::int32_t optionIndex);
    void SelectGameOptionWithData(std::int32_t optionIndex, std::uint32_t selectionData);
    void ResendGameOptionsList();
    /// Makes the library consume the selection just made and send the follow-up list before it returns.
    void ForceUpdateStateMachineInput();

    // The temporary move buffer.
    bool HasTemporaryMoveBuffer();
    void CommitTemporaryMoveBuffer();
    void RevertTemporaryMoveBuffer();

    // The current game.
    std::optional<GameParameters> GetGameParameters();
    std::uint32_t GetCurrentGameID();
    bool GetIsOnlineGame();
    bool GetIsTutorialGame();
    bool GetIsHotseatGame();
    bool GetIsAutomataGame();
    std::int32_t GetLocalPlayerIndex();
    std::int32_t GetLocalPlayerInstanceID();
    EPlayer GetLocalPlayerFaction();
    std::int32_t GetLocalOpponentPlayerIndex(std::int32_t opponentIndex = k_firstOpponent);
    std::int32_t GetLocalOpponentInstanceID(std::int32_t opponentIndex = k_firstOpponent);
    std::int32_t GetNewLocalPlayerID();

    // The text log.
    std::uint32_t GetOutputMessageLogCount();
    std::optional<GameEvent::OutputMessage> GetOutputMessageLogAtIndex(std::uint32_t index);

    // The world.
    /// `Record` is the world, country, card or token record of `GameData`. The world has the instance id 0.
    template <class Record>
    Record GetInstanceData(std::int32_t instanceID = 0);
    /// The same, written into the caller's buffer, which then holds the record's bytes; a buffer too small for the
    /// record reads as all zeros.
    template <class Record>
    Record GetInstanceData(std::int32_t instanceID, std::span<std::byte> buffer);
    std::vector<std::int32_t> GetInstanceList(IdList list, std::int32_t ownerID = 0);
    std::vector<GameData::TokenData> GetInstanceList(TokenList list);
    std::int32_t GetInstanceID(InstanceType type, const TextArgument& instanceName);
    std::optional<GameData::CardData> GetCardDataByName(const TextArgument& cardName);
    std::vector<GameData::TokenData> GetAssignedCellList();
    GameData::GameDeckCounts GetGameDeckCounts();
    bool GetGameFirstPlotUsed();
    std::int32_t GetGameGreenRegimeChangeResources();
    std::int32_t GetCardInstanceIDFromTokenInstanceID(std::int32_t tokenID);
    /// The caller writes the id of each card and the library its state. Returns whether it did.
    bool GetCardEventResolveState(std::span<GameData::CardEventResolveState> cards);
    std::int32_t GetCardEventResolveStateSingle(std::int32_t cardID);

    // The players.
    GamePlayerInfo GetGamePlayerInfo(std::int32_t playerID);
    GamePlayerTimer GetGamePlayerTimer(std::int32_t playerID);
    GamePlayerHandState GetGamePlayerHandState(std::int32_t playerID);
    GamePlayerCountryState GetGamePlayerCountryState(std::int32_t playerID);
    GamePlayerAIState GetGamePlayerAIState(std::int32_t playerID);

    // The operations.
    /// 0 when a War of Ideas on the country is allowed, and otherwise the reason for refusing it, from 1 to 8.
    std::int32_t GetGameWarOfIdeasFailureState(std::int32_t playerID, std::int32_t countryID);
    /// The country 0 asks for the result of the last roll.
    std::optional<GameData::PlayerWarOfIdeasState> GetGamePlayerWarOfIdeasState(std::int32_t playerID,
                                                                                std::int32_t countryID);
    std::optional<GameData::PlayerDisruptState> GetGamePlayerDisruptState(std::int32_t playerID);
    std::optional<GameData::PlayerJihadState> GetGamePlayerJihadState(std::int32_t playerID);
    std::optional<GameData::PlayerPlotState> GetGamePlayerPlotState(std::int32_t playerID);
    std::optional<GameData::PlayerTravelState> GetGamePlayerTravelState(std::int32_t playerID);
    std::optional<GameData::PlayerRecruitState> GetGamePlayerRecruitState(std::int32_t playerID);
    std::optional<GameData::PlayerPlotResolveState> GetGamePlayerPlotResolveState(std::int32_t playerID);
    std::optional<GameData::PlayerReassessmentState> GetGamePlayerReassessmentState(std::int32_t playerID);

    // Online: the connection and the account. Outcomes arrive as events. No wrapper logs an argument.
    void NetworkCreate();
    void NetworkDestroy();
    void NetworkLogin(const TextArgument& email, const TextArgument& password, const TextArgument& platformAccount);
    void NetworkCreateAccount(const TextArgument& email, const TextArgument& password, const TextArgument& username,
                              const TextArgument& language, const TextArgument& platformAccount);
    void NetworkSetLoginPassword(const TextArgument& email, const TextArgument& password);
    void NetworkSetCreateAccount(const TextArgument& email, const TextArgument& password, const TextArgument& username,
                                 const TextArgument& language);
    void NetworkConnect(const TextArgument& platformAccount);
    void NetworkDisconnect();
    /// Returns the start of `room`, as far as the library filled it.
    std::span<NetworkEvent> NetworkUpdate(std::span<NetworkEvent> room);
    bool NetworkIsCreatingAccount();
    std::uint32_t NetworkGetLocalID();
    void NetworkSetNotifyDeviceId(std::string_view deviceToken);
    GameData::NotificationData NetworkGetNotificationSetting(NotificationChannel channel);
    void NetworkSetNotificationSetting(NotificationChannel channel, bool bEnabled);

    // Online: game lists, creation and joining.
    std::vector<ShortSaveStruct> NetworkGetActiveGames();
    std::vector<ShortSaveStruct> NetworkGetCompletedGames();
    std::vector<ShortSaveStruct> NetworkGetMatchmakingGames();
    void NetworkRefreshAvailableGames();
    std::vector<ShortSaveStruct> NetworkGetAvailableGames(std::int32_t timerFilter, std::int32_t scenarioFilter);
    std::vector<GamePlayerTimer> NetworkGetGamePlayerTimers(std::uint32_t gameID);
    void NetworkCreateGame(std::uint32_t maxPlayerCount, std::array<std::uint32_t, k_maxGamePlayers> invitationIDs,
                           std::uint32_t startPlayerTime, const GameParameters& parameters);
    void NetworkRequestMatchmaking(std::uint32_t startPlayerTime, std::uint32_t maxRatingRange,
                                   std::uint32_t maxWaitTime, const GameParameters& parameters);
    void NetworkDeleteMatchmakingGame(std::uint32_t requestID);
    void NetworkJoinGame(std::uint32_t gameID);
    void NetworkLaunchGame(std::uint32_t gameID);
    void NetworkAcceptGameInvite(std::uint32_t gameID);
    void NetworkDeleteGame(std::uint32_t gameID);
    void NetworkWithdrawFromGame(std::uint32_t gameID);
    void NetworkSetMonitorGame(std::uint32_t gameID);
    void NetworkClearMonitorGame();

    // Online: playing and finishing games.
    void NetworkResumeGame(std::uint32_t gameID);
    void NetworkGameFinished();
    std::optional<NetworkGameResultData> NetworkGetGameResultData(std::uint32_t gameID);
    void NetworkForfeitGame(std::uint32_t gameID, bool bLastPlayer);
    void NetworkRematchGame(std::uint32_t gameID);
    std::int32_t NetworkGetGameWaitingCount(std::uint32_t ignoreID);
    std::uint32_t NetworkGetNextActiveGameID(std::uint32_t allowedScenarioFlags,
                                             std::uint32_t allowedAdditionalCardFlags);

    // Online: friends, profiles and presence.
    std::vector<FriendInfo> NetworkGetFriendsList();
    /// The reply if it is known at once; otherwise it follows as an event.
    std::optional<EUpdateFriendReply> NetworkAddFriendFromUsername(const TextArgument& username);
    void NetworkRemoveFriendWithUserId(std::uint32_t userID);
    PlayerOnlineStatus NetworkGetUserOnlineStatus(std::uint32_t userID);
    /// A longer list than the library takes (`k_maxUsersPerStatusRequest`) goes in several requests.
    void NetworkRequestUsersOnlineStatus(std::span<const std::uint32_t> userIDs);
    void NetworkRequestPlayerProfile(std::uint32_t userID);
    NetworkPlayerProfileInfo NetworkRemotePlayerProfile(std::uint32_t userID);
    NetworkPlayerProfileInfo NetworkLocalPlayerProfile();
    void NetworkSendLocalAvatarIndex(std::uint32_t avatarIndex0, std::uint32_t avatarIndex1);
    void NetworkSendPlayerParameters(const GamePlayerParameters& parameters);

    // Online: chat.
    std::uint32_t NetworkGetChatChannelMessageCount(std::uint32_t channelID);
    std::vector<GameData::ChatChannelMessageEntry> NetworkGetChatChannelMessageList(std::uint32_t channelID,
                                                                                    std::uint32_t firstMessageIndex);
    void NetworkSubmitChatMessage(std::uint32_t channelID, std::string_view message);
    void NetworkSubmitChatPosition(std::uint32_t channelID, std::uint32_t position);
    std::uint32_t NetworkGetChatPosition(std::uint32_t channelID);
    std::uint32_t NetworkGetLastChatMessageIndex(std::uint32_t channelID);

private:
    std::filesystem::path m_file;
    std::unique_ptr<LibraryCaller> m_caller;
};

} // namespace kestrovan

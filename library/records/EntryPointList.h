/*
 * Two macros hold the table, and neither yields code until a user passes the name of a macro as X,
 * which is then applied once to each row. EntryPoint.h does this twice, first to make enumerators
 * and then to make strings, so an enumerator's value is also the index of its name. Each parameter
 * list has its own parentheses, which keep its commas inside one macro argument. No header is
 * included here, because a type such as GameParameters needs a declaration only where X puts the
 * result or the parameters into its output. A user that takes just the names needs none.
 */
#pragma once

// The one declaration of the library's entry points, as X(result, name, (parameters)). Everything else that names them
// is generated from it or checked against it; see EntryPoint.h and Prototypes.h.
//
// A truth value crosses as a 32-bit integer, and a text as NUL-terminated UTF-8 or as null when it is absent. A buffer
// belongs to the caller and need not be aligned. Its size is in bytes where the parameter's name says so, and in
// records otherwise.

#define KESTROVAN_GAME_ENTRY_POINTS(X)                                                                                 \
    X(void, SetGameOptionsListener, (GameOptionsListenerDelegate listener))                                            \
    X(void, SelectGameOption, (std::int32_t optionIndex))                                                              \
    X(void, SelectGameOptionWithData, (std::int32_t optionIndex, std::uint32_t selectionData))                         \
    X(void, ResendGameOptionsList, ())                                                                                 \
    X(std::uint32_t, GetOutputMessageLogCount, ())                                                                     \
    X(std::int32_t, GetOutputMessageLogAtIndex, (std::uint32_t index, void* buffer, std::int32_t bufferBytes))         \
    X(const GameParameters*, GetGameParameters, ())                                                                    \
    X(std::int32_t, GetGamePlayerInfo, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))                \
    X(std::int32_t, GetGamePlayerTimer, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))               \
    X(std::int32_t, GetGamePlayerHandState, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))           \
    X(std::int32_t, GetGamePlayerCountryState, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))        \
    X(std::int32_t, GetGamePlayerAIState, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))             \
    X(std::int32_t, GetAssignedCellList, (void* buffer, std::int32_t bufferBytes))                                     \
    X(std::int32_t, GetGameFirstPlotUsed, ())                                                                          \
    X(std::int32_t, GetGameGreenRegimeChangeResources, ())                                                             \
    X(std::int32_t, GetGameWarOfIdeasFailureState, (std::int32_t playerID, std::int32_t countryID))                    \
    X(std::int32_t, GetGamePlayerWarOfIdeasState,                                                                      \
      (std::int32_t playerID, std::int32_t countryID, void* buffer, std::int32_t bufferBytes))                         \
    X(std::int32_t, GetGamePlayerDisruptState, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))        \
    X(std::int32_t, GetGamePlayerJihadState, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))          \
    X(std::int32_t, GetGamePlayerPlotState, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))           \
    X(std::int32_t, GetGamePlayerTravelState, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))         \
    X(std::int32_t, GetGamePlayerRecruitState, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))        \
    X(std::int32_t, GetGamePlayerPlotResolveState, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))    \
    X(std::int32_t, GetGamePlayerReassessmentState, (std::int32_t playerID, void* buffer, std::int32_t bufferBytes))   \
    X(std::int32_t, GetGameDeckCounts, (void* buffer, std::int32_t bufferBytes))                                       \
    X(std::int32_t, GetCardInstanceIDFromTokenInstanceID, (std::int32_t tokenID))                                      \
    X(std::int32_t, GetCardEventResolveState, (std::int32_t cardCount, void* states))                                  \
    X(std::int32_t, GetCardEventResolveStateSingle, (std::int32_t cardID))                                             \
    X(std::int32_t, GetInstanceList,                                                                                   \
      (std::int32_t listType, std::int32_t ownerID, void* buffer, std::int32_t maxInstances))                          \
    X(std::int32_t, GetInstanceData,                                                                                   \
      (InstanceType type, std::int32_t instanceID, void* buffer, std::int32_t bufferBytes))                            \
    X(std::int32_t, GetCardDataByName, (const char* cardName, void* buffer, std::int32_t bufferBytes))                 \
    X(std::int32_t, GetInstanceID, (InstanceType type, const char* instanceName))                                      \
    X(void, Initialize, (const char* dataPath, std::int32_t processorCount))                                           \
    X(void, Shutdown, ())                                                                                              \
    X(void, StartGame,                                                                                                 \
      (const GameParameters* parameters, std::int32_t numPlayers, const AppPlayerData* players,                        \
       std::uint32_t randomSeed))                                                                                      \
    X(void, StartTutorial,                                                                                             \
      (const GameParameters* parameters, std::int32_t numPlayers, const AppPlayerData* players,                        \
       std::uint32_t randomSeed, std::int32_t setupStepCount, const TutorialAIStep* setupSteps,                        \
       std::int32_t aiSetupStepCount, std::int32_t aiStepCount, const TutorialAIStep* aiSteps,                         \
       std::int32_t drawDeckOrderCount, const std::uint16_t* drawDeckOrder, std::int32_t randomDieResultCount,         \
       const std::uint8_t* randomDieResults))                                                                          \
    X(void, ResumeGame, (const void* worldData, std::int32_t byteCount, std::int32_t worldDataVersion))                \
    X(void, ExitCurrentGame, ())                                                                                       \
    X(std::int32_t, UpdateGame, (void* buffer, std::int32_t bufferBytes))                                              \
    X(std::int32_t, ForceUpdateStateMachineInput, (void* buffer, std::int32_t bufferBytes))                            \
    X(std::int32_t, HasTemporaryMoveBuffer, ())                                                                        \
    X(void, CommitTemporaryMoveBuffer, ())                                                                             \
    X(void, RevertTemporaryMoveBuffer, ())                                                                             \
    X(std::uint32_t, GetCurrentGameID, ())                                                                             \
    X(std::int32_t, GetLocalPlayerIndex, ())                                                                           \
    X(std::int32_t, GetLocalPlayerInstanceID, ())                                                                      \
    X(EPlayer, GetLocalPlayerFaction, ())                                                                              \
    X(std::int32_t, GetLocalOpponentPlayerIndex, (std::int32_t opponentIndex))                                         \
    X(std::int32_t, GetLocalOpponentInstanceID, (std::int32_t opponentIndex))                                          \
    X(std::int32_t, GetIsOnlineGame, ())                                                                               \
    X(std::int32_t, GetIsTutorialGame, ())                                                                             \
    X(std::int32_t, GetIsHotseatGame, ())                                                                              \
    X(std::int32_t, GetIsAutomataGame, ())                                                                             \
    X(std::int32_t, GetCurrentOperationsDisplayEvents, (void* buffer, std::int32_t bufferBytes))                       \
    X(std::int32_t, GetNewLocalPlayerID, ())                                                                           \
    X(void, SetTutorialAIStepHint, (SelectionHint selectionHint))                                                      \
    X(void, SetSaveDataFunc, (SaveWorldDataDelegate callback))                                                         \
    X(void, SetDebugFunction, (DebugTextDelegate callback))

// These rows follow the 58 game rows, so NetworkCreate has the value 58 in EntryPoint and the last
// row has 110. The integer types must stay exactly as they stand, even where they differ between
// neighbours: gameID is signed in NetworkJoinGame and NetworkResumeGame but unsigned in the other
// rows that take it, and userID is signed only in NetworkRemotePlayerProfile.
// NetworkGetGamePlayerTimers and both profile getters take a buffer with no size, so the call
// cannot be told how much room there is. A line comment between rows would swallow the rows after
// it, since the backslashes join the lines first.
#define KESTROVAN_ONLINE_ENTRY_POINTS(X)                                                                               \
    X(void, NetworkCreate, ())                                                                                         \
    X(void, NetworkLogin, (const char* email, const char* password, const char* platformAccount))                      \
    X(void, NetworkCreateAccount,                                                                                      \
      (const char* email, const char* password, const char* username, const char* language,                            \
       const char* platformAccount))                                                                                   \
    X(void, NetworkSetLoginPassword, (const char* email, const char* password))                                        \
    X(void, NetworkSetCreateAccount,                                                                                   \
      (const char* email, const char* password, const char* username, const char* language))                           \
    X(void, NetworkConnect, (const char* platformAccount))                                                             \
    X(std::int32_t, NetworkUpdate, (void* buffer, std::int32_t maxEvents))                                             \
    X(void, NetworkDisconnect, ())                                                                                     \
    X(void, NetworkDestroy, ())                                                                                        \
    X(std::int32_t, NetworkIsCreatingAccount, ())                                                                      \
    X(std::uint32_t, NetworkGetLocalID, ())                                                                            \
    X(std::int32_t, NetworkSetNotifyDeviceId, (const char* deviceToken, std::int32_t byteCount))                       \
    X(std::int32_t, NetworkGetNotificationSetting, (void* buffer, NotificationChannel channel))                        \
    X(std::int32_t, NetworkSetNotificationSetting, (NotificationChannel channel, std::int32_t bEnabled))               \
    X(std::int32_t, NetworkGetActiveGames, (void* buffer, std::int32_t maxGames))                                      \
    X(std::int32_t, NetworkGetCompletedGames, (void* buffer, std::int32_t maxGames))                                   \
    X(std::int32_t, NetworkGetMatchmakingGames, (void* buffer, std::int32_t maxGames))                                 \
    X(void, NetworkRefreshAvailableGames, ())                                                                          \
    X(std::int32_t, NetworkGetAvailableGames,                                                                          \
      (void* buffer, std::int32_t maxGames, std::int32_t timerFilter, std::int32_t scenarioFilter))                    \
    X(std::int32_t, NetworkGetGamePlayerTimers, (std::uint32_t gameID, void* buffer))                                  \
    X(std::int32_t, NetworkCreateGame,                                                                                 \
      (std::uint32_t maxPlayerCount, const std::uint32_t* invitationIDs, std::uint32_t startPlayerTime,                \
       const GameParameters* parameters, std::int32_t parametersSize))                                                 \
    X(std::int32_t, NetworkRequestMatchmaking,                                                                         \
      (std::uint32_t startPlayerTime, std::uint32_t maxRatingRange, std::uint32_t maxWaitTime,                         \
       const GameParameters* parameters, std::uint32_t parametersSize))                                                \
    X(std::int32_t, NetworkDeleteMatchmakingGame, (std::uint32_t requestID))                                           \
    X(void, NetworkJoinGame, (std::int32_t gameID))                                                                    \
    X(std::int32_t, NetworkLaunchGame, (std::uint32_t gameID))                                                         \
    X(std::int32_t, NetworkAcceptGameInvite, (std::uint32_t gameID))                                                   \
    X(std::int32_t, NetworkDeleteGame, (std::uint32_t gameID))                                                         \
    X(std::int32_t, NetworkWithdrawFromGame, (std::uint32_t gameID))                                                   \
    X(void, NetworkSetMonitorGame, (std::uint32_t gameID))                                                             \
    X(void, NetworkClearMonitorGame, ())                                                                               \
    X(void, NetworkResumeGame, (std::int32_t gameID))                                                                  \
    X(void, NetworkGameFinished, ())                                                                                   \
    X(std::int32_t, NetworkGetGameResultData, (std::uint32_t gameID, void* buffer, std::int32_t bufferBytes))          \
    X(std::int32_t, NetworkForfeitGame, (std::uint32_t gameID, std::int32_t bLastPlayer))                              \
    X(void, NetworkRematchGame, (std::uint32_t gameID))                                                                \
    X(std::int32_t, NetworkGetGameWaitingCount, (std::uint32_t ignoreID))                                              \
    X(std::uint32_t, NetworkGetNextActiveGameID,                                                                       \
      (std::uint32_t allowedScenarioFlags, std::uint32_t allowedAdditionalCardFlags))                                  \
    X(std::int32_t, NetworkGetFriendsList, (void* buffer, std::int32_t maxFriends))                                    \
    X(std::int32_t, NetworkAddFriendFromUsername, (const char* username))                                              \
    X(std::int32_t, NetworkRemoveFriendWithUserId, (std::uint32_t userID))                                             \
    X(PlayerOnlineStatus, NetworkGetUserOnlineStatus, (std::uint32_t userID))                                          \
    X(void, NetworkRequestUsersOnlineStatus, (const std::uint32_t* userIDs, std::int32_t numUsers))                    \
    X(void, NetworkRequestPlayerProfile, (std::uint32_t userID))                                                       \
    X(void, NetworkRemotePlayerProfile, (std::int32_t userID, void* buffer))                                           \
    X(void, NetworkLocalPlayerProfile, (void* buffer))                                                                 \
    X(void, NetworkSendLocalAvatarIndex, (std::uint32_t avatarIndex0, std::uint32_t avatarIndex1))                     \
    X(void, NetworkSendPlayerParameters, (const GamePlayerParameters* parameters, std::uint32_t parametersSize))       \
    X(std::uint32_t, NetworkGetChatChannelMessageCount, (std::uint32_t channelID))                                     \
    X(std::uint32_t, NetworkGetChatChannelMessageList,                                                                 \
      (std::uint32_t channelID, std::uint32_t firstMessageIndex, std::uint32_t maxMessageCount, void* buffer,          \
       std::int32_t bufferBytes))                                                                                      \
    X(void, NetworkSubmitChatMessage, (std::uint32_t channelID, std::uint32_t byteCount, const char* message))         \
    X(void, NetworkSubmitChatPosition, (std::uint32_t channelID, std::uint32_t position))                              \
    X(std::uint32_t, NetworkGetChatPosition, (std::uint32_t channelID))                                                \
    X(std::uint32_t, NetworkGetLastChatMessageIndex, (std::uint32_t channelID))

// The order of the two lists here fixes the numbers: a row added to the game list moves each later
// game row and all the online ones up by one. The enumerators and the names move together, so
// GetName still matches, but a number kept elsewhere would then mean another function. The
// static_assert on 111 names, 58 and 53, stops the build until its count is changed with the
// table. The rows have no separator between them, so X must supply its own, as the trailing comma
// in KESTROVAN_ENUMERATOR does; declarations would need a semicolon. A list left out of this line
// would get neither enumerators nor names.
#define KESTROVAN_ENTRY_POINTS(X) KESTROVAN_GAME_ENTRY_POINTS(X) KESTROVAN_ONLINE_ENTRY_POINTS(X)

// The online entry points beyond the session. The simulated service has no games, friends, profiles, chat or
// notifications, so requests go unanswered and queries find nothing unless a test has set their answer.

#include "standin/exports/Call.h"

#include <algorithm>

using namespace standin;

namespace kestrovan {

std::int32_t entry::NetworkSetNotifyDeviceId(const char* deviceToken, std::int32_t byteCount) {
    // The token comes with its own length, so it needs no terminator. A null pointer gives an
    // empty span whatever the count says. A negative count is raised to 0 before the cast, because
    // -1 as std::size_t would be the largest possible length.
    const std::span<const char> token(deviceToken, deviceToken ? static_cast<std::size_t>(std::max(byteCount, 0)) : 0);
    const Call call(EntryPoint::NetworkSetNotifyDeviceId, RedactedBytes{token});
    return call.Answer<std::int32_t>(0);
}

std::int32_t entry::NetworkGetNotificationSetting(void* buffer, NotificationChannel channel) {
    const Call call(EntryPoint::NetworkGetNotificationSetting, buffer, channel);
    // The caller passes no size, so the record's own size stands in for it and the buffer must
    // have room for a whole NotificationData. The empty braces are the default record, and the
    // type is spelled out because braces give the template nothing to deduce from.
    return call.AnswerRecord<GameData::NotificationData>({}, buffer, sizeof(GameData::NotificationData));
}

std::int32_t entry::NetworkSetNotificationSetting(NotificationChannel channel, std::int32_t bEnabled) {
    const Call call(EntryPoint::NetworkSetNotificationSetting, channel, bEnabled);
    return call.Answer<std::int32_t>(0);
}

std::int32_t entry::NetworkGetActiveGames(void* buffer, std::int32_t maxGames) {
    const Call call(EntryPoint::NetworkGetActiveGames, buffer, maxGames);
    // The last argument counts records, not bytes: maxGames is passed as it is, whereas the chat
    // list below first divides its byte count.
    return call.AnswerList<ShortSaveStruct>({}, buffer, maxGames);
}

// Active, completed, matchmaking and available games all use ShortSaveStruct, so a change to that
// record reaches four queries.
std::int32_t entry::NetworkGetCompletedGames(void* buffer, std::int32_t maxGames) {
    const Call call(EntryPoint::NetworkGetCompletedGames, buffer, maxGames);
    return call.AnswerList<ShortSaveStruct>({}, buffer, maxGames);
}

std::int32_t entry::NetworkGetMatchmakingGames(void* buffer, std::int32_t maxGames) {
    const Call call(EntryPoint::NetworkGetMatchmakingGames, buffer, maxGames);
    return call.AnswerList<ShortSaveStruct>({}, buffer, maxGames);
}

void entry::NetworkRefreshAvailableGames() {
    // There is no result to hand back, so constructing the Call is all that happens. The other
    // void functions that only construct one work the same way.
    const Call call(EntryPoint::NetworkRefreshAvailableGames);
}

std::int32_t entry::NetworkGetAvailableGames(void* buffer, std::int32_t maxGames, std::int32_t timerFilter,
                                             std::int32_t scenarioFilter) {
    const Call call(EntryPoint::NetworkGetAvailableGames, buffer, maxGames, timerFilter, scenarioFilter);
    // The filters reach the Call as arguments but are not passed to AnswerList, so no filtering
    // happens in this function.
    return call.AnswerList<ShortSaveStruct>({}, buffer, maxGames);
}

std::int32_t entry::NetworkGetGamePlayerTimers(std::uint32_t gameID, void* buffer) {
    const Call call(EntryPoint::NetworkGetGamePlayerTimers, gameID, buffer);
    // The caller gives no count, so the room is fixed at k_maxGamePlayers and the buffer must be
    // able to hold that many timers, even for a game with fewer players.
    return call.AnswerList<GamePlayerTimer>({}, buffer, k_maxGamePlayers);
}

std::int32_t entry::NetworkCreateGame(std::uint32_t maxPlayerCount, const std::uint32_t* invitationIDs,
                                      std::uint32_t startPlayerTime, const GameParameters* parameters,
                                      std::int32_t parametersSize) {
    // No count comes with invitationIDs, so the view takes k_maxGamePlayers elements whatever
    // maxPlayerCount says. The parameters stay a pointer with their size beside it and are not
    // read here.
    const Call call(EntryPoint::NetworkCreateGame, maxPlayerCount, ViewArray(invitationIDs, k_maxGamePlayers),
                    startPlayerTime, parameters, parametersSize);
    return call.Answer<std::int32_t>(0);
}

std::int32_t entry::NetworkRequestMatchmaking(std::uint32_t startPlayerTime, std::uint32_t maxRatingRange,
                                              std::uint32_t maxWaitTime, const GameParameters* parameters,
                                              std::uint32_t parametersSize) {
    const Call call(EntryPoint::NetworkRequestMatchmaking, startPlayerTime, maxRatingRange, maxWaitTime, parameters,
                    parametersSize);
    return call.Answer<std::int32_t>(0);
}

std::int32_t entry::NetworkDeleteMatchmakingGame(std::uint32_t requestID) {
    const Call call(EntryPoint::NetworkDeleteMatchmakingGame, requestID);
    return call.Answer<std::int32_t>(0);
}

void entry::NetworkJoinGame(std::int32_t gameID) {
    // The id is signed here and in NetworkResumeGame but unsigned in the other game calls, so an
    // id of 4294967295 there appears as -1 here.
    const Call call(EntryPoint::NetworkJoinGame, gameID);
}

std::int32_t entry::NetworkLaunchGame(std::uint32_t gameID) {
    const Call call(EntryPoint::NetworkLaunchGame, gameID);
    return call.Answer<std::int32_t>(0);
}

std::int32_t entry::NetworkAcceptGameInvite(std::uint32_t gameID) {
    const Call call(EntryPoint::NetworkAcceptGameInvite, gameID);
    return call.Answer<std::int32_t>(0);
}

std::int32_t entry::NetworkDeleteGame(std::uint32_t gameID) {
    const Call call(EntryPoint::NetworkDeleteGame, gameID);
    return call.Answer<std::int32_t>(0);
}

std::int32_t entry::NetworkWithdrawFromGame(std::uint32_t gameID) {
    const Call call(EntryPoint::NetworkWithdrawFromGame, gameID);
    return call.Answer<std::int32_t>(0);
}

void entry::NetworkSetMonitorGame(std::uint32_t gameID) {
    const Call call(EntryPoint::NetworkSetMonitorGame, gameID);
}

void entry::NetworkClearMonitorGame() {
    const Call call(EntryPoint::NetworkClearMonitorGame);
}

void entry::NetworkResumeGame(std::int32_t gameID) {
    const Call call(EntryPoint::NetworkResumeGame, gameID);
}

void entry::NetworkGameFinished() {
    const Call call(EntryPoint::NetworkGameFinished);
}

std::int32_t entry::NetworkGetGameResultData(std::uint32_t gameID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::NetworkGetGameResultData, gameID, buffer, bufferBytes);
    // Here the caller does state its room, in bytes, so that number is passed on instead of the
    // size of the record.
    return call.AnswerRecord<NetworkGameResultData>({}, buffer, bufferBytes);
}

std::int32_t entry::NetworkForfeitGame(std::uint32_t gameID, std::int32_t bLastPlayer) {
    const Call call(EntryPoint::NetworkForfeitGame, gameID, bLastPlayer);
    return call.Answer<std::int32_t>(0);
}

void entry::NetworkRematchGame(std::uint32_t gameID) {
    const Call call(EntryPoint::NetworkRematchGame, gameID);
}

std::int32_t entry::NetworkGetGameWaitingCount(std::uint32_t ignoreID) {
    const Call call(EntryPoint::NetworkGetGameWaitingCount, ignoreID);
    // The count is not worked out from the game lists, and ignoreID plays no part in the default.
    // A test that wants lists and count to agree has to set both.
    return call.Answer<std::int32_t>(0);
}

std::uint32_t entry::NetworkGetNextActiveGameID(std::uint32_t allowedScenarioFlags,
                                                std::uint32_t allowedAdditionalCardFlags) {
    const Call call(EntryPoint::NetworkGetNextActiveGameID, allowedScenarioFlags, allowedAdditionalCardFlags);
    return call.Answer<std::uint32_t>(0);
}

std::int32_t entry::NetworkGetFriendsList(void* buffer, std::int32_t maxFriends) {
    const Call call(EntryPoint::NetworkGetFriendsList, buffer, maxFriends);
    return call.AnswerList<FriendInfo>({}, buffer, maxFriends);
}

// By default adding a friend fails, while removing one below answers 0. The enum value is cast
// first so that Answer deduces the integer type this function returns.
std::int32_t entry::NetworkAddFriendFromUsername(const char* username) {
    const Call call(EntryPoint::NetworkAddFriendFromUsername, username);
    // An answer of 0 would leave the client waiting for an event.
    return call.Answer(static_cast<std::int32_t>(EUpdateFriendReply::E_UPDATE_FRIEND_FAILED));
}

std::int32_t entry::NetworkRemoveFriendWithUserId(std::uint32_t userID) {
    const Call call(EntryPoint::NetworkRemoveFriendWithUserId, userID);
    return call.Answer<std::int32_t>(0);
}

PlayerOnlineStatus entry::NetworkGetUserOnlineStatus(std::uint32_t userID) {
    const Call call(EntryPoint::NetworkGetUserOnlineStatus, userID);
    // The type is deduced from the default, so this must stay a PlayerOnlineStatus value and not a
    // plain number.
    return call.Answer(PlayerOnlineStatus::STATUS_UNKNOWN);
}

void entry::NetworkRequestUsersOnlineStatus(const std::uint32_t* userIDs, std::int32_t numUsers) {
    // ViewArray joins the pointer to its count, so the ids themselves can be read and not just the
    // address of the array.
    const Call call(EntryPoint::NetworkRequestUsersOnlineStatus, ViewArray(userIDs, numUsers));
}

void entry::NetworkRequestPlayerProfile(std::uint32_t userID) {
    const Call call(EntryPoint::NetworkRequestPlayerProfile, userID);
}

void entry::NetworkRemotePlayerProfile(std::int32_t userID, void* buffer) {
    const Call call(EntryPoint::NetworkRemotePlayerProfile, userID, buffer);
    // The function returns nothing, so the result of AnswerRecord is dropped and the caller learns
    // of the profile only through the buffer, which must hold a whole NetworkPlayerProfileInfo.
    call.AnswerRecord<NetworkPlayerProfileInfo>({}, buffer, sizeof(NetworkPlayerProfileInfo));
}

void entry::NetworkLocalPlayerProfile(void* buffer) {
    const Call call(EntryPoint::NetworkLocalPlayerProfile, buffer);
    call.AnswerRecord<NetworkPlayerProfileInfo>({}, buffer, sizeof(NetworkPlayerProfileInfo));
}

void entry::NetworkSendLocalAvatarIndex(std::uint32_t avatarIndex0, std::uint32_t avatarIndex1) {
    const Call call(EntryPoint::NetworkSendLocalAvatarIndex, avatarIndex0, avatarIndex1);
}

void entry::NetworkSendPlayerParameters(const GamePlayerParameters* parameters, std::uint32_t parametersSize) {
    // The null check comes first because forming the address of a member through a null pointer is
    // undefined. The one field is then viewed as an array of length 1.
    const Call call(EntryPoint::NetworkSendPlayerParameters, ViewArray(parameters ? &parameters->temp : nullptr, 1),
                    parametersSize);
}

std::uint32_t entry::NetworkGetChatChannelMessageCount(std::uint32_t channelID) {
    const Call call(EntryPoint::NetworkGetChatChannelMessageCount, channelID);
    return call.Answer<std::uint32_t>(0);
}

std::uint32_t entry::NetworkGetChatChannelMessageList(std::uint32_t channelID, std::uint32_t firstMessageIndex,
                                                      std::uint32_t maxMessageCount, void* buffer,
                                                      std::int32_t bufferBytes) {
    const Call call(EntryPoint::NetworkGetChatChannelMessageList, channelID, firstMessageIndex, maxMessageCount, buffer,
                    bufferBytes);
    using Entry = GameData::ChatChannelMessageEntry;
    // The room is the smaller of the message limit and the number of whole entries that fit. If an
    // entry took 100 bytes, a 250-byte buffer and a limit of 5 would give 2. The size is made
    // signed so that a negative bufferBytes is not turned into a huge unsigned number by the
    // division, and 64 bits hold both the unsigned limit and the signed quotient.
    const auto room = std::min<std::int64_t>(maxMessageCount, bufferBytes / std::int32_t{sizeof(Entry)});
    return static_cast<std::uint32_t>(call.AnswerList<Entry>({}, buffer, room));
}

void entry::NetworkSubmitChatMessage(std::uint32_t channelID, std::uint32_t byteCount, const char* message) {
    // The length is explicit, so the message needs no terminator and may contain zero bytes. A
    // null message becomes an empty view, since a view of null with a length above 0 would be
    // undefined.
    const Call call(EntryPoint::NetworkSubmitChatMessage, channelID,
                    std::string_view(message, message ? byteCount : 0));
}

void entry::NetworkSubmitChatPosition(std::uint32_t channelID, std::uint32_t position) {
    // The position is not stored here, so NetworkGetChatPosition does not follow it and still has
    // 0 as its default.
    const Call call(EntryPoint::NetworkSubmitChatPosition, channelID, position);
}

std::uint32_t entry::NetworkGetChatPosition(std::uint32_t channelID) {
    const Call call(EntryPoint::NetworkGetChatPosition, channelID);
    return call.Answer<std::uint32_t>(0);
}

std::uint32_t entry::NetworkGetLastChatMessageIndex(std::uint32_t channelID) {
    const Call call(EntryPoint::NetworkGetLastChatMessageIndex, channelID);
    return call.Answer<std::uint32_t>(0);
}

} // namespace kestrovan

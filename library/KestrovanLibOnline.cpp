/*
 * Forwards online calls for accounts, games, friends, profiles, notifications and chat to the
 * library through m_caller. No result is stored in this class, so a caller that needs a value
 * twice must keep it or ask again. Simple answers come back as numbers or enumerations, while
 * larger ones are written into a buffer and handed on as a record, an optional or a vector. List
 * methods offer a fixed number of entries, so a result is a bounded snapshot and not a live view.
 * NetworkUpdate differs: it writes into storage that the caller owns.
 */
#include "library/KestrovanLib.h"

#include "library/LibraryCaller.h"

#include <algorithm>

namespace kestrovan {
namespace {

// This is the room offered for a game result, not the size of NetworkGameResultData. It must stay
// at least as large as that record.
constexpr std::int32_t k_resultBufferBytes = 256;
// One constant both sizes the chat buffer and is reported to the library, so the two cannot drift
// apart when it is changed.
constexpr std::int32_t k_chatBufferBytes = 8192;

// The library is not told this size, nor those for the timers and the profiles. It relies on them all the same.
constexpr std::size_t k_notificationBufferBytes = 256;

} // namespace

void KestrovanLib::NetworkCreate() {
    m_caller->Call<EntryPoint::NetworkCreate>();
}

void KestrovanLib::NetworkDestroy() {
    m_caller->Call<EntryPoint::NetworkDestroy>();
}

// The credentials and the platform account travel together here. NetworkSetLoginPassword passes
// the credentials alone, and NetworkConnect passes the platform account alone.
void KestrovanLib::NetworkLogin(const TextArgument& email, const TextArgument& password,
                                const TextArgument& platformAccount) {
    m_caller->Call<EntryPoint::NetworkLogin>(email.Get(), password.Get(), platformAccount.Get());
}

void KestrovanLib::NetworkCreateAccount(const TextArgument& email, const TextArgument& password,
                                        const TextArgument& username, const TextArgument& language,
                                        const TextArgument& platformAccount) {
    m_caller->Call<EntryPoint::NetworkCreateAccount>(email.Get(), password.Get(), username.Get(), language.Get(),
                                                     platformAccount.Get());
}

void KestrovanLib::NetworkSetLoginPassword(const TextArgument& email, const TextArgument& password) {
    m_caller->Call<EntryPoint::NetworkSetLoginPassword>(email.Get(), password.Get());
}

void KestrovanLib::NetworkSetCreateAccount(const TextArgument& email, const TextArgument& password,
                                           const TextArgument& username, const TextArgument& language) {
    m_caller->Call<EntryPoint::NetworkSetCreateAccount>(email.Get(), password.Get(), username.Get(), language.Get());
}

void KestrovanLib::NetworkConnect(const TextArgument& platformAccount) {
    m_caller->Call<EntryPoint::NetworkConnect>(platformAccount.Get());
}

void KestrovanLib::NetworkDisconnect() {
    m_caller->Call<EntryPoint::NetworkDisconnect>();
}

// The returned span is a view of the front of room, not a copy. It stays usable only as long as
// the caller's storage does, and passing the same room again may overwrite the earlier events.
std::span<NetworkEvent> KestrovanLib::NetworkUpdate(std::span<NetworkEvent> room) {
    const std::int32_t count = m_caller->Call<EntryPoint::NetworkUpdate>(room.data(), CountOf(room));
    // The count comes from the library, and taking more elements than a span holds is undefined,
    // so it is clamped to the room first. With room for 32 events and a count of 5, the caller
    // sees elements 0 to 4.
    return room.first(LibraryCaller::ClampCount(count, room.size()));
}

// The library answers with an integer, and any nonzero value counts as true.
bool KestrovanLib::NetworkIsCreatingAccount() {
    return m_caller->Call<EntryPoint::NetworkIsCreatingAccount>() != 0;
}

std::uint32_t KestrovanLib::NetworkGetLocalID() {
    return m_caller->Call<EntryPoint::NetworkGetLocalID>();
}

// The length goes along with the pointer because a string_view need not end in a null character.
void KestrovanLib::NetworkSetNotifyDeviceId(std::string_view deviceToken) {
    m_caller->Call<EntryPoint::NetworkSetNotifyDeviceId>(deviceToken.data(), CountOf(deviceToken));
}

// The entry point receives the buffer and the channel but no size, so k_notificationBufferBytes
// must cover whatever the library writes for one setting.
GameData::NotificationData KestrovanLib::NetworkGetNotificationSetting(NotificationChannel channel) {
    return LibraryCaller::FillRecord<GameData::NotificationData, k_notificationBufferBytes>(
        [&](void* buffer) { m_caller->Call<EntryPoint::NetworkGetNotificationSetting>(buffer, channel); });
}

void KestrovanLib::NetworkSetNotificationSetting(NotificationChannel channel, bool bEnabled) {
    m_caller->Call<EntryPoint::NetworkSetNotificationSetting>(channel, bEnabled);
}

std::vector<ShortSaveStruct> KestrovanLib::NetworkGetActiveGames() {
    return m_caller->FetchList<EntryPoint::NetworkGetActiveGames, ShortSaveStruct>(k_maxActiveGames);
}

// Completed games share k_maxActiveGames with the active ones, so changing that limit affects both
// lists.
std::vector<ShortSaveStruct> KestrovanLib::NetworkGetCompletedGames() {
    return m_caller->FetchList<EntryPoint::NetworkGetCompletedGames, ShortSaveStruct>(k_maxActiveGames);
}

std::vector<ShortSaveStruct> KestrovanLib::NetworkGetMatchmakingGames() {
    return m_caller->FetchList<EntryPoint::NetworkGetMatchmakingGames, ShortSaveStruct>(k_maxMatchmakingGames);
}

void KestrovanLib::NetworkRefreshAvailableGames() {
    m_caller->Call<EntryPoint::NetworkRefreshAvailableGames>();
}

std::vector<ShortSaveStruct> KestrovanLib::NetworkGetAvailableGames(std::int32_t timerFilter,
                                                                    std::int32_t scenarioFilter) {
    // The capacity appears twice and must be the same both times: FillList is given it for the
    // buffer, and the library is told it as the number of entries it may write. The two filters
    // follow it unchanged.
    return LibraryCaller::FillList<ShortSaveStruct>(k_maxAvailableGames, [&](void* buffer) {
        return m_caller->Call<EntryPoint::NetworkGetAvailableGames>(buffer, k_maxAvailableGames, timerFilter,
                                                                    scenarioFilter);
    });
}

std::vector<GamePlayerTimer> KestrovanLib::NetworkGetGamePlayerTimers(std::uint32_t gameID) {
    // The game ID comes before the buffer and no capacity is passed, so k_maxGamePlayers has to
    // cover every timer the library writes for one game.
    return LibraryCaller::FillList<GamePlayerTimer>(k_maxGamePlayers, [&](void* buffer) {
        return m_caller->Call<EntryPoint::NetworkGetGamePlayerTimers>(gameID, buffer);
    });
}

// The invitation array is taken by value, and its fixed length of k_maxGamePlayers is not passed
// on. The pointer given to the library refers to this local copy, which ends when the method
// returns.
void KestrovanLib::NetworkCreateGame(std::uint32_t maxPlayerCount,
                                     std::array<std::uint32_t, k_maxGamePlayers> invitationIDs,
                                     std::uint32_t startPlayerTime, const GameParameters& parameters) {
    // The braces around sizeof reject a narrowing conversion at compile time, so a record too
    // large for the integer type would not build.
    m_caller->Call<EntryPoint::NetworkCreateGame>(maxPlayerCount, invitationIDs.data(), startPlayerTime, &parameters,
                                                  std::int32_t{sizeof(parameters)});
}

void KestrovanLib::NetworkRequestMatchmaking(std::uint32_t startPlayerTime, std::uint32_t maxRatingRange,
                                             std::uint32_t maxWaitTime, const GameParameters& parameters) {
    // The size is unsigned here but signed in NetworkCreateGame. Keep each type as it is when
    // copying one call from the other.
    m_caller->Call<EntryPoint::NetworkRequestMatchmaking>(startPlayerTime, maxRatingRange, maxWaitTime, &parameters,
                                                          std::uint32_t{sizeof(parameters)});
}

void KestrovanLib::NetworkDeleteMatchmakingGame(std::uint32_t requestID) {
    m_caller->Call<EntryPoint::NetworkDeleteMatchmakingGame>(requestID);
}

void KestrovanLib::NetworkJoinGame(std::uint32_t gameID) {
    // The cast keeps the 32 bits and changes only how they are read: ID 7 stays 7, while
    // 4294967295 is passed as -1. NetworkResumeGame does the same.
    m_caller->Call<EntryPoint::NetworkJoinGame>(static_cast<std::int32_t>(gameID));
}

void KestrovanLib::NetworkLaunchGame(std::uint32_t gameID) {
    m_caller->Call<EntryPoint::NetworkLaunchGame>(gameID);
}

void KestrovanLib::NetworkAcceptGameInvite(std::uint32_t gameID) {
    m_caller->Call<EntryPoint::NetworkAcceptGameInvite>(gameID);
}

void KestrovanLib::NetworkDeleteGame(std::uint32_t gameID) {
    m_caller->Call<EntryPoint::NetworkDeleteGame>(gameID);
}

void KestrovanLib::NetworkWithdrawFromGame(std::uint32_t gameID) {
    m_caller->Call<EntryPoint::NetworkWithdrawFromGame>(gameID);
}

void KestrovanLib::NetworkSetMonitorGame(std::uint32_t gameID) {
    m_caller->Call<EntryPoint::NetworkSetMonitorGame>(gameID);
}

void KestrovanLib::NetworkClearMonitorGame() {
    m_caller->Call<EntryPoint::NetworkClearMonitorGame>();
}

void KestrovanLib::NetworkResumeGame(std::uint32_t gameID) {
    m_caller->Call<EntryPoint::NetworkResumeGame>(static_cast<std::int32_t>(gameID));
}

void KestrovanLib::NetworkGameFinished() {
    m_caller->Call<EntryPoint::NetworkGameFinished>();
}

// An empty optional means that no valid result was obtained for this game, so callers must test it
// before reading any field.
std::optional<NetworkGameResultData> KestrovanLib::NetworkGetGameResultData(std::uint32_t gameID) {
    return m_caller->FetchIfValid<EntryPoint::NetworkGetGameResultData, NetworkGameResultData, k_resultBufferBytes>(
        gameID);
}

void KestrovanLib::NetworkForfeitGame(std::uint32_t gameID, bool bLastPlayer) {
    m_caller->Call<EntryPoint::NetworkForfeitGame>(gameID, bLastPlayer);
}

void KestrovanLib::NetworkRematchGame(std::uint32_t gameID) {
    m_caller->Call<EntryPoint::NetworkRematchGame>(gameID);
}

std::int32_t KestrovanLib::NetworkGetGameWaitingCount(std::uint32_t ignoreID) {
    return m_caller->Call<EntryPoint::NetworkGetGameWaitingCount>(ignoreID);
}

std::uint32_t KestrovanLib::NetworkGetNextActiveGameID(std::uint32_t allowedScenarioFlags,
                                                       std::uint32_t allowedAdditionalCardFlags) {
    return m_caller->Call<EntryPoint::NetworkGetNextActiveGameID>(allowedScenarioFlags, allowedAdditionalCardFlags);
}

std::vector<FriendInfo> KestrovanLib::NetworkGetFriendsList() {
    return m_caller->FetchList<EntryPoint::NetworkGetFriendsList, FriendInfo>(k_maxFriendListSize);
}

std::optional<EUpdateFriendReply> KestrovanLib::NetworkAddFriendFromUsername(const TextArgument& username) {
    const std::int32_t reply = m_caller->Call<EntryPoint::NetworkAddFriendFromUsername>(username.Get());
    // Zero is not a reply and becomes an empty optional. Any other number is converted without a
    // check against the named enumerators, so a switch over the result needs a default branch.
    return reply != 0 ? std::optional(EUpdateFriendReply{reply}) : std::nullopt;
}

void KestrovanLib::NetworkRemoveFriendWithUserId(std::uint32_t userID) {
    m_caller->Call<EntryPoint::NetworkRemoveFriendWithUserId>(userID);
}

PlayerOnlineStatus KestrovanLib::NetworkGetUserOnlineStatus(std::uint32_t userID) {
    return m_caller->Call<EntryPoint::NetworkGetUserOnlineStatus>(userID);
}

// Accepts any number of IDs and splits them into requests of at most k_maxUsersPerStatusRequest.
// If that limit were 50, 120 IDs would go out as 50, 50 and 20. An empty span makes no call at
// all.
void KestrovanLib::NetworkRequestUsersOnlineStatus(std::span<const std::uint32_t> userIDs) {
    constexpr auto k_most = static_cast<std::size_t>(k_maxUsersPerStatusRequest);
    for (std::size_t start = 0; start < userIDs.size(); start += k_most) {
        // The subtraction cannot wrap, because the loop condition keeps start below the size. The
        // minimum shortens the last part so that it ends exactly with the input.
        const std::span<const std::uint32_t> part = userIDs.subspan(start, std::min(k_most, userIDs.size() - start));
        m_caller->Call<EntryPoint::NetworkRequestUsersOnlineStatus>(part.data(), CountOf(part));
    }
}

// Returns nothing to the caller. The profile itself is read separately through
// NetworkRemotePlayerProfile.
void KestrovanLib::NetworkRequestPlayerProfile(std::uint32_t userID) {
    m_caller->Call<EntryPoint::NetworkRequestPlayerProfile>(userID);
}

NetworkPlayerProfileInfo KestrovanLib::NetworkRemotePlayerProfile(std::uint32_t userID) {
    // Only the user ID and the buffer are passed, so the library must agree with the default
    // buffer size of FillRecord for this record.
    return LibraryCaller::FillRecord<NetworkPlayerProfileInfo>([&](void* buffer) {
        m_caller->Call<EntryPoint::NetworkRemotePlayerProfile>(static_cast<std::int32_t>(userID), buffer);
    });
}

NetworkPlayerProfileInfo KestrovanLib::NetworkLocalPlayerProfile() {
    return LibraryCaller::FillRecord<NetworkPlayerProfileInfo>(
        [&](void* buffer) { m_caller->Call<EntryPoint::NetworkLocalPlayerProfile>(buffer); });
}

void KestrovanLib::NetworkSendLocalAvatarIndex(std::uint32_t avatarIndex0, std::uint32_t avatarIndex1) {
    m_caller->Call<EntryPoint::NetworkSendLocalAvatarIndex>(avatarIndex0, avatarIndex1);
}

void KestrovanLib::NetworkSendPlayerParameters(const GamePlayerParameters& parameters) {
    m_caller->Call<EntryPoint::NetworkSendPlayerParameters>(&parameters, std::uint32_t{sizeof(parameters)});
}

std::uint32_t KestrovanLib::NetworkGetChatChannelMessageCount(std::uint32_t channelID) {
    return m_caller->Call<EntryPoint::NetworkGetChatChannelMessageCount>(channelID);
}

// Reads one page of messages, starting at firstMessageIndex and asking for at most
// k_maxChatMessagesPerList. A longer history needs further calls with a higher start index.
std::vector<GameData::ChatChannelMessageEntry>
KestrovanLib::NetworkGetChatChannelMessageList(std::uint32_t channelID, std::uint32_t firstMessageIndex) {
    // FillRecord returns the record alone, so the lambda stores the number of messages in this
    // variable. It has to be declared before the call and captured by reference.
    std::uint32_t count = 0;
    const auto list = LibraryCaller::FillRecord<GameData::ChatChannelMessageList, k_chatBufferBytes>([&](void* buffer) {
        count = m_caller->Call<EntryPoint::NetworkGetChatChannelMessageList>(
            channelID, firstMessageIndex, std::uint32_t{k_maxChatMessagesPerList}, buffer, k_chatBufferBytes);
    });
    // The record has a fixed array of entries, of which only the first count were reported as
    // written. Clamping keeps the span inside the array even if the library reports more.
    const auto written = std::span(list.entries).first(LibraryCaller::ClampCount(count, list.entries.size()));
    // The entries are copied into a vector because list, which the span refers to, is destroyed on
    // return.
    return {written.begin(), written.end()};
}

// Here the length comes before the pointer, the reverse of NetworkSetNotifyDeviceId. It counts
// char units, so a character that UTF-8 encodes in two bytes adds 2.
void KestrovanLib::NetworkSubmitChatMessage(std::uint32_t channelID, std::string_view message) {
    m_caller->Call<EntryPoint::NetworkSubmitChatMessage>(channelID, static_cast<std::uint32_t>(message.size()),
                                                         message.data());
}

void KestrovanLib::NetworkSubmitChatPosition(std::uint32_t channelID, std::uint32_t position) {
    m_caller->Call<EntryPoint::NetworkSubmitChatPosition>(channelID, position);
}

std::uint32_t KestrovanLib::NetworkGetChatPosition(std::uint32_t channelID) {
    return m_caller->Call<EntryPoint::NetworkGetChatPosition>(channelID);
}

std::uint32_t KestrovanLib::NetworkGetLastChatMessageIndex(std::uint32_t channelID) {
    return m_caller->Call<EntryPoint::NetworkGetLastChatMessageIndex>(channelID);
}

} // namespace kestrovan

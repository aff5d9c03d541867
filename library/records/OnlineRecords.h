#pragma once

#include "library/records/FixedText.h"
#include "library/records/GameSetup.h"

#include <array>
#include <cstdint>

namespace kestrovan {

// The room that the client offers for each list of the online service, in records.
inline constexpr std::int32_t k_maxNetworkEvents = 32;
inline constexpr std::int32_t k_maxActiveGames = 64; ///< The list of completed games has the same room.
inline constexpr std::int32_t k_maxAvailableGames = 128;
inline constexpr std::int32_t k_maxMatchmakingGames = 32;
inline constexpr std::int32_t k_maxFriendListSize = 2048;
inline constexpr std::int32_t k_maxChatMessagesPerList = 32;

/// The most users whose status one request may ask for.
inline constexpr std::int32_t k_maxUsersPerStatusRequest = 12;

/// The chat channel of the lobby. The channel of a game is its game id.
inline constexpr std::uint32_t k_lobbyChatChannel = 0;

enum class PlayerOnlineStatus : std::int32_t {
    STATUS_UNKNOWN = 0,
    STATUS_OFFLINE = 1,
    STATUS_AWAY = 2,
    STATUS_ONLINE = 3
};

/// A way of telling a user that it is their turn.
enum class NotificationChannel : std::int32_t { Email = 0, IOS = 1, Android = 2 };

/// One player's outcome of a finished online game.
struct NetworkGameResultPlayerData {
    std::uint32_t userID;
    std::uint32_t finishPosition;
    std::uint32_t initialRating;
    std::uint32_t updatedRating;
};

/// The outcome of a finished online game.
struct NetworkGameResultData {
    std::array<NetworkGameResultPlayerData, k_maxGamePlayers> result_player_data;
};

/// One row of the friends list.
struct FriendInfo {
    std::uint32_t userID;
    std::uint16_t userAvatar0; ///< The avatar for the Jihadist side.
    std::uint16_t userAvatar1; ///< The avatar for the US side.
    std::uint16_t userRating;  ///< 0 when the user has no profile for this game.
    DisplayName displayName;
    std::uint16_t padding;
};

/// A user's statistics for one type of game. The `ussr` counts are those of the Jihadist side.
struct NetworkPlayerGameTypeInfo {
    std::uint16_t userRating;
    std::uint16_t padding;
    std::uint32_t completedGames;
    std::uint32_t forfeits;
    std::uint32_t wins_us;
    std::uint32_t wins_ussr;
    std::uint32_t losses_us;
    std::uint32_t losses_ussr;
};

/// A user's online profile.
struct NetworkPlayerProfileInfo {
    std::uint32_t userID;
    std::uint32_t inProgressGames;
    std::uint32_t wins_vs;   ///< The user's wins against the local user.
    std::uint32_t losses_vs; ///< The user's losses against the local user.
    NetworkPlayerGameTypeInfo userGameTypeStats_std;
    NetworkPlayerGameTypeInfo userGameTypeStats_alt;
    std::uint16_t userAvatar0; ///< The avatar for the Jihadist side; 0 when none is chosen.
    std::uint16_t userAvatar1; ///< The avatar for the US side; 0 when none is chosen.
    DisplayName displayName;
};

/// A player's own parameters for an online game.
struct GamePlayerParameters {
    std::int32_t temp;
};

namespace GameData {

/// One chat message.
struct ChatChannelMessageEntry {
    std::uint32_t chatMessageIndex; ///< A channel numbers its messages from 1.
    std::uint32_t chatUserID;
    DisplayName chatUserDisplayName;
    FixedText<32> chatTimestamp;
    FixedText<140> chatMessage;
};

/// A batch of chat messages.
struct ChatChannelMessageList {
    std::array<ChatChannelMessageEntry, k_maxChatMessagesPerList> entries;
};

/// The state of one notification channel.
struct NotificationData {
    std::int32_t available;
    std::int32_t enabled;
};

} // namespace GameData

} // namespace kestrovan

#pragma once

#include <cstdint>

namespace kestrovan {

/// An outcome or a notice from the online service.
struct NetworkEvent {
    enum class EventType : std::int32_t {
        Event_LoginInitiated = 1,
        Event_LoginComplete = 2,      ///< Carries the local user's id.
        Event_LoginError = 3,         ///< Carries an `EServerError`.
        Event_CreateAccountReply = 5, ///< Carries an `EServerError`.
        Event_AvailableGamesRefreshed = 6,
        Event_UpdatedGameList = 7,
        Event_ConnectionLost = 8,
        Event_CreateGameReply = 9,     ///< Carries an `ECreateGameError`.
        Event_JoinGameReply = 10,      ///< Carries an `EJoinGameError`.
        Event_MatchmakingReply = 11,   ///< Carries an `ECreateMatchmakingError`.
        Event_FriendRequestReply = 12, ///< Carries an `EUpdateFriendReply`.
        Event_UpdatedMatchmakingList = 13,
        Event_UpdatedPlayerProfile = 14, ///< Carries the id of the user whose profile arrived.
        Event_UpdatedOnlineStatus = 15,  ///< Carries the id of the user whose status changed.
        Event_UpdatedFriendsList = 16,
        Event_DeletedActiveGame = 17,
    };

    EventType type;
    std::int32_t data;

    bool operator==(const NetworkEvent&) const = default;
};

enum class EServerError : std::int32_t {
    E_NO_ERROR = 0,
    E_NETWORK_VERSION_MISMATCH = 1,
    E_NETWORK_DUPLICATE_EMAIL = 2,
    E_NETWORK_DUPLICATE_USERNAME = 3,
    E_NETWORK_ACCOUNT_CREATION_FAILED = 4,
    E_NETWORK_ACCOUNT_ERROR = 5,
    E_NETWORK_ACCOUNT_NOT_ACTIVATED = 6,
    E_NETWORK_INCORRECT_PASSWORD = 7,
    E_NETWORK_ACCOUNT_CREATION_SUCCESS = 8,
    E_NETWORK_ACCOUNT_CREATION_PENDING = 9,
};

enum class ECreateGameError : std::int32_t {
    NETMSG_CREATE_GAME_PENDING = -1,
    NETMSG_CREATE_GAME_SUCCESS = 0,
    NETMSG_CREATE_GAME_FAILED = 1,
    NETMSG_CREATE_TOO_MANY_OPEN = 2,
};

enum class EJoinGameError : std::int32_t {
    NETMSG_JOIN_GAME_PENDING = -1,
    NETMSG_JOIN_GAME_SUCCESS = 0,
    NETMSG_JOIN_GAME_MISSING = 1,
    NETMSG_JOIN_GAME_FULL = 2,
    NETMSG_JOIN_GAME_DISCONNECTED = 3,
};

enum class ECreateMatchmakingError : std::int32_t {
    NETMSG_MATCHMAKING_PENDING = -1,
    NETMSG_MATCHMAKING_SUCCESS = 0,
    NETMSG_MATCHMAKING_FAILED = 1,
    NETMSG_MATCHMAKING_TOO_MANY_OPEN = 2,
};

enum class EUpdateFriendReply : std::int32_t {
    E_UPDATE_FRIEND_ADDED = 1,
    E_UPDATE_FRIEND_REMOVED = 2,
    E_UPDATE_FRIEND_NOT_FOUND = 3,
    E_UPDATE_FRIEND_DUPLICATE = 4,
    E_UPDATE_FRIEND_FAILED = 5,
};

} // namespace kestrovan

#pragma once

#include <cstdint>

namespace kestrovan {

/// The status bar's widget of one side in an online game: the opponent's online status or the local player's move
/// timer. The front end provides it; offline games have none.
class UserOnlineIndicator {
public:
    /// 0 shows nothing.
    virtual void SetOnlinePlayerIndex(std::int32_t playerID) = 0;

protected:
    ~UserOnlineIndicator() = default;
};

} // namespace kestrovan

#pragma once

#include <cstdint>
#include <string_view>

namespace kestrovan {

enum class EAchievements : std::int32_t {
    NONE = -1,
    WinViaCellRemoval = 0,
    WinViaWmdInUs = 1,
    WinAgainstBotOnHighestDifficulty = 2,
    WinOnFirstTurn = 3,
    Win10OnlineMatches = 4,
    Complete100OnlineMatches = 5,
    Roll10000Dice = 6,
};

/// The enumerator's name; empty for a value that has none.
std::string_view GetName(EAchievements achievement);

} // namespace kestrovan

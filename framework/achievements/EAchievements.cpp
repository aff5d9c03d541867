/*
 * Gives each achievement its name as text, which the wrapper puts into the settings keys, so a
 * changed string leaves earlier progress behind under the old key.
 */
#include "framework/achievements/EAchievements.h"

namespace kestrovan {

std::string_view GetName(EAchievements achievement) {
    switch (achievement) {
    case EAchievements::NONE: return "NONE";
    case EAchievements::WinViaCellRemoval: return "WinViaCellRemoval";
    case EAchievements::WinViaWmdInUs: return "WinViaWmdInUs";
    case EAchievements::WinAgainstBotOnHighestDifficulty: return "WinAgainstBotOnHighestDifficulty";
    case EAchievements::WinOnFirstTurn: return "WinOnFirstTurn";
    case EAchievements::Win10OnlineMatches: return "Win10OnlineMatches";
    case EAchievements::Complete100OnlineMatches: return "Complete100OnlineMatches";
    case EAchievements::Roll10000Dice: return "Roll10000Dice";
    }
    // With no default case above, compilers can warn about an enumerator that was forgotten.
    return "";
}

} // namespace kestrovan

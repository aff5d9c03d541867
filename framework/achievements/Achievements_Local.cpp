/*
 * Counts progress directly in the list shared by the wrapper, which stores it afterwards.
 * Initialize must come first, or an increment is logged as an error and lost. Once Count marks a
 * record as achieved, later increments pass it by.
 */
#include "framework/achievements/Achievements_Local.h"

#include "engine/core/Engine.h"
#include "framework/achievements/AchievementManagerWrapper.h"

#include <cstdint>

namespace kestrovan {

void Achievements_Local::IncrementAchievement(EAchievements id, std::int64_t plusValue) {
    if (!IsEnabled())
        return;
    if (!m_achievements) {
        GetEngine().GetLog().Error("m_achievements is null!");
        return;
    }
    for (AchievementData& achievement : *m_achievements) {
        if (achievement.id == id && !achievement.bHasAchieved && !achievement.dontShowAchievement)
            Count(achievement, plusValue);
    }
}

double Achievements_Local::GetProgressPercentage(std::int64_t count, std::int32_t achievedAtValue) {
    if (achievedAtValue <= 0)
        return 100;
    // The cast keeps the fraction: 3 of 10 gives 30, where whole numbers would give 0.
    return static_cast<double>(count) / achievedAtValue * 100;
}

void Achievements_Local::Count(AchievementData& achievement, std::int64_t plusValue) const {
    std::int64_t oldCount = 0;
    std::int64_t newCount = 0;
    if (achievement.isBitField) {
        oldCount = AchievementManagerWrapper::CountBits(achievement.currentValue);
        // Setting a bit again earns nothing: 0101 with 0100 added still counts 2.
        achievement.currentValue |= plusValue;
        newCount = AchievementManagerWrapper::CountBits(achievement.currentValue);
    } else {
        oldCount = achievement.currentValue;
        // The amount comes from the rules library, so an absurd one must not overflow.
        if (__builtin_add_overflow(achievement.currentValue, plusValue, &achievement.currentValue))
            achievement.currentValue = plusValue > 0 ? INT64_MAX : INT64_MIN;
        newCount = achievement.currentValue;
    }
    // This runs before the cut below, so 9 wins plus 3 are logged as 120.0% of 10.
    if (newCount > oldCount)
        GetEngine().GetLog().Info("Achievement {} reached {:.1f}%", GetName(achievement.id),
                                  GetProgressPercentage(newCount, achievement.achievedAtValue));
    if (newCount >= achievement.achievedAtValue) {
        achievement.bHasAchieved = true;
        // A plain count is cut to its threshold, so 12 is stored as 10. A bit field keeps its
        // bits, because its threshold is a number of bits and not a value.
        if (!achievement.isBitField)
            achievement.currentValue = achievement.achievedAtValue;
    }
}

} // namespace kestrovan

#pragma once

#include "engine/ui/draw/Sprite.h"
#include "framework/achievements/EAchievements.h"

#include <cstdint>
#include <string>

namespace kestrovan {

/// One achievement: what earns it, how the achievements screen shows it, and how far the player has come.
struct AchievementData {
    EAchievements id = EAchievements::NONE;
    /// The count, or the number of bits set, at which it is earned.
    std::int32_t achievedAtValue = 1;
    /// The progress is a set of bits, and counts by the bits set.
    bool isBitField = false;
    std::string steamStatName;
    /// Names the stored progress: "Achievement_" and this.
    std::string idNameSteam;
    std::string idNameIOS;
    /// Names the achievement at a mobile game service.
    std::string idNameAndroid;
    engine::Sprite lockedSprite;
    engine::Sprite unlockedSprite;
    // Localization keys.
    std::string displayName;
    std::string displayDescription;
    std::int32_t pointValue = 0;
    /// The screen shows a hidden title until it is earned.
    bool isHiddenAchievement = false;
    /// The screen leaves it out, and no progress is counted for it.
    bool dontShowAchievement = false;
    std::int64_t currentValue = 0;
    bool bHasAchieved = false;
};

} // namespace kestrovan

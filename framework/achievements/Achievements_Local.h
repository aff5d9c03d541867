#pragma once

#include "framework/achievements/AchievementInterface.h"

namespace kestrovan {

/// The back end of a machine without a game service. The player counts as signed in at once, so the progress is
/// counted, and the wrapper stores it; each report of progress goes to the log.
class Achievements_Local final : public AchievementInterface {
public:
    void Initialize(std::vector<AchievementData>& achievements) override { m_achievements = &achievements; }
    void IncrementAchievement(EAchievements id, std::int64_t plusValue) override;

    /// The share of the threshold reached, in percent. A threshold of 0 or less counts as reached.
    static double GetProgressPercentage(std::int64_t count, std::int32_t achievedAtValue);

private:
    void Count(AchievementData& achievement, std::int64_t plusValue) const;

    std::vector<AchievementData>* m_achievements = nullptr;
};

} // namespace kestrovan

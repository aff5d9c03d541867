#pragma once

#include "engine/core/Component.h"
#include "framework/achievements/AchievementData.h"

#include <string>
#include <vector>

namespace kestrovan {

/// The base of the back ends that count achievements and report them to a game service. The base does nothing.
class AchievementInterface : public engine::Component {
public:
    /// The list is the wrapper's, which outlives its back ends, and is shared, not copied.
    virtual void Initialize(std::vector<AchievementData>&) {}
    virtual void IncrementAchievement(EAchievements, std::int64_t) {}
    virtual std::string GetUsername() { return {}; }
};

} // namespace kestrovan

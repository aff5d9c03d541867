#pragma once

#include "engine/core/Component.h"
#include "framework/achievements/AchievementInterface.h"

#include <vector>

namespace engine {
class Scene;
}

namespace kestrovan {

class VersionManager;

/// The achievements service. It owns the list, takes the game's increments, hands them to the one active back end and
/// stores the progress as "Achievement_" + the record's idNameSteam. One lives for the whole run.
class AchievementManagerWrapper final : public engine::Component {
public:
    struct QueuedAchievementProgress {
        EAchievements achievement = EAchievements::NONE;
        std::int64_t progress = 0;
    };

    /// The seven achievements of the game.
    static std::vector<AchievementData> GetDefaultAchievements();
    /// Adds the service to the start-up scene, with the local back end.
    static void Build(engine::Scene& scene);
    /// The registered one, else one found in the scenes, else one made on a new object "ScreenManager". Every caller
    /// asks for the single instance by this name.
    static AchievementManagerWrapper& instance(engine::Engine& engine);

    static std::int32_t CountBits(std::int64_t value);

    /// Counts at once while achievements are enabled; otherwise does nothing.
    void IncrementAchievement(EAchievements id, std::int64_t addedValue);
    /// Hands every queued increment to the back end and stores the progress; nothing when the queue is empty.
    void CommitQueue();
    /// Forgets the queued increments.
    void ClearQueue() { m_queue.clear(); }
    void SaveData();

    /// Off in hot-seat and tutorial games. (The component's own switch is another.)
    void SetAchievementsEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
    bool IsAchievementsEnabled() const { return m_bEnabled; }
    AchievementInterface* GetActiveManager() const { return m_ActiveManager.Get(); }

    // Scene data.

    /// The progress in it is read from the settings at creation.
    std::vector<AchievementData> m_achievements = GetDefaultAchievements();
    /// The first that is active in the scene becomes the active back end.
    std::vector<engine::Handle<AchievementInterface>> m_PlatformManagers;

private:
    void OnCreate() override;
    void OnTeardown() override;

    void LoadData();

    engine::Handle<VersionManager> m_VersionManager;
    engine::Handle<AchievementInterface> m_ActiveManager;
    bool m_bEnabled = true;
    std::vector<QueuedAchievementProgress> m_queue;
    bool m_bLoaded = false;
};

} // namespace kestrovan

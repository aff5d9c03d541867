/*
 * Loads the achievements' progress from the settings, passes increments to one back end and writes
 * the progress back. OnCreate registers the wrapper, loads the list and then lends that same list
 * to the first active back end, which counts directly in it. An increment is queued and committed
 * at once, and CommitQueue saves after the back end has changed the list. Loading has to come
 * before any saving, because SaveData writes all records.
 */
#include "framework/achievements/AchievementManagerWrapper.h"

#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "framework/achievements/AchievementInterface.h"
#include "framework/achievements/Achievements_Local.h"
#include "framework/platform/VersionManager.h"

#include <bit>
#include <charconv>

namespace kestrovan {
namespace {

// The key for Roll10000Dice is "Achievement_Roll10000Dice". Progress stored under another key is
// not found again.
std::string GetSettingKey(const AchievementData& achievement) {
    return "Achievement_" + achievement.idNameSteam;
}

/// Only a whole decimal number counts; anything else is no progress.
std::int64_t ParseProgress(std::string_view text) {
    std::int64_t value = 0;
    // "12x" stops before the end of the text, while an empty text and a number too large for 64
    // bits report an error; all of them give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

AchievementData MakeAchievement(EAchievements id, std::int32_t achievedAtValue, std::string_view displayName,
                                std::string_view displayDescription) {
    // One name fills all four name fields, so a change in GetName also changes the settings key.
    const std::string name(GetName(id));
    return {.id = id,
            .achievedAtValue = achievedAtValue,
            .steamStatName = name,
            .idNameSteam = name,
            .idNameIOS = name,
            .idNameAndroid = name,
            .displayName = std::string(displayName),
            .displayDescription = std::string(displayDescription)};
}

} // namespace

std::vector<AchievementData> AchievementManagerWrapper::GetDefaultAchievements() {
    using enum EAchievements;
    return {
        MakeAchievement(WinViaCellRemoval, 1, "Achievement_WinViaCellRemoval_Name",
                        "Achievement_WinViaCellRemoval_Description"),
        MakeAchievement(WinViaWmdInUs, 1, "Achievement_WinViaWmdInUs_Name", "Achievement_WinViaWmdInUs_Description"),
        MakeAchievement(WinAgainstBotOnHighestDifficulty, 1, "Achievement_WinAgainstBotOnHighestDifficulty_Name",
                        "Achievement_WinAgainstBotOnHighestDifficulty_Description"),
        MakeAchievement(WinOnFirstTurn, 1, "Achievement_WinOnFirstTurn_Name", "Achievement_WinOnFirstTurn_Description"),
        MakeAchievement(Win10OnlineMatches, 10, "Achievement_Win10OnlineMatches_Name",
                        "Achievement_Win10OnlineMatches_Description"),
        MakeAchievement(Complete100OnlineMatches, 100, "Achievement_Complete100OnlineMatches_Name",
                        "Achievement_Complete100OnlineMatches_Description"),
        MakeAchievement(Roll10000Dice, 10000, "Achievement_Roll10000Dice_Name",
                        "Achievement_Roll10000Dice_Description")};
}

void AchievementManagerWrapper::Build(engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("ScreenManager - Achievements");
    auto& wrapper = object.AddComponent<AchievementManagerWrapper>();
    wrapper.m_PlatformManagers.emplace_back(&object.CreateChild("Local").AddComponent<Achievements_Local>());
}

AchievementManagerWrapper& AchievementManagerWrapper::instance(engine::Engine& engine) {
    return engine.GetInstances().FindOrCreate<AchievementManagerWrapper>("ScreenManager");
}

std::int32_t AchievementManagerWrapper::CountBits(std::int64_t value) {
    // std::popcount takes unsigned types only. A value of 11 has the bits 1011 and counts 3; -1
    // counts 64.
    return std::popcount(static_cast<std::uint64_t>(value));
}

void AchievementManagerWrapper::IncrementAchievement(EAchievements id, std::int64_t addedValue) {
    // Increments made while achievements are off are dropped, not kept for later.
    if (!m_bEnabled)
        return;
    m_queue.push_back({id, addedValue});
    CommitQueue();
}

void AchievementManagerWrapper::CommitQueue() {
    if (m_queue.empty())
        return;
    // A back end must not call the wrapper's IncrementAchievement from here, since that would add
    // to the queue during the loop.
    for (const QueuedAchievementProgress& entry : m_queue) {
        if (m_ActiveManager)
            m_ActiveManager->IncrementAchievement(entry.achievement, entry.progress);
        GetEngine().GetLog().Info("Achievement {} incremented by {}", GetName(entry.achievement), entry.progress);
    }
    // Saved after the loop, so that the settings receive the counts with the whole queue applied.
    SaveData();
    m_queue.clear();
}

void AchievementManagerWrapper::SaveData() {
    auto& settings = GetEngine().GetServices().Get<engine::SettingsStore>();
    for (const AchievementData& achievement : m_achievements)
        settings.SetString(GetSettingKey(achievement), std::to_string(achievement.currentValue));
}

void AchievementManagerWrapper::OnCreate() {
    engine::Instances& instances = GetEngine().GetInstances();
    // When another wrapper is registered, this one returns before LoadData. m_bLoaded then stays
    // false, which keeps OnTeardown from saving.
    if (!instances.Register<AchievementManagerWrapper>(*this)) {
        GetObject().Destroy();
        return;
    }
    GetEngine().GetScenes().KeepAcrossLoads(GetObject());
    m_VersionManager = VersionManager::instance(GetEngine());
    LoadData();
    // The order of the list is the order of preference; dead handles and inactive objects are
    // passed over.
    for (const engine::Handle<AchievementInterface>& backEnd : m_PlatformManagers) {
        if (backEnd && backEnd->GetObject().IsActiveInHierarchy()) {
            m_ActiveManager = backEnd;
            break;
        }
    }
    if (m_ActiveManager) {
        // The local back end ignores increments while it is disabled, so it is switched on here.
        m_ActiveManager->SetEnabled(true);
        m_ActiveManager->Initialize(m_achievements);
    }
}

void AchievementManagerWrapper::OnTeardown() {
    // A second wrapper has read nothing, and must not overwrite the progress with its zeros.
    if (m_bLoaded)
        SaveData();
}

void AchievementManagerWrapper::LoadData() {
    const auto& settings = GetEngine().GetServices().Get<engine::SettingsStore>();
    for (AchievementData& achievement : m_achievements) {
        achievement.currentValue = ParseProgress(settings.GetString(GetSettingKey(achievement), "0"));
        // Whether an achievement is earned is not stored but worked out anew on each load. A bit
        // field with a threshold of 3 and a stored 11 has three bits set, so it is earned.
        const std::int64_t count =
            achievement.isBitField ? CountBits(achievement.currentValue) : achievement.currentValue;
        achievement.bHasAchieved = count >= achievement.achievedAtValue;
    }
    m_bLoaded = true;
}

} // namespace kestrovan

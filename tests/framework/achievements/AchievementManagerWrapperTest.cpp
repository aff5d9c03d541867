/*
 * Runs the achievement wrapper against a settings store in a temporary folder and checks its
 * counting, its stored values and its log lines. An increment is logged, passed to the active back
 * end and written to the store under "Achievement_" plus the entry's name. A wrapper reads the
 * store when its object becomes active and writes its values back when it is destroyed. Tests that
 * change stored values by hand therefore have to destroy the old wrapper first, or it overwrites
 * them.
 */
#include "framework/achievements/AchievementManagerWrapper.h"

#include "engine/device/Device.h"
#include "engine/storage/SettingsStore.h"
#include "framework/achievements/Achievements_Local.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using enum EAchievements;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

struct Increment {
    EAchievements id;
    std::int64_t amount;
};

class Achievements : public testing::Test {
protected:
    Achievements() {
        engine::Services& services = m_engine.GetServices();
        services.Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
        services.Emplace<engine::Device>(m_engine, "1.0", [](const std::string&) { return engine::Result<>(); });
    }

    engine::SettingsStore& GetSettings() { return m_engine.GetServices().Get<engine::SettingsStore>(); }

    /// A counter to 5, a bit field of 3 bits, one that is not shown and one that needs nothing.
    static std::vector<AchievementData> MakeTable() {
        return {
            {.id = Roll10000Dice, .achievedAtValue = 5, .idNameSteam = "Dice"},
            {.id = WinAgainstBotOnHighestDifficulty, .achievedAtValue = 3, .isBitField = true, .idNameSteam = "Bot"},
            {.id = WinOnFirstTurn, .achievedAtValue = 1, .idNameSteam = "First", .dontShowAchievement = true},
            {.id = WinViaWmdInUs, .achievedAtValue = 0, .idNameSteam = "Wmd"}};
    }

    /// As a scene builds it, with the local back end unless told otherwise.
    AchievementManagerWrapper& CreateWrapper(bool bWithBackEnd = true) {
        engine::SceneObject& object = m_engine.CreateObject("ScreenManager");
        // Kept inactive until the table and the back ends are in place, because the wrapper picks
        // them up when the object is activated.
        object.SetActive(false);
        auto& wrapper = object.AddComponent<AchievementManagerWrapper>();
        wrapper.m_achievements = MakeTable();
        if (bWithBackEnd) {
            auto& backEnd = object.CreateChild("Local").AddComponent<Achievements_Local>();
            backEnd.SetEnabled(false);
            // The empty first slot has to be passed over to reach the local back end.
            wrapper.m_PlatformManagers = {nullptr, backEnd};
        }
        object.SetActive(true);
        return wrapper;
    }

    static const AchievementData& Find(const AchievementManagerWrapper& wrapper, EAchievements id) {
        // Dereferenced without a check against the end, so the id has to be in the table.
        return *std::ranges::find(wrapper.m_achievements, id, &AchievementData::id);
    }

    // Declared before the engine and so destroyed after it, which keeps the folder there while the
    // settings store goes down.
    const test::TemporaryFolder m_folder;
    test::TestEngine m_engine;
};

TEST_F(Achievements, CountTowardsTheirThresholdsAndStoreTheProgressAtOnce) {
    struct Case {
        std::string name;
        std::vector<Increment> increments;
        EAchievements id;
        std::int64_t value;
        bool bAchieved;
        std::vector<std::string> progress;
    };
    // The logged percentage comes from the sum before it is cut to the threshold: 2 + 4 of 5 logs
    // 120% but stores 5. A bit field is measured by its number of set bits and keeps them all:
    // 0b101 | 0b1010 has four bits, 4 / 3 = 133.3%, and stays 0b1111. In the last case the sum is
    // about 2^63, and 2^63 / 5 * 100 is the number expected.
    const std::vector<Case> cases{
        {"a counter", {{Roll10000Dice, 2}}, Roll10000Dice, 2, false, {"Achievement Roll10000Dice reached 40.0%"}},
        {"a counter stops at its threshold",
         {{Roll10000Dice, 2}, {Roll10000Dice, 4}},
         Roll10000Dice,
         5,
         true,
         {"Achievement Roll10000Dice reached 40.0%", "Achievement Roll10000Dice reached 120.0%"}},
        {"an earned one counts no more",
         {{Roll10000Dice, 5}, {Roll10000Dice, 1}},
         Roll10000Dice,
         5,
         true,
         {"Achievement Roll10000Dice reached 100.0%"}},
        {"a bit field counts new bits only",
         {{WinAgainstBotOnHighestDifficulty, 0b101}, {WinAgainstBotOnHighestDifficulty, 0b100}},
         WinAgainstBotOnHighestDifficulty,
         0b101,
         false,
         {"Achievement WinAgainstBotOnHighestDifficulty reached 66.7%"}},
        {"a bit field keeps its bits when earned",
         {{WinAgainstBotOnHighestDifficulty, 0b101}, {WinAgainstBotOnHighestDifficulty, 0b1010}},
         WinAgainstBotOnHighestDifficulty,
         0b1111,
         true,
         {"Achievement WinAgainstBotOnHighestDifficulty reached 66.7%",
          "Achievement WinAgainstBotOnHighestDifficulty reached 133.3%"}},
        {"one that is not shown counts nothing", {{WinOnFirstTurn, 1}}, WinOnFirstTurn, 0, false, {}},
        {"one that needs nothing is earned from the start", {{WinViaWmdInUs, 1}}, WinViaWmdInUs, 0, true, {}},
        {"an absurd amount does not overflow",
         {{Roll10000Dice, 2}, {Roll10000Dice, INT64_MAX}},
         Roll10000Dice,
         5,
         true,
         {"Achievement Roll10000Dice reached 40.0%", "Achievement Roll10000Dice reached 184467440737095516160.0%"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        test::TestEngine& engine = m_engine;
        AchievementManagerWrapper& wrapper = CreateWrapper();
        // Taken after the wrapper is built, so that lines logged while it starts are not counted
        // below.
        const std::size_t linesBefore = engine.GetLines().size();
        for (const auto [id, amount] : each.increments)
            wrapper.IncrementAchievement(id, amount);

        const AchievementData& achievement = Find(wrapper, each.id);
        EXPECT_EQ(achievement.currentValue, each.value);
        EXPECT_EQ(achievement.bHasAchieved, each.bAchieved);
        EXPECT_EQ(GetSettings().GetString("Achievement_" + achievement.idNameSteam), std::to_string(each.value));
        std::vector<std::string> progress;
        std::vector<std::string> increments;
        for (std::size_t i = linesBefore; i < engine.GetLines().size(); ++i) {
            const std::string& line = engine.GetLines()[i];
            (line.find(" reached ") != std::string::npos ? progress : increments).push_back(line);
        }
        EXPECT_EQ(progress, each.progress);
        // An increment is logged even when it changes nothing, as with an entry that is already
        // earned or not shown.
        EXPECT_EQ(increments.size(), each.increments.size());
        EXPECT_EQ(increments.front(), fmt::format("Achievement {} incremented by {}", GetName(each.increments[0].id),
                                                  each.increments[0].amount));

        // The wrapper goes before the keys do: it writes its values when destroyed, and the next
        // case would otherwise start with the progress of this one.
        wrapper.GetObject().DestroyNow();
        for (const AchievementData& stored : MakeTable())
            GetSettings().DeleteKey("Achievement_" + stored.idNameSteam);
    }
}

TEST_F(Achievements, CountNothingWhileDisabledOrWithoutABackEnd) {
    AchievementManagerWrapper& wrapper = CreateWrapper();
    const std::size_t linesBefore = m_engine.GetLines().size();
    wrapper.SetAchievementsEnabled(false);
    wrapper.IncrementAchievement(Roll10000Dice, 1);
    EXPECT_EQ(Find(wrapper, Roll10000Dice).currentValue, 0);
    EXPECT_EQ(m_engine.GetLines().size(), linesBefore);
    // While disabled, not even an unchanged 0 is written.
    EXPECT_FALSE(GetSettings().HasKey("Achievement_Dice"));
    wrapper.GetObject().DestroyNow();

    AchievementManagerWrapper& alone = CreateWrapper(false);
    EXPECT_EQ(alone.GetActiveManager(), nullptr);
    alone.IncrementAchievement(Roll10000Dice, 1);
    EXPECT_EQ(Find(alone, Roll10000Dice).currentValue, 0);
    EXPECT_THAT(m_engine.GetLines(), Contains("Achievement Roll10000Dice incremented by 1"));
    // Without a back end the request is logged and the value stored, but the value stays 0.
    EXPECT_EQ(GetSettings().GetString("Achievement_Dice"), "0");
    // Both calls have to cope with there being no active back end.
    alone.ClearQueue();
    alone.CommitQueue();
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(Achievements, RestoreTheStoredProgressAndReadWhatIsNoWholeNumberAsNone) {
    GetSettings().SetString("Achievement_Dice", "7");
    GetSettings().SetString("Achievement_Bot", "12abc");
    GetSettings().SetString("Achievement_First", " 1");
    AchievementManagerWrapper& wrapper = CreateWrapper();
    // A stored value above the threshold of 5 is taken as it is, not cut to 5.
    EXPECT_EQ(Find(wrapper, Roll10000Dice).currentValue, 7);
    EXPECT_TRUE(Find(wrapper, Roll10000Dice).bHasAchieved);
    // "12abc" is rejected as a whole instead of being read as 12; the leading blank of " 1" is
    // enough to reject that one too.
    EXPECT_EQ(Find(wrapper, WinAgainstBotOnHighestDifficulty).currentValue, 0);
    EXPECT_EQ(Find(wrapper, WinOnFirstTurn).currentValue, 0);

    GetSettings().SetString("Achievement_Bot", "7");
    wrapper.GetObject().DestroyNow();
    // The live wrapper still held 0 and wrote it over the 7 on its way out.
    EXPECT_EQ(GetSettings().GetString("Achievement_Bot"), "0");
    AchievementManagerWrapper& again = CreateWrapper();
    EXPECT_EQ(Find(again, WinAgainstBotOnHighestDifficulty).currentValue, 0);

    // Three bits of a bit field earn it.
    again.GetObject().DestroyNow();
    // Written with no wrapper alive, so the value stands: 7 is 0b111, three bits for a threshold
    // of 3.
    GetSettings().SetString("Achievement_Bot", "7");
    EXPECT_TRUE(Find(CreateWrapper(), WinAgainstBotOnHighestDifficulty).bHasAchieved);
}

TEST_F(Achievements, LiveAsOneServiceAcrossSceneLoads) {
    m_engine.GetScenes().Register("Startup", AchievementManagerWrapper::Build);
    m_engine.GetScenes().Load("Startup");
    m_engine.Step();
    AchievementManagerWrapper& wrapper = AchievementManagerWrapper::instance(m_engine);
    ASSERT_NE(wrapper.GetActiveManager(), nullptr);
    EXPECT_EQ(wrapper.m_achievements.size(), 7);
    wrapper.IncrementAchievement(Win10OnlineMatches, 1);

    m_engine.GetScenes().Load("Startup");
    m_engine.Step();
    // The second load runs Build again, yet the first wrapper stays the instance and keeps its
    // count.
    EXPECT_EQ(&AchievementManagerWrapper::instance(m_engine), &wrapper);
    EXPECT_EQ(Find(wrapper, Win10OnlineMatches).currentValue, 1);
    EXPECT_EQ(GetSettings().GetString("Achievement_Win10OnlineMatches"), "1");
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
    EXPECT_THAT(m_engine.GetLines(), Not(Contains(testing::HasSubstr("m_achievements"))));
}

TEST(AchievementProgress, CountsBitsAndNeverDividesByZero) {
    EXPECT_EQ(AchievementManagerWrapper::CountBits(0), 0);
    EXPECT_EQ(AchievementManagerWrapper::CountBits(0b1011), 3);
    // A negative value is counted by its 64-bit two's complement pattern, in which -1 has every
    // bit set.
    EXPECT_EQ(AchievementManagerWrapper::CountBits(-1), 64);
    EXPECT_EQ(Achievements_Local::GetProgressPercentage(1, 4), 25);
    // A threshold of 0 counts as fully reached, which also avoids the division.
    EXPECT_EQ(Achievements_Local::GetProgressPercentage(1, 0), 100);
}

} // namespace
} // namespace kestrovan

#include "engine/resources/TextTables.h"
#include "framework/achievements/AchievementManagerWrapper.h"
#include "framework/input/KeybindManager.h"
#include "framework/localization/LocalizationService.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

// The keys that the framework's built-in tables carry as data, where a search of the code for key literals does not
// see them.
TEST(DataTextKeys, HaveEnglishTextsForTheKeyBindingsAndTheAchievements) {
    test::UiTestEngine engine;
    engine.GetServices().Emplace<engine::TextTables>(
        std::filesystem::path(KESTROVAN_SOURCE_DIR) / "assets/Localization", engine.GetLog());
    const LocalizationService& service = LocalizationService::Instance(engine);

    std::vector<std::string> keys;
    for (const auto& row : KeybindManager::GetDefaultInputs())
        keys.push_back(row.displayName);
    for (const auto& achievement : AchievementManagerWrapper::GetDefaultAchievements()) {
        keys.push_back(achievement.displayName);
        keys.push_back(achievement.displayDescription);
    }
    ASSERT_EQ(keys.size(), 8 + 2 * 7);
    for (const std::string& key : keys) {
        const std::string& text = service.GetTextByKey(key);
        EXPECT_FALSE(text.empty() || text == key) << key;
    }
    EXPECT_THAT(engine.GetErrors(), testing::IsEmpty());
}

} // namespace
} // namespace kestrovan

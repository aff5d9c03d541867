#include "board/KestrovanGame.h"
#include "engine/resources/TextTables.h"
#include "framework/achievements/AchievementManagerWrapper.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"
#include "framework/input/KeybindManager.h"
#include "framework/localization/CardTextKeys.h"
#include "framework/localization/LocalizationLanguageSub.h"
#include "framework/localization/LocalizationService.h"
#include "standin/game/play/BoardQueries.h"
#include "standin/game/world/WorldLoader.h"
#include "tests/e2e/SourceKeys.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace kestrovan::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

const fs::path k_sources = KESTROVAN_SOURCE_DIR;

/// The folders of code that ships. Tests, benchmarks and fuzz targets name keys of their own fixtures.
constexpr std::string_view k_codeFolders[] = {"app",       "library",   "framework", "shell",  "board",
                                              "decisions", "tutorials", "screens",   "online", "standin"};

/// Keys that stand for values of the rules library's records rather than literals of the code that shows them: the
/// refusals of War of Ideas by `GetGameWarOfIdeasFailureState` and the lines of the end-of-turn summary.
constexpr std::string_view k_keysOfLibraryValues[] = {
    "OPS_US_WoIFail_IslamRule",     "OPS_US_WoIFail_Adversary",
    "OPS_US_WoIFail_GoodAlly",      "OPS_US_WoIFail_RegimeTroops",
    "OPS_US_WoIFail_USA",           "OPS_US_WoIFail_FixedPosture",
    "OPS_US_WoIFail_MoreOps",       "OPS_US_WoIFail_Schengen",
    "EndTurn_FundingDown",          "EndTurn_FundingUp",
    "EndTurn_FundingSame",          "EndTurn_PrestigeIslam",
    "EndTurn_PrestigeWorldPosture", "EndTurn_PrestigeFinal",
    "EndTurn_JihadReservesReset",   "EndTurn_JihadReservesKeep",
    "EndTurn_USReservesReset",      "EndTurn_USReservesKeep",
    "EndTurn_JihadDrawNine",        "EndTurn_JihadDrawEight",
    "EndTurn_JihadDrawSeven",       "EndTurn_JihadDrawX",
    "EndTurn_USDrawSeven",          "EndTurn_USDrawEight",
    "EndTurn_USDrawNine",           "EndTurn_USDrawX",
};

// Merges keys from literals in the source folders, from records of the world and from tables that
// hold keys as data. A key found in several places is kept once.
std::set<std::string> CollectUsedKeys() {
    std::set<std::string> keys(std::begin(k_keysOfLibraryValues), std::end(k_keysOfLibraryValues));
    for (const std::string_view folder : k_codeFolders) {
        // A listed folder that does not exist is passed over without a fault, so a renamed one
        // would silently drop its keys.
        if (fs::is_directory(k_sources / folder))
            CollectSourceKeys(k_sources / folder, keys);
    }
    const standin::World world = standin::LoadWorld(standin::GetScriptsIn((k_sources / "assets/Lua").string()));
    for (const standin::Card& card : world.cards) {
        // The keys are built from the template text of the library record made from the card, not
        // from the card itself. Each card gives two, such as Card057_Title and Card057_Text.
        const auto record = standin::MakeCardData(card);
        keys.insert(GetCardTitleKey(record.card_template.GetText()));
        keys.insert(GetCardTextKey(record.card_template.GetText()));
    }
    // The country's string is markup that wraps a key, so it goes through the markup scanner
    // instead of straight into the set.
    for (const standin::Country& country : world.countries)
        CollectKeysInMarkup(KestrovanGame::GetCountryLocalizationString(country.name), keys);
    // The tables of the code that give keys as data.
    for (const DragSelectionHintDefinition& row : InterfaceSelectionHints::m_DragSelectionHintMapping) {
        // The display text is optional, and a row without one adds no key.
        if (row.m_OptionTextDisplay)
            keys.emplace(*row.m_OptionTextDisplay);
    }
    for (const auto& row : KeybindManager::GetDefaultInputs())
        keys.insert(row.displayName);
    for (const AchievementData& achievement : AchievementManagerWrapper::GetDefaultAchievements()) {
        keys.insert(achievement.displayName);
        keys.insert(achievement.displayDescription);
    }
    CollectTutorialScriptKeys(keys);
    return keys;
}

// Gives each test a fresh engine with the shipped tables registered as a service. The tables get
// the engine's log, and both tests end by expecting no errors from the engine.
class ShippedTables : public testing::Test {
protected:
    ShippedTables() {
        m_engine.GetServices().Emplace<engine::TextTables>(k_sources / "assets/Localization", m_engine.GetLog());
    }

    ::test::UiTestEngine m_engine;
};

TEST_F(ShippedTables, HoldAnEnglishTextForEveryKeyThatTheCodeAndTheStandInUse) {
    const std::set<std::string> keys = CollectUsedKeys();
    // A gathering that finds nothing would pass, so a few keys of each source must be among them.
    ASSERT_THAT(keys, testing::IsSupersetOf({"Key_Setup", "Key_Turn", "Card057_Title", "Card057_Text",
                                             "Country_GulfStates", "EndTurn_USDrawX", "AB_US_Deploy",
                                             "Keybind_InGameLog", "Achievement_WinOnFirstTurn_Name",
                                             "Tutorial_Prompt_ContinueMobile", "Tutorial_JihadOps_Intro.002",
                                             "Tutorial_USOps_Turn1.EndTurn.010", "Tutorial_ActionConcepts_Intro"}));
    LocalizationService& service = LocalizationService::Instance(m_engine);
    // The lookups below name no language, so their faults speak of English only while EN is the
    // current one.
    ASSERT_EQ(service.GetCurrentLanguage(), "EN");

    // A text may name further keys in its markup, and the player reads each of those as well.
    std::vector<std::string> faults;
    // Holds the keys already looked up. Two texts that name each other would otherwise keep the
    // loop running for ever.
    std::set<std::string> checked;
    std::vector<std::string> pending(keys.begin(), keys.end());
    while (!pending.empty()) {
        // The key is moved out before pop_back destroys its element; a reference to it would
        // dangle.
        const std::string key = std::move(pending.back());
        pending.pop_back();
        if (!checked.insert(key).second)
            continue;
        const std::string& text = service.GetTextByKey(key);
        if (text.empty())
            faults.push_back(key + ": no English text");
        else if (text == key)
            faults.push_back(key + ": the text is the key");
        std::set<std::string> inner;
        CollectKeysInMarkup(text, inner);
        // Keys seen before may be pushed again, since the check at the top of the loop drops them.
        pending.insert(pending.end(), inner.begin(), inner.end());
    }
    // The pending keys are taken from the back, so faults turn up in no useful order. Sorting
    // keeps the failure message stable and easy to search.
    std::ranges::sort(faults);
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

// Reads the worksheets directly, because a row that the loading drops could not be noticed through
// the service.
TEST_F(ShippedTables, HaveEveryLanguageInTheirHeaderAndNoRowThatIsLost) {
    for (const LocalizationService::Worksheet& sheet : LocalizationService::k_worksheets) {
        auto& tables = m_engine.GetServices().Get<engine::TextTables>();
        const int id = tables.GetWorksheetId(sheet.document, sheet.worksheet);
        const engine::CsvTable& table = tables.GetWorksheet(id);
        const std::string name = fmt::format("{}/{}", sheet.document, sheet.worksheet);
        ASSERT_GT(id, 0) << name;
        EXPECT_EQ(table.GetCell(1, 1), "Key") << name;
        // Rows and columns count from 1 and column 1 holds the key, so language 0 stands in column
        // 2, language 1 in column 3 and so on. The order must be that of k_languageCodes.
        for (std::size_t column = 0; column < std::size(k_languageCodes); ++column)
            EXPECT_EQ(table.GetCell(1, column + 2), k_languageCodes[column]) << name;
        // The loading stops at the first empty key, so one would hide every row after it.
        for (std::size_t row = 2; row <= table.GetRowCount(); ++row)
            EXPECT_NE(table.GetCell(row, 1), "") << name << " line " << table.GetLine(row);
    }
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

// The sample mixes literals that must be found with ones that must not. The raw string needs the
// cpp delimiter because the sample holds a raw string itself.
TEST(SourceKeys, FindsKeysInMarkupAndInTheArgumentsOfKeyTakersButNotInComments) {
    std::set<std::string> keys;
    CollectKeysInSource(R"cpp(
        // "${Commented}"
        label.SetKeyText("Plain_Key"); /* "${Also_Commented}" */
        text = "${Game_Over} ${Key_Turn:3} $[Embedded] ${Country_" + name + "}" + fmt::format("${{Format_{}}}", x);
        row.m_KeyText = "Row_Key";
        const int count = 10'000; Log("Not_A_Key");
        Show(R"(${Raw_Key})");
    )cpp",
                        keys);
    // The set is sorted and ElementsAre allows nothing extra, so this also proves what is left
    // out: both comments, the Log argument, the unfinished "${Country_" and the format pattern.
    // "${Key_Turn:3}" gives Key_Turn without its suffix, and the quote in 10'000 must not be taken
    // for the start of a character literal, or Raw_Key after it could be lost.
    EXPECT_THAT(keys, ElementsAre("Embedded", "Game_Over", "Key_Turn", "Plain_Key", "Raw_Key", "Row_Key"));
}

} // namespace
} // namespace kestrovan::test

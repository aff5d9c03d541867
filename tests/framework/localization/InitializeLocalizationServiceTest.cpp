/*
 * Installs some, all or none of the text tables in a temporary folder, runs the start-up builder
 * and checks what it logs and whether the engine records a failure. The worksheets come from the
 * service's own list, so a sheet added there is covered here too.
 */
#include "framework/localization/InitializeLocalizationService.h"

#include "tests/framework/localization/LocalizationFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrovan::test {
namespace {

using testing::ElementsAre;

/// Installs every worksheet of the texts but those left out, or no folder of tables at all.
class TextTablesAtStartUp : public LocalizationFixture {
protected:
    // Entries are spelled "document/worksheet" without an extension; one that matches no sheet
    // leaves nothing out. Each installed sheet holds the same key A, so any of them can answer for
    // it.
    void Install(const std::set<std::string>& leftOut) {
        for (const LocalizationService::Worksheet& sheet : LocalizationService::k_worksheets) {
            const std::string path = fmt::format("{}/{}", sheet.document, sheet.worksheet);
            if (!leftOut.contains(path))
                WriteSheet(path, "Key,EN,DE\nA,a,ä\n");
        }
    }

    void Start() { InitializeLocalizationService::Build(m_engine.GetScenes().GetActiveScene()); }

    std::string GetTablesFolder() const { return (m_folder / "Localization").string(); }
};

TEST_F(TextTablesAtStartUp, EveryWorksheetInstalledIsNoFault) {
    Install({});
    Start();
    EXPECT_THAT(m_engine.GetLines(), ElementsAre("Initializing LocalizationService..."));
    EXPECT_FALSE(m_engine.GetFailure());
}

TEST_F(TextTablesAtStartUp, NoFolderOfTablesFailsTheStart) {
    Start();
    const std::string reason = "The text tables are missing: the folder " + GetTablesFolder() + " does not exist.";
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(reason));
    EXPECT_EQ(m_engine.GetFailure(), reason);
}

struct MissingSheets {
    std::set<std::string> leftOut;
    // Carries the verb as well, because the message says "is" for one sheet and "are" for several.
    std::string missing;
};

class MissingWorksheets : public TextTablesAtStartUp, public testing::WithParamInterface<MissingSheets> {};

TEST_P(MissingWorksheets, FailTheStartOnceAndAreAllNamed) {
    Install(GetParam().leftOut);
    Start();
    const std::string reason =
        fmt::format("The text tables are incomplete: {} missing from {}.", GetParam().missing, GetTablesFolder());
    // Only the last error is compared, so others may come before it.
    EXPECT_EQ(m_engine.GetErrors().back(), reason);
    EXPECT_EQ(m_engine.GetFailure(), reason);

    // Loading the texts, and again for another language, reports nothing more of it.
    GetService().SetLocalizationLanguage("DE");
    EXPECT_EQ(std::ranges::count(m_engine.GetErrors(), reason), 1);
    // The failure does not disable the service: the sheets that are present still give their
    // German text.
    EXPECT_EQ(GetService().GetTextByKey("A"), "ä");
}

INSTANTIATE_TEST_SUITE_P(TextTablesAtStartUp, MissingWorksheets,
                         testing::Values(MissingSheets{{"Kes_Ingame/Log"}, "Kes_Ingame/Log.csv is"},
                                         // The only worksheet of its document, whose folder then does not exist either.
                                         MissingSheets{{"Kes_Cards/Cards"}, "Kes_Cards/Cards.csv is"},
                                         MissingSheets{{"Common_Strings/Sheet1", "Kes_RulesTutorial/Sheet1"},
                                                       "Common_Strings/Sheet1.csv, Kes_RulesTutorial/Sheet1.csv are"}));

} // namespace
} // namespace kestrovan::test

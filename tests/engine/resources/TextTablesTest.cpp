/*
 * Runs the text tables against CSV files in a temporary folder: a test writes files through the
 * fixture, asks for a worksheet id by document and name, then reads cells through that id. Rows
 * and columns count from 1, and the header is row 1. Id 0 stands for a worksheet that was not
 * found, and failures appear as errors in the captured log.
 */
#include "engine/resources/TextTables.h"

#include "engine/core/Engine.h"
#include "engine/storage/Files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextTablesTest : public testing::Test, public test::CapturedLog {
protected:
    void Write(const std::string& path, std::string_view text) {
        // A failed assertion ends only this helper, not the test that called it.
        ASSERT_TRUE(WriteFile(m_folder / path, AsBytes(text), Flush::No));
    }

    test::TemporaryFolder m_folder;
    // Members are built in the order of declaration, so the folder and the log have to come before
    // the tables that take them.
    Log m_log = MakeLog();
    TextTables m_tables{m_folder.GetPath(), m_log};
};

TEST_F(TextTablesTest, FindsWorksheetsByDocumentAndNameAndGivesEachAnId) {
    Write("Doc/Sheet1.csv", "Key,EN\nA,a\n");
    Write("Doc/Log.csv", "Key,EN\nB,b\n");

    EXPECT_TRUE(m_tables.HasDocument("Doc"));
    EXPECT_FALSE(m_tables.HasDocument("Other"));
    EXPECT_FALSE(m_tables.HasDocument("../Doc"));
    const int log = m_tables.GetWorksheetId("Doc", "Log");
    const int sheet = m_tables.GetWorksheetId("Doc", "Sheet1");
    EXPECT_EQ(log, 1);
    EXPECT_EQ(sheet, 2);
    EXPECT_EQ(m_tables.GetWorksheetId("Doc", "Log"), log);
    EXPECT_EQ(m_tables.GetCell(log, 2, 2), "b");
    EXPECT_EQ(m_tables.GetCell(sheet, 2, 1), "A");
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(TextTablesTest, NamesTheFileAndLineOfEachBadRowAndKeepsTheOthers) {
    Write("Doc/Sheet1.csv", "Key,EN\nA,\"a\"x\nB,b\n");

    const int id = m_tables.GetWorksheetId("Doc", "Sheet1");
    EXPECT_EQ(m_tables.GetCell(id, 2, 1), "B");
    const std::string file = (m_folder / "Doc/Sheet1.csv").string();
    EXPECT_THAT(GetErrors(), ElementsAre(file + ":2: text follows the closing quote of a field; the row is left out."));
}

TEST_F(TextTablesTest, AMissingWorksheetIsLoggedAndHasNoCells) {
    Write("Doc/Sheet1.csv", "Key,EN\n");

    const int id = m_tables.GetWorksheetId("Doc", "Missing");
    EXPECT_EQ(id, 0);
    EXPECT_EQ(m_tables.GetCell(id, 1, 1), "");
    // This path leads back to the existing Sheet1.csv, yet it is refused and logged as the second
    // error.
    EXPECT_EQ(m_tables.GetWorksheetId("Doc", "../Doc/Sheet1"), 0);
    EXPECT_EQ(GetErrors().size(), 2u);
}

TEST(TextTablesOf, AnEngineWithoutPackagedAssetsHasEmptyTablesAndSaysWhy) {
    test::CapturedLog captured;
    Engine engine(captured.MakeLog());
    TextTables& tables = TextTables::Of(engine);
    EXPECT_FALSE(tables.HasDocument("Common_Strings"));
    // Both calls give the same tables, and the missing assets are logged once.
    EXPECT_EQ(&TextTables::Of(engine), &tables);
    EXPECT_EQ(captured.GetErrors().size(), 1u);
}

} // namespace
} // namespace engine

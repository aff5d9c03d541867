/*
 * Tests that settings survive a round trip through their file and that a file which cannot be read
 * is kept, not lost. A check of what was saved opens a second store on the same file, because the
 * first would answer from memory. A file with one bad line is rejected as a whole and set aside
 * under a numbered backup name, after which the store starts from defaults and can save again.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/storage/Files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <climits>

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Settings : public testing::Test {
protected:
    test::TemporaryFolder m_folder;
    // The path builds on the folder and the log on the capture, so the order of these members
    // matters. The config folder does not exist yet.
    std::filesystem::path m_file = m_folder / "config/settings.txt";
    test::CapturedLog m_captured;
    Log m_log = m_captured.MakeLog();
};

TEST_F(Settings, AwkwardValuesSurviveTheSaveAtExit) {
    // The explicit length keeps the string from ending at the zero byte inside it. The text also
    // has the characters that the file format itself uses: the equals sign, line breaks and the
    // backslash.
    const std::string awkward("a=b \\n\n\r\0 \xC3\xA9 ", 14);
    {
        // No call to Save follows; the destructor at the end of the block writes the file.
        SettingsStore store(m_file, m_log);
        store.SetInt("lowest", INT_MIN);
        store.SetFloat("third", 1.0f / 3);
        store.SetString(awkward, awkward);
        store.SetString("empty", "");
    }
    const SettingsStore store(m_file, m_log);
    EXPECT_EQ(store.GetInt("lowest"), INT_MIN);
    EXPECT_EQ(store.GetFloat("third"), 1.0f / 3);
    EXPECT_EQ(store.GetString(awkward), awkward);
    // A stored empty text is a value, so the default does not replace it.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    // The key exists but holds a float, so asking for an int gives the default.
    EXPECT_EQ(store.GetInt("third", 7), 7);
    EXPECT_EQ(store.GetInt("absent", 7), 7);
    EXPECT_THAT(m_captured.GetLines(), IsEmpty());
}

TEST_F(Settings, ADeletionIsSaved) {
    SettingsStore store(m_file, m_log);
    store.SetInt("key", 1);
    ASSERT_TRUE(store.Save());
    // Shows that the key really reached the file; otherwise the last check would prove nothing.
    EXPECT_TRUE(SettingsStore(m_file, m_log).HasKey("key"));
    store.DeleteKey("key");
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(SettingsStore(m_file, m_log).HasKey("key"));
}

TEST_F(Settings, EachCorruptFileIsReportedAndKeptUnderItsOwnName) {
    std::size_t count = 0;
    // The value 2147483648 is one more than an int can hold, and the last line ends in the middle
    // of an escape.
    for (const char* badLine : {"garbage", "int key", "int key=", "int key=1x", "int key=2147483648", "float key=high",
                                "bool key=1", "string key=\\q", "string key=cut\\"}) {
        SCOPED_TRACE(badLine);
        const std::string content = std::string("int good=1\r\n") + badLine;
        ASSERT_TRUE(WriteFile(m_file, AsBytes(content), Flush::No));

        SettingsStore store(m_file, m_log);
        // The valid first line is dropped along with the bad one.
        EXPECT_FALSE(store.HasKey("good"));
        store.SetInt("new", 1);
        EXPECT_TRUE(store.Save());

        ASSERT_THAT(m_captured.GetErrors(), SizeIs(++count));
        EXPECT_THAT(m_captured.GetErrors().back(), HasSubstr("Line 2"));
        // Backups from earlier rounds stay, so the third bad file ends up in .backup3.
        EXPECT_EQ(AsText(*ReadFile(m_file.string() + ".backup" + std::to_string(count))), content);
    }
}

TEST_F(Settings, AFileLargerThanTheLimitIsRefusedUnreadAndKeptAside) {
    const std::string line = "int good=1\n";
    for (const std::size_t size : {SettingsStore::k_maxFileSize, 2 * SettingsStore::k_maxFileSize}) {
        SCOPED_TRACE(size);
        std::string content;
        while (content.size() + line.size() <= size)
            content += line;
        // Fills up to the exact size with blank lines: 95325 lines of 11 bytes make 1048575, so
        // one line break is added to reach 1048576.
        content.append(size - content.size(), '\n');
        ASSERT_TRUE(WriteFile(m_file, AsBytes(content), Flush::No));

        // A file of exactly the limit is still read.
        const bool bRefused = size > SettingsStore::k_maxFileSize;
        SettingsStore store(m_file, m_log);
        EXPECT_EQ(store.GetInt("good"), bRefused ? 0 : 1);
        if (!bRefused) {
            EXPECT_THAT(m_captured.GetErrors(), IsEmpty());
            continue;
        }
        EXPECT_THAT(m_captured.GetErrors(),
                    ElementsAre(AllOf(HasSubstr("unreadable, so the defaults apply"),
                                      HasSubstr("The file has 2097152 bytes, more than the 1048576"))));
        // The backup is in place before anything is saved.
        EXPECT_EQ(AsText(*ReadFile(m_file.string() + ".backup1")), content);
        store.SetInt("new", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(SettingsStore(m_file, m_log).GetInt("new"), 1);
    }
}

TEST_F(Settings, ACorruptFileThatCannotBeKeptAsideIsNotOverwritten) {
    ASSERT_TRUE(WriteFile(m_file, AsBytes("garbage")));
    // A folder under the backup's name blocks it. Save then fails and leaves the corrupt file
    // alone; once the folder is gone, the same store saves the value it has kept in memory.
    const std::filesystem::path obstacle = m_file.string() + ".backup1";
    std::filesystem::create_directory(obstacle);

    SettingsStore store(m_file, m_log);
    store.SetInt("key", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(AsText(*ReadFile(m_file)), "garbage");

    std::filesystem::remove(obstacle);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(m_file, m_log).GetInt("key"), 1);
}

} // namespace
} // namespace engine

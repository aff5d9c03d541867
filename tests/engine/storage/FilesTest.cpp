/*
 * Tests file writing, reading, deletion and cleanup on a real temporary folder, and the choice of
 * the program's folders from environment variables. The file tests check the returned result and
 * also what is left in the folder, since a stray temporary file would be a failure too. One test
 * forks a process that dies while writing, to get a real abandoned file.
 */
#include "engine/storage/Files.h"

#include "engine/storage/Folders.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Files, AFileIsCreatedReplacedWholeAndDeleted) {
    const test::TemporaryFolder folder;
    const auto file = folder / "new/folder/file";
    // The contents get shorter, so a write that left the tail of the old file in place would show.
    for (const char* content : {"a long first content", "short", ""}) {
        ASSERT_TRUE(WriteFile(file, AsBytes(content)));
        EXPECT_EQ(AsText(*ReadFile(file)), content);
    }
    EXPECT_TRUE(DeleteFile(file));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_TRUE(std::filesystem::is_empty(file.parent_path()));
}

TEST(Files, AFailureNamesTheFileAndLeavesNothingBehind) {
    const test::TemporaryFolder folder;
    // A folder stands where the file should go, so the write cannot finish; the deletion is
    // refused too, although the folder is empty.
    const auto taken = folder / "taken";
    std::filesystem::create_directory(taken);

    EXPECT_THAT(WriteFile(taken, AsBytes("content")).GetError().message, HasSubstr(taken.string()));
    EXPECT_THAT(ReadFile(folder / "absent").GetError().message, HasSubstr("absent"));
    EXPECT_FALSE(ReadFile(taken));
    EXPECT_FALSE(DeleteFile(taken));

    std::filesystem::remove(taken);
    // With the obstacle removed, anything still here would be left over from the failed write.
    EXPECT_TRUE(std::filesystem::is_empty(folder.GetPath()));
}

// A staged file takes its place by a rename, so it is written under its own name with no file beside it.
TEST(Files, AStagedFileIsWrittenInPlaceWholeAndAFailureNamesIt) {
    const test::TemporaryFolder folder;
    const auto file = folder / "new/folder/file.new";
    for (const Flush flush : {Flush::ToDisk, Flush::Content, Flush::No}) {
        for (const char* content : {"a long first content", "short", ""}) {
            ASSERT_TRUE(WriteStagedFile(file, AsBytes(content), flush));
            EXPECT_EQ(AsText(*ReadFile(file)), content);
            // Besides the staged file itself, the folder must have no entry.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
        }
    }
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_THAT(WriteStagedFile(file.parent_path(), AsBytes("content")).GetError().message,
                AllOf(HasSubstr(file.parent_path().string()), HasSubstr("Is a directory")));
}

// The writer is killed in the middle of its write, when the file grows past the limit set for its process.
TEST(Files, TheTemporaryFileOfAKilledWriterIsRemovedAndThoseOfALiveWriterAndOtherFilesStay) {
    const test::TemporaryFolder folder;
    const auto file = folder / "saves/world";
    ASSERT_TRUE(WriteFile(file, AsBytes("old")));
    const pid_t writer = fork();
    if (writer == 0) {
        const rlimit limit{4096, 4096};
        // The limit is 4 KiB and the write is 1 MiB. Passing the limit raises SIGXFSZ, whose
        // default action kills the process.
        setrlimit(RLIMIT_FSIZE, &limit);
        // If the write returned after all, _exit would end the child without running destructors
        // or the rest of the tests, and the check for a signal below would fail.
        _exit(WriteFile(file, Bytes(1 << 20)) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto live = folder / "live.tmp-abcdef";
    ASSERT_TRUE(WriteFile(live, {}));
    // The open descriptor with its lock plays the live writer, so it has to stay open until the
    // removal has run.
    const int held = open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // Near misses of the pattern: three and seven characters after ".tmp-" instead of six, and no
    // name before it.
    for (const char* other : {"notes.tmp-abc", "notes.tmp-abcdefg", ".tmp-abcdef"})
        ASSERT_TRUE(WriteFile(folder / other, {}));

    // Counts folders as well, which does no harm because only the difference before and after
    // matters.
    const auto countFiles = [&] {
        return std::distance(std::filesystem::recursive_directory_iterator(folder.GetPath()), {});
    };
    const auto before = countFiles();
    EXPECT_EQ(RemoveStaleTemporaryFiles(folder.GetPath()), 1);
    EXPECT_EQ(countFiles(), before - 1);
    EXPECT_EQ(AsText(*ReadFile(file)), "old");
    EXPECT_TRUE(FileExists(live));
    close(held);
}

TEST(Folders, OnlyAnAbsoluteXdgVariableOverridesTheHomeFolder) {
    const test::ScopedEnvironment home("HOME", "/home/player");
    const test::ScopedEnvironment data("XDG_DATA_HOME", "/data");
    // A relative path is ignored, so the config folder falls back to .config under HOME.
    const test::ScopedEnvironment config("XDG_CONFIG_HOME", "relative");
    const Folders folders = *Folders::Locate("game");
    EXPECT_EQ(folders.data, "/data/game");
    EXPECT_EQ(folders.config, "/home/player/.config/game");
    EXPECT_TRUE(FileExists(folders.assets.parent_path() / "engine_tests"));

    // The data folder could still be found through its variable, but the config folder now has
    // nothing to fall back on, so the whole lookup fails.
    const test::ScopedEnvironment noHome("HOME", std::nullopt);
    EXPECT_FALSE(Folders::Locate("game"));
}

} // namespace
} // namespace engine

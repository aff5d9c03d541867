#include "engine/storage/Files.h"

#include "engine/storage/Folders.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;

TEST(Files, AFileIsCreatedReplacedWholeAndDeleted) {
    const test::TemporaryFolder folder;
    const auto file = folder / "new/folder/file";
    for (const char* content : {"a long first content", "short", ""}) {
        ASSERT_TRUE(WriteFile(file, AsBytes(content)));
        EXPECT_EQ(AsText(*ReadFile(file)), content);
    }
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_TRUE(std::filesystem::is_empty(file.parent_path()));
}

TEST(Files, AFailureNamesTheFileAndLeavesNothingBehind) {
    const test::TemporaryFolder folder;
    const auto taken = folder / "taken";
    std::filesystem::create_directory(taken);

    EXPECT_THAT(WriteFile(taken, AsBytes("content")).GetError().message, HasSubstr(taken.string()));
    EXPECT_THAT(ReadFile(folder / "absent").GetError().message, HasSubstr("absent"));
    EXPECT_FALSE(ReadFile(taken));
    EXPECT_FALSE(DeleteFile(taken));

    std::filesystem::remove(taken);
    EXPECT_TRUE(std::filesystem::is_empty(folder.GetPath()));
}

TEST(Folders, OnlyAnAbsoluteXdgVariableOverridesTheHomeFolder) {
    const test::ScopedEnvironment home("HOME", "/home/player");
    const test::ScopedEnvironment data("XDG_DATA_HOME", "/data");
    const test::ScopedEnvironment config("XDG_CONFIG_HOME", "relative");
    const Folders folders = *Folders::Locate("game");
    EXPECT_EQ(folders.data, "/data/game");
    EXPECT_EQ(folders.config, "/home/player/.config/game");
    EXPECT_TRUE(FileExists(folders.assets.parent_path() / "engine_tests"));

    const test::ScopedEnvironment noHome("HOME", std::nullopt);
    EXPECT_FALSE(Folders::Locate("game"));
}

} // namespace
} // namespace engine

/*
 * Checks which addresses a device passes on to its browser function and how the desktop launcher
 * is run. The first test records the addresses in a lambda; the second lets DesktopBrowser start a
 * real child process, with a shell script standing in for xdg-open.
 */
#include "engine/device/Device.h"

#include "engine/device/DesktopBrowser.h"
#include "engine/storage/Files.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(DeviceTest, OnlyAnHttpsAddressReachesTheBrowser) {
    test::TestEngine engine;
    std::vector<std::string> opened;
    Device device(engine, "1.0", [&](const std::string& address) {
        opened.push_back(address);
        return Result<>();
    });

    // Each entry must fail and log one error. The s suffix on the last keeps the zero byte and the
    // text after it, which a plain literal would lose on conversion.
    const std::string refused[] = {"",
                                   "https://",
                                   "http://example.org",
                                   "file:///etc/passwd",
                                   "--help",
                                   " https://example.org",
                                   "https://example.org --new-window",
                                   "https://example.org\nfile:///",
                                   "https://example.org\0.evil"s};
    for (const std::string& address : refused)
        EXPECT_FALSE(device.OpenWebPage(address)) << address;
    EXPECT_THAT(engine.GetErrors(), testing::SizeIs(std::size(refused)));

    EXPECT_TRUE(device.OpenWebPage("https://example.org/reset_password.php?lang=EN&a=%20"));
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/reset_password.php?lang=EN&a=%20"));
}

TEST(DeviceTest, TheLauncherGetsTheAddressUntouchedAndItsAbsenceIsReported) {
    const test::TemporaryFolder folder;
    // With PATH reduced to an empty folder, no launcher is found and no real browser can open.
    const test::ScopedEnvironment path("PATH", folder.GetPath());
    test::TestEngine engine;
    Device device(engine, "1.0", DesktopBrowser());
    const std::string address = "https://example.org/?a=$(id);b=`id`&c='*'";

    EXPECT_FALSE(device.OpenWebPage(address));
    EXPECT_THAT(engine.GetErrors(), testing::ElementsAre(testing::HasSubstr("xdg-open")));

    // The script brackets each argument, so an address split in two would read "[a][b]", and a
    // shell expanding it would change the text.
    ASSERT_TRUE(WriteFile(folder / "xdg-open", AsBytes("#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.arguments\"\n")));
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    ASSERT_TRUE(device.OpenWebPage(address));
    // Waits for the script to end, so that its output file is complete before it is read.
    ASSERT_GT(wait(nullptr), 0);
    EXPECT_EQ(AsText(*ReadFile(folder / "xdg-open.arguments")), "[" + address + "]");
}

} // namespace
} // namespace engine

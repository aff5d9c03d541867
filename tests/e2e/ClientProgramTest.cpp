/*
 * Starts the client as a process of its own and judges it from outside, by its exit code, its
 * output and the screenshots it writes. The exit codes follow one scheme: 0 for a run that ended
 * as asked, 1 for one that failed and 2 for refused arguments. Variables passed beside the
 * arguments set the conditions, such as a video driver or a data folder that cannot be written.
 */
#include "engine/backend/sdl/images/Png.h"
#include "tests/support/ClientProcess.h"

#include <gmock/gmock.h>

#include <csignal>

namespace test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Its presence shows that the start got this far, its absence that the client stopped before. It
// has to match the client's wording exactly, as a check for absence holds for any other text.
constexpr std::string_view k_startupLine = "Initializing KestrovanLib...";

TEST(ClientProgramTest, AHeadlessRunStartsUpAndWritesItsScreenshot) {
    const TemporaryFolder folder;
    // The environment names the x11 driver although the run is headless, and the run still has to
    // succeed.
    ClientProcess client({"--headless", "--frames", "10", "--screenshot", folder / "last.png"},
                         {"SDL_VIDEODRIVER=x11"});
    EXPECT_EQ(client.WaitForExitCode(), 0) << client.GetOutput();
    // Without its first letter the word matches both "Error" and "error".
    EXPECT_THAT(client.GetOutput(), AllOf(HasSubstr(k_startupLine), Not(HasSubstr("rror"))));

    const auto screenshot = engine::ReadPng(folder / "last.png");
    ASSERT_TRUE(screenshot);
    EXPECT_EQ(screenshot->width, 1920);
    EXPECT_EQ(screenshot->height, 1080);
}

TEST(ClientProgramTest, TwoHeadlessRunsWithOneSeedGiveOneScreenshotAndLogTheSeed) {
    const TemporaryFolder folder;
    std::vector<engine::Bitmap> screenshots;
    for (const char* name : {"first.png", "second.png"}) {
        ClientProcess client({"--headless", "--seed", "1234", "--frames", "30", "--screenshot", folder / name});
        // A failed assertion leaves the test here, so both screenshots are in the list when they
        // are compared below.
        ASSERT_EQ(client.WaitForExitCode(), 0) << client.GetOutput();
        EXPECT_THAT(client.GetOutput(), HasSubstr("The random seed is 1234"));
        screenshots.push_back(*engine::ReadPng(folder / name));
    }
    EXPECT_EQ(screenshots[0].pixels, screenshots[1].pixels);

    ClientProcess unseeded({"--headless", "--frames", "1"});
    ASSERT_EQ(unseeded.WaitForExitCode(), 0);
    EXPECT_THAT(unseeded.GetOutput(), HasSubstr("--seed"));
}

TEST(ClientProgramTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // On Linux /proc takes no new files, not even from root, so the write fails whoever runs the
    // test.
    ClientProcess client({"--headless", "--frames", "1", "--screenshot", "/proc/last.png"});
    EXPECT_EQ(client.WaitForExitCode(), 1);
    EXPECT_THAT(client.GetOutput(), HasSubstr("last.png"));
}

TEST(ClientProgramTest, AStartThatCannotInstallTheScriptFilesShowsWhyAndFailsTheRun) {
    ClientProcess client({"--headless", "--frames", "10"}, {"XDG_DATA_HOME=/proc/kestrovan-unwritable"});
    EXPECT_EQ(client.WaitForExitCode(), 1);
    EXPECT_THAT(client.GetOutput(), AllOf(HasSubstr("Error unpacking"), HasSubstr("cannot be installed")));
}

TEST(ClientProgramTest, BadArgumentsGiveTheUsageAndStartNothing) {
    // Covers an unknown option and values that are missing, negative or followed by a letter. With
    // "--screenshot", "--headless" the second option must not be taken for the file name.
    const std::vector<std::string> cases[] = {{"--unknown"},      {"--frames"},     {"--frames", "-1"},
                                              {"--frames", "2x"}, {"--screenshot"}, {"--screenshot", "--headless"},
                                              {"--seed"},         {"--seed", "x"}};
    for (const auto& arguments : cases) {
        ClientProcess client(arguments);
        EXPECT_EQ(client.WaitForExitCode(), 2);
        EXPECT_THAT(client.GetOutput(), AllOf(HasSubstr("Usage:"), Not(HasSubstr(k_startupLine))));
    }
}

TEST(ClientProgramTest, WithoutADisplayItSaysSoInOneLine) {
    // The first case adds no variables, the second names a display number at which no server is
    // expected.
    const std::vector<std::string> environments[] = {{}, {"DISPLAY=:65001"}};
    for (const auto& variables : environments) {
        ClientProcess client({}, variables);
        EXPECT_EQ(client.WaitForExitCode(), 1);
        const std::string output = client.GetOutput();
        EXPECT_THAT(output, AllOf(HasSubstr("no display"), HasSubstr("--headless")));
        // One newline means one finished line, so nothing else may be printed beside the message.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST(ClientProgramTest, ASignalEndsItCleanlyWithAndWithoutAWindow) {
    const std::pair<int, std::vector<std::string>> cases[] = {{SIGTERM, {"--headless"}}, {SIGINT, {}}};
    for (const auto& [signal, arguments] : cases) {
        ClientProcess client(arguments, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        // The signal has to wait for the startup line. Sent earlier, it could arrive before the
        // client handles signals and kill it, which would not give exit code 0.
        ASSERT_TRUE(client.WaitForOutput(k_startupLine)) << client.GetOutput();
        client.Signal(signal);
        EXPECT_EQ(client.WaitForExitCode(), 0) << client.GetOutput();
    }
}

} // namespace
} // namespace test

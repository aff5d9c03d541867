/*
 * Starts the client as a process of its own with a broken rules library or broken assets, and
 * checks that it names the fault in its output and exits with code 1. Each case of the first test
 * builds an Installation, hands its environment variable to a ClientProcess and reads the exit
 * code and output once the run has ended. The second test starts the client without the headless
 * option and ends it with a signal after the fault has shown.
 */
#include "engine/storage/Files.h"
#include "tests/support/ClientProcess.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr int k_failedRun = 1;

/// A copy of the packaged assets, which the client reads in place of its own, without one file or folder.
class Installation {
public:
    // Copies the assets first and removes from the copy, so the source tree stays whole. The
    // settings file written last points Paths_Assets at that copy.
    explicit Installation(std::string_view removed) {
        fs::copy(fs::path(KESTROVAN_SOURCE_DIR) / "assets", GetAssets(), fs::copy_options::recursive);
        // An empty name joined to the path would still name the asset folder, and the whole copy
        // would go.
        if (!removed.empty())
            fs::remove_all(GetAssets() / removed);
        const std::string settings = "string Paths_Assets=" + GetAssets().string() + "\n";
        const engine::Result<> written =
            engine::WriteFile(m_folder / "config/kestrovan/settings.txt", engine::AsBytes(settings), engine::Flush::No);
        engine::Check(static_cast<bool>(written), "The settings of the test cannot be written.");
    }

    fs::path GetAssets() const { return m_folder / "assets"; }
    std::string GetConfigVariable() const { return "XDG_CONFIG_HOME=" + (m_folder / "config").string(); }

private:
    TemporaryFolder m_folder;
};

std::size_t CountOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    // The search resumes one character after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(StartupFault, EachFaultOfTheInstallationIsNamedAndFailsTheRun) {
    struct Case {
        std::string_view library;
        /// Relative to the assets.
        std::string_view removed;
        /// "{tables}" stands for the folder of the text tables, and "{program}" for that of the client.
        std::string_view reason;
    };
    const Case cases[] = {
        {"/nowhere/libKestrovanLib.so", "",
         "The rules library cannot be loaded - /nowhere/libKestrovanLib.so: cannot open shared object file: No such "
         "file or directory"},
        {"libFaultyLibrary.so", "",
         "The rules library {program}/libFaultyLibrary.so lacks 101 of its 111 entry points: SelectGameOptionWithData, "
         "ResendGameOptionsList, GetOutputMessageLogCount and 98 more."},
        {"", "Localization", "The text tables are missing: the folder {tables} does not exist."},
        {"", "Localization/Kes_Ingame/Log.csv",
         "The text tables are incomplete: Kes_Ingame/Log.csv is missing from {tables}."},
    };
    for (const Case& each : cases) {
        // Declared before the client and so destroyed after it: the folder object outlives the
        // process that reads from it.
        const Installation installation(each.removed);
        // The pattern comes from the table at run time, hence fmt::runtime. The program folder is
        // that of the test's own executable, so the second case holds only if the client reports
        // the same folder.
        const std::string reason = fmt::format(
            fmt::runtime(each.reason), fmt::arg("tables", (installation.GetAssets() / "Localization").string()),
            fmt::arg("program", fs::read_symlink("/proc/self/exe").parent_path().string()));
        SCOPED_TRACE(reason);
        std::vector<std::string> variables{installation.GetConfigVariable()};
        if (!each.library.empty())
            variables.push_back(fmt::format("KESTROVAN_LIBRARY={}", each.library));

        ClientProcess client({"--headless", "--frames", "30"}, variables);
        EXPECT_EQ(client.WaitForExitCode(), k_failedRun);
        const std::string output = client.GetOutput();
        // Where the fault is found, and again as the reason why the run failed.
        EXPECT_EQ(CountOf(output, reason), 2u) << output;
        EXPECT_THAT(output, HasSubstr("error: " + reason));
        // The game's scene, whose labels would load the texts, is never begun.
        EXPECT_THAT(output, Not(HasSubstr("Load Language Sheet")));
    }
}

TEST(StartupFault, AWindowClosedAfterAFailedStartEndsTheRunAsAFailure) {
    ClientProcess client(
        {}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "KESTROVAN_LIBRARY=/nowhere/libKestrovanLib.so"});
    // The signal must wait for this line; sent earlier, it could end the client before the start
    // has failed.
    ASSERT_TRUE(client.WaitForOutput("KestrovanLib: The rules library cannot be loaded")) << client.GetOutput();
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExitCode(), k_failedRun) << client.GetOutput();
}

} // namespace
} // namespace test

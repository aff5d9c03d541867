#include "tests/player/GameRun.h"
#include "tests/player/TutorialGame.h"
#include "tests/support/Sanitized.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <thread>

namespace player {
namespace {

using kestrovan::test::k_bSanitized;

class TutorialsTest : public testing::Test {
protected:
    test::ScopedEnvironment m_environment[2]{{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
};

/// Plays each in a process of its own, all at once where the cores allow, and says how many were clean.
std::uint64_t PlayEach(const std::vector<TutorialGame>& tutorials) {
    std::vector<RunJob> jobs;
    for (const TutorialGame& tutorial : tutorials) {
        jobs.push_back({tutorial.Name(), [tutorial] {
                            const TutorialOutcome outcome = PlayTutorial(tutorial);
                            return RunReport{.bClean = outcome.IsClean(),
                                             .bStopped = outcome.bStopped,
                                             .line = outcome.Describe(tutorial)};
                        }});
    }
    std::ostringstream lines;
    const RunSummary summary = PlayInProcesses(
        jobs, std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, static_cast<unsigned>(jobs.size())), {},
        lines);
    std::cout << lines.str();
    EXPECT_EQ(summary.clean, tutorials.size()) << lines.str();
    return summary.clean;
}

TutorialGame Tutorial(std::int32_t entry) {
    return {.entry = entry, .screenshotFolder = std::filesystem::current_path() / "screenshots" / "tutorials"};
}

TutorialGame HoldingStep(std::int32_t entry, std::size_t step) {
    TutorialGame tutorial = Tutorial(entry);
    tutorial.holdStep = step;
    return tutorial;
}

TutorialGame AtTheDefaultSpeed(std::int32_t entry) {
    TutorialGame tutorial = Tutorial(entry);
    tutorial.bDefaultSpeed = true;
    return tutorial;
}

TEST_F(TutorialsTest, EachTutorialIsPlayedToItsEndByPointerAlone) {
    if (k_bSanitized)
        GTEST_SKIP() << "The sanitized build plays the first tutorial only.";
    // Entry 2's Deploy text is held past the 5 s in which the US overlay closes, while its country test is due; entry
    // 1 at a new player's animation speed checks that its sync waits hold when animations take their real time.
    PlayEach(
        {Tutorial(0), Tutorial(1), AtTheDefaultSpeed(1), Tutorial(2), HoldingStep(2, 208), Tutorial(3), Tutorial(13)});
}

TEST_F(TutorialsTest, TheFirstTutorialIsPlayedToItsEndUnderTheSanitizers) {
    if (!k_bSanitized)
        GTEST_SKIP() << "The release build plays every tutorial.";
    PlayEach({Tutorial(0)});
}

} // namespace
} // namespace player

/*
 * Checks how arguments turn into a default game, a tutorial or a resumed game, and what becomes of
 * those that are refused. Values and their limits go straight to the parser through Parse. Where
 * the exit code and the printed text matter, the client is started as a process, and the missing
 * startup line shows that it stopped before the library began.
 */
#include "app/CommandLine.h"
#include "tests/support/ClientProcess.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

// The list starts with the first option, without a program name. It holds bare pointers, so the
// strings have to outlive the call.
engine::Result<CommandLine> Parse(std::vector<const char*> arguments) {
    return CommandLine::Parse(arguments);
}

TEST(CommandLine, ChoosesTheDefaultGame) {
    // The words of the command line differ from the names in the code: "hot-seat" gives
    // PlayerType::Human.
    const auto chosen = Parse({"--side", "us", "--opponent", "hot-seat", "--scenario", "3"});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->defaultGame.side, EChooseSidesMethod::CREATORUS);
    EXPECT_EQ(chosen->defaultGame.opponent, PlayerType::Human);
    EXPECT_EQ(chosen->defaultGame.scenario, 3u);

    const auto other = Parse({"--side", "jihadist", "--opponent", "bot"});
    ASSERT_TRUE(other);
    EXPECT_EQ(other->defaultGame.side, EChooseSidesMethod::CREATORJIHADIST);
    EXPECT_EQ(other->defaultGame.opponent, PlayerType::Bot);
    // Without an option the opponent is the AI, which is a different value from the Bot that "bot"
    // chooses.
    EXPECT_EQ(Parse({})->defaultGame.opponent, PlayerType::AI);
    EXPECT_FALSE(Parse({})->bResume);
    EXPECT_TRUE(Parse({"--side", "us", "--resume"})->bResume);
}

TEST(CommandLine, RefusesAGameItDoesNotKnow) {
    // Words have to match exactly: "US" is refused where "us" is taken, and so is "human". Of the
    // scenarios, 0 and 5 lie just outside the range of 1 to 4, and 4294967296 is 2^32, one more
    // than an unsigned 32-bit number can hold.
    const std::vector<const char*> cases[] = {
        {"--side"},          {"--side", "US"},     {"--opponent", "human"},      {"--opponent"},
        {"--scenario", "x"}, {"--scenario", "-1"}, {"--scenario", "4294967296"}, {"--scenario", "0"},
        {"--scenario", "5"}};
    for (const auto& arguments : cases)
        EXPECT_FALSE(Parse(arguments)) << arguments.front() << " " << (arguments.size() > 1 ? arguments[1] : "");
}

TEST(CommandLine, TakesEveryScenarioOfTheGame) {
    // The two ends of the valid range, next to the 0 and 5 that are refused.
    for (const char* scenario : {"1", "4"})
        EXPECT_TRUE(Parse({"--scenario", scenario})) << scenario;
}

TEST(CommandLine, AScenarioOutsideTheGamePrintsTheUsageAndPlaysNothing) {
    for (const char* scenario : {"0", "5", "9"}) {
        SCOPED_TRACE(scenario);
        test::ClientProcess client({"--headless", "--frames", "10", "--scenario", scenario});
        EXPECT_EQ(client.WaitForExitCode(), 2);
        EXPECT_THAT(client.GetOutput(), testing::AllOf(testing::HasSubstr("1 to 4"), testing::HasSubstr("Usage:"),
                                                       testing::Not(testing::HasSubstr("Initializing KestrovanLib"))));
    }
}

TEST(CommandLine, TheUsageNamesTheChoices) {
    EXPECT_THAT(std::string(CommandLine::GetUsage()),
                testing::AllOf(testing::HasSubstr("--side"), testing::HasSubstr("--opponent"),
                               testing::HasSubstr("--scenario"), testing::HasSubstr("--resume"),
                               testing::HasSubstr("--tutorial")));
}

TEST(CommandLine, TakesEveryTutorialAndRefusesANumberThatNamesNoneWithTheValidNumbers) {
    // The valid numbers leave a gap between 3 and 13, so comparing with a lowest and a highest
    // number would not be enough. The 4 and 12 refused below are the edges of that gap.
    for (const std::int32_t tutorial : {0, 1, 2, 3, 13}) {
        // The string needs a name of its own because Parse gets a pointer into it.
        const std::string number = std::to_string(tutorial);
        const auto chosen = Parse({"--tutorial", number.c_str()});
        ASSERT_TRUE(chosen) << tutorial;
        EXPECT_EQ(chosen->tutorial, tutorial);
    }
    // As 0 is a valid tutorial, choosing none has to give an empty value and not 0.
    EXPECT_EQ(Parse({})->tutorial, std::nullopt);
    const std::vector<const char*> cases[] = {
        {"--tutorial"}, {"--tutorial", "4"}, {"--tutorial", "12"}, {"--tutorial", "-1"}, {"--tutorial", "x"}};
    for (const auto& arguments : cases) {
        const auto refused = Parse(arguments);
        ASSERT_FALSE(refused) << (arguments.size() > 1 ? arguments[1] : "");
        EXPECT_THAT(refused.GetError().message, testing::HasSubstr("0, 1, 2, 3, 13"));
    }
}

TEST(CommandLine, AnUnknownTutorialPrintsTheUsageAndStartsNothing) {
    // 7 lies inside the gap, between two valid numbers.
    test::ClientProcess client({"--headless", "--frames", "10", "--tutorial", "7"});
    EXPECT_EQ(client.WaitForExitCode(), 2);
    EXPECT_THAT(client.GetOutput(), testing::AllOf(testing::HasSubstr("0, 1, 2, 3, 13"), testing::HasSubstr("Usage:"),
                                                   testing::Not(testing::HasSubstr("Initializing KestrovanLib"))));
}

TEST(CommandLine, ResumeWithoutALeftGameSaysSoAndExitsAsABadArgumentDoes) {
    test::ClientProcess client({"--headless", "--frames", "10", "--resume"});
    // The same code as for a refused argument. The startup line must be missing here too, so the
    // search for a game to resume has to come before the library starts.
    EXPECT_EQ(client.WaitForExitCode(), 2);
    EXPECT_THAT(client.GetOutput(), testing::AllOf(testing::HasSubstr("There is no game to resume"),
                                                   testing::Not(testing::HasSubstr("Initializing KestrovanLib"))));
}

} // namespace
} // namespace kestrovan

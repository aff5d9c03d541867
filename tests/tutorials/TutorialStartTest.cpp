#include "tutorials/start/TutorialStart.h"
#include "board/TutorialRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Folders.h"
#include "library/LibraryServices.h"
#include "shell/ScreenManager.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"
#include "tests/tutorials/TutorialSteps.h"
#include "tutorials/runner/Tutorial.h"

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace kestrovan {
namespace {

using ::test::MakeStep;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = TutorialStepType;

// The hash starts at 5381; each UTF-16 unit multiplies it by 33 and is then added, in 32 unsigned
// bits. "a" gives 5381 * 33 + 97 = 177670. The two-byte character is the single unit 233, so it
// gives 177573 + 233 = 177806. The surrogate pair adds 55357 and then 56832: 232930 * 33 + 56832 =
// 7743522.
TEST(TutorialStart, TheNameHashIsTakenOverTheUtf16UnitsOfTheName) {
    const std::pair<std::string_view, std::uint32_t> rows[] = {
        {"", 5381},
        {"a", 177670},
        {"USA", 193472366},
        {"Jihadist", 1393175637},
        {"Afghanistan", 1880040585},
        {"Troop Track", 1801064142},
        {"Plot 2 Token", 1387452151},
        // Above 2^31, which a signed sum would get wrong.
        {"Indonesia/Malaysia", 2353455935},
        // One UTF-16 unit, where UTF-8 has two bytes.
        {"\xC3\xA9", 177806},
        // A surrogate pair.
        {"\xF0\x9F\x98\x80", 7743522},
    };
    for (const auto& [name, hash] : rows)
        EXPECT_EQ(TutorialStart::CreateSelectionNameHash(name), hash) << name;
}

// A die step keeps its first result in the hint and its second in the id, so a second of 0 means
// that one die was rolled.
TutorialStep Die(std::uint16_t first, std::uint16_t second) {
    return MakeStep({.type = Type::DieRollResult, .hint = first, .id = second});
}
TutorialStep Draw(std::uint16_t card) {
    return MakeStep({.type = Type::DrawCardFromDeck, .id = card});
}
// The player's number travels in instanceType and the choice of sides in the hint. Passing 0 as
// flags makes a step that CreateLibraryStart must not take for a player.
TutorialStep Player(std::int32_t number, std::string name, std::uint16_t chooseSides,
                    std::uint32_t flags = TutorialStep::ScenarioPlayer) {
    return MakeStep(
        {.type = Type::ScenarioParameters, .flags = flags, .hint = chooseSides, .instanceType = number, .name = name});
}

// Copies the filled front of a fixed array, so that the entries past the count do not take part in
// a comparison. The count must not exceed the array's size.
std::vector<int> Values(auto values, std::size_t count) {
    return {values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count)};
}

// Steps of other kinds are passed over. A second die counts only from 1 to 6: Die(4, 0) gives 4,
// Die(5, 3) gives 5 and 3, Die(6, 7) gives 6 alone, and Die(2, 6) gives 2 and 6. Dice and draws
// keep the script's order, each in a list of its own.
TEST(TutorialStart, TheDiceAndDrawsAreTakenInTableOrderWithASecondDieOnlyWhenItIsOne) {
    const std::vector<TutorialStep> steps{Die(4, 0), MakeStep({}), Draw(175), Die(5, 3),
                                          Draw(104), Die(6, 7),    Die(2, 6), Draw(128)};
    const TutorialLibraryStart start = TutorialStart::CreateLibraryStart(steps, 4);
    EXPECT_THAT(Values(start.randomDieResults, start.dieCount), ElementsAre(4, 5, 3, 6, 2, 6));
    EXPECT_THAT(Values(start.drawDeckOrder, start.drawCount), ElementsAre(175, 104, 128));
    EXPECT_EQ(start.overflow, 0u);
    EXPECT_EQ(start.parameters.scenario, 4u);
}

// Two draws are too many. The single die ahead of the pairs shifts them by one, so the last pair
// is split: its first die takes the last place and its second is left out. That makes 2 + 1 = 3 in
// the shared overflow count, which relies on an even array size.
TEST(TutorialStart, MoreDrawsAndDiceThanTheArraysHoldAreLeftOutAndCounted) {
    std::vector<TutorialStep> steps(TutorialLibraryStart::k_maxScriptedValues + 2, Draw(157));
    steps.push_back(Die(1, 0));
    for (std::size_t die = 0; die < TutorialLibraryStart::k_maxScriptedValues / 2; ++die)
        steps.push_back(Die(2, 3));
    const TutorialLibraryStart start = TutorialStart::CreateLibraryStart(steps, 1);
    EXPECT_EQ(start.drawCount, TutorialLibraryStart::k_maxScriptedValues);
    EXPECT_EQ(start.dieCount, TutorialLibraryStart::k_maxScriptedValues);
    EXPECT_EQ(start.overflow, 3u);
}

// Opponent and setup steps go to separate lists in script order, and the player's own step goes to
// neither.
TEST(TutorialStart, ScriptedStepsCarryANameHashOnlyWhenTheyHaveNoId) {
    const std::vector<TutorialStep> steps{
        MakeStep({.type = Type::OpponentAction, .hint = 0xA044, .id = 195, .instanceType = 3, .name = "Velmora"}),
        MakeStep({.type = Type::OpponentAction,
                  .flags = TutorialStep::WaitForAIAction,
                  .hint = 0xA038,
                  .data = 9,
                  .instanceType = 1}),
        MakeStep({.type = Type::SetupAction, .hint = 0xA047, .instanceType = 2, .name = "India"}),
        MakeStep({.type = Type::UserAction, .hint = 0xA050, .instanceType = 2, .name = "Spain"}),
        MakeStep({.type = Type::SetupAction, .hint = 0xA047, .instanceType = 2, .name = "Thailand"}),
    };
    const TutorialLibraryStart start = TutorialStart::CreateLibraryStart(steps, 1);
    // Puts the hint, id, optional data, instance type and name hash into one string, so that a
    // mismatch shows the whole step.
    const auto fields = [](const TutorialAIStep& step) {
        return fmt::format("{:#x} {} {} {} {}", static_cast<std::uint16_t>(step.selectionHint), step.selectionID,
                           step.selectionOptionalData, static_cast<std::int32_t>(step.selectionInstanceType),
                           step.selectionInstanceNameHash);
    };
    std::vector<std::string> opponent;
    std::ranges::transform(start.aiSteps, std::back_inserter(opponent), fields);
    std::vector<std::string> setup;
    std::ranges::transform(start.setupSteps, std::back_inserter(setup), fields);
    // The first step has an id, so its hash stays 0 although it is named. The second has neither
    // id nor name and carries 5381, the hash of an empty name, rather than 0.
    EXPECT_THAT(opponent, ElementsAre("0xa044 195 0 3 0", "0xa038 0 9 1 5381"));
    EXPECT_THAT(setup, ElementsAre(fmt::format("0xa047 0 0 2 {}", HashInstanceName("India")),
                                   fmt::format("0xa047 0 0 2 {}", HashInstanceName("Thailand"))));
}

// Flattens the parameters and both players into one line. The expected strings of the next test
// follow this order of fields, so the two must change together.
std::string Describe(const TutorialLibraryStart& start) {
    const auto& [first, second] = start.players;
    const auto player = [](const AppPlayerData& data) {
        return fmt::format("{} {}/{} {}/{} type {} level {} {} {} \"{}\"", data.id, data.userAvatars[0],
                           data.userAvatars[1], data.userRatings[0], data.userRatings[1],
                           static_cast<int>(data.playerType), data.aiDifficultyLevel, data.networkPlayerState,
                           data.networkPlayerTimer, data.name.GetText());
    };
    const GameParameters& game = start.parameters;
    return fmt::format("scenario {} cards {} sides {} decks {} {} {}; {}; {}", game.scenario, game.additionalCardFlags,
                       static_cast<int>(game.chooseSidesMethod), game.deckCount, game.jihadistIdeology, game.usResolve,
                       player(first), player(second));
}

TEST(TutorialStart, ThePlayersAreNamedAndTheSidesChosenByTheScriptsPlayerSteps) {
    struct Case {
        std::string_view what;
        std::vector<TutorialStep> steps;
        std::string expected;
    };
    // A script changes the names and the choice of sides; these other values stay the same in
    // every row. The first player has type 0, the second type 2 with difficulty level 3.
    const std::string human = "123 1/2 0/0 type 0 level 0 0 0";
    const std::string ai = "456 1/2 0/0 type 2 level 3 0 0";
    // In the third row the choice of sides goes from 1 to 2 and stays there, because the last
    // step's 0 leaves it alone, while that step's name still replaces "Bot". In the last row 40
    // characters are cut to 31.
    const Case cases[] = {
        {"no player steps",
         {},
         fmt::format("scenario 1 cards 0 sides 0 decks 1 0 0; {} \"Player\"; {} \"Opponent\"", human, ai)},
        {"both players, the US first",
         {Player(1, "USA", 1), Player(2, "Jihadist", 0)},
         fmt::format("scenario 1 cards 0 sides 1 decks 1 0 0; {} \"USA\"; {} \"Jihadist\"", human, ai)},
        {"the last choice of sides wins, and a zero chooses none",
         {Player(2, "Bot", 1), Player(1, "Ann", 2), Player(2, "Rival", 0)},
         fmt::format("scenario 1 cards 0 sides 2 decks 1 0 0; {} \"Ann\"; {} \"Rival\"", human, ai)},
        {"steps without the flag or of another player change nothing",
         {Player(1, "USA", 1, 0), Player(3, "Third", 1), Player(0, "None", 1)},
         fmt::format("scenario 1 cards 0 sides 0 decks 1 0 0; {} \"Player\"; {} \"Opponent\"", human, ai)},
        {"a long name is cut to the record's room",
         {Player(1, std::string(40, 'x'), 0)},
         fmt::format("scenario 1 cards 0 sides 0 decks 1 0 0; {} \"{}\"; {} \"Opponent\"", human, std::string(31, 'x'),
                     ai)},
    };
    for (const Case& row : cases)
        EXPECT_EQ(Describe(TutorialStart::CreateLibraryStart(row.steps, 1)), row.expected) << row.what;
}

/// An engine with the library over the stand-in, a data folder and an empty game scene to load.
class TutorialStartRun : public testing::Test {
protected:
    explicit TutorialStartRun(standin::TestMode mode = standin::TestMode::Scripted) : m_standIn(mode) {
        m_engine.GetServices().Emplace<engine::Folders>(m_home.GetPath(), m_home / "config", m_home.GetPath(),
                                                        m_home.GetPath());
        InstallLibraryServices(m_engine, test::StandIn::GetFile());
        m_engine.GetScenes().Register(std::string(ToSceneName(ScreenId::InGameAlt)), [](engine::Scene&) {});
        // The navigator's first frame opens no game of its own, so that only a start loads the game scene.
        m_engine.GetServices().Emplace<StartUpGame>([](engine::Engine&) {});
        // Drops the calls recorded during the setup, so that a test sees just those it causes
        // itself.
        m_standIn.TakeCalls();
        m_engine.GetScenes().Register("Elsewhere", [](engine::Scene&) {});
    }
    // A test may leave the static span pointing at its own local steps, which are gone by now, so
    // the earlier script must be put back before another test reads it.
    ~TutorialStartRun() override {
        Tutorial::s_CurrentTutorialSteps = m_chosenSteps;
        Tutorial::s_CurrentTutorialIndex = m_chosenIndex;
    }

    std::vector<std::string> TakeStarts() {
        std::vector<std::string> starts;
        for (std::string& call : m_standIn.TakeCalls()) {
            if (call.starts_with("StartTutorial("))
                starts.push_back(std::move(call));
        }
        return starts;
    }

    const std::span<const TutorialStep> m_chosenSteps = Tutorial::s_CurrentTutorialSteps;
    const std::int32_t m_chosenIndex = Tutorial::s_CurrentTutorialIndex;
    test::TemporaryFolder m_home;
    test::StandIn m_standIn;
    test::TestEngine m_engine;
};

// The numbers lie in the gap between 3 and 13 and on both sides of the known range. Comparing the
// span's data pointer shows that the very same script is still chosen, not an equal one.
TEST_F(TutorialStartRun, AnUnknownNumberPointsTheFilesAtTheTutorialsSlotAndStartsNothing) {
    const std::vector<TutorialStep> chosen{MakeStep({})};
    Tutorial::s_CurrentTutorialSteps = chosen;
    Tutorial::s_CurrentTutorialIndex = 3;
    for (const std::int32_t number : {4, 12, -1, 14}) {
        TutorialStart::StartTutorial(m_engine, number);
        EXPECT_THAT(m_standIn.TakeCalls(), IsEmpty()) << number;
    }
    EXPECT_EQ(Tutorial::s_CurrentTutorialSteps.data(), chosen.data());
    EXPECT_EQ(Tutorial::s_CurrentTutorialIndex, 3);
    // The two file names are set even though no tutorial was found, so the slot is chosen
    // regardless of the number.
    const ScreenManager& screens = ScreenManager::instance(m_engine);
    EXPECT_EQ(screens.s_shortFilename, m_home / "Save0Short.dat");
    EXPECT_EQ(screens.s_fullFilename, m_home / "Save0Full.dat");
    EXPECT_FALSE(TutorialStartMark::Of(m_engine.GetServices()).bPending);
    // A scene load takes effect in later frames, so a few must run before its absence proves
    // anything.
    m_engine.Step(3);
    EXPECT_FALSE(m_engine.GetScenes().IsLoaded(ToSceneName(ScreenId::InGameAlt)));
}

TEST_F(TutorialStartRun, EachTutorialChoosesItsScriptStartsTheLibrarysGameMarksItAndLoadsTheGameScene) {
    for (const TutorialEntry& entry : TutorialStart::m_TutorialEntries.Get()) {
        // The previous round left the mark set, and without this reset the check below would pass
        // even if a start did not set it.
        TutorialStartMark::Of(m_engine.GetServices()).bPending = false;
        TutorialStart::StartTutorial(m_engine, entry.m_TutorialIndex);
        EXPECT_EQ(Tutorial::s_CurrentTutorialSteps.data(), entry.m_TutorialSteps.data());
        EXPECT_EQ(Tutorial::s_CurrentTutorialSteps.size(), entry.m_TutorialSteps.size());
        EXPECT_EQ(Tutorial::s_CurrentTutorialIndex, entry.m_TutorialIndex);
        const std::vector<std::string> starts = TakeStarts();
        ASSERT_EQ(starts.size(), 1u) << entry.m_TutorialIndex;
        // In the format string a doubled brace stands for one brace, so scenario 1 gives
        // "StartTutorial({1, 0, ".
        EXPECT_THAT(starts[0], testing::StartsWith(fmt::format("StartTutorial({{{}, 0, ", entry.m_TutorialGameType)));
        EXPECT_TRUE(TutorialStartMark::Of(m_engine.GetServices()).bPending);
        ASSERT_TRUE(m_engine.StepUntilOtherThread(
            [&] { return m_engine.GetScenes().GetActiveScene().GetName() == ToSceneName(ScreenId::InGameAlt); }));
    }
    EXPECT_THAT(TutorialStart::m_TutorialEntries.Get().size(), 5u);
    EXPECT_EQ(TutorialStart::m_TutorialEntries.Find(4), nullptr);
}

/// What each tutorial's script gives the library, as its notes list it.
struct LibraryInputs {
    std::int32_t tutorial;
    std::uint32_t scenario;
    std::string_view localName;
    std::string_view opponentName;
    int chooseSides;
    std::vector<int> draws;
    std::vector<int> dice;
    // How many steps the opponent's list in the recorded call must hold; their contents are not
    // compared.
    std::size_t opponentSteps;
};

const std::vector<int> k_operationsDraws{122, 104, 128, 115, 135, 139, 157, 142, 172, 163,
                                         178, 165, 185, 192, 195, 204, 200, 206, 214};
const std::vector<int> k_operationsDice{2, 1, 5, 6, 4, 6, 1, 1, 5, 6, 4, 1, 2, 6,
                                        6, 2, 1, 3, 2, 2, 3, 4, 3, 3, 4, 6, 2};
// The first eighteen cards of k_operationsDraws, without its final 214.
const std::vector<int> k_shortDraws{122, 104, 128, 115, 135, 139, 157, 142, 172,
                                    163, 178, 165, 185, 192, 195, 204, 200, 206};

// This holds only for the real scripts, which the stub tables of a partial build do not have.
TEST_F(TutorialStartRun, EveryTutorialGivesTheLibraryTheInputsOfItsScript) {
    const LibraryInputs tutorials[] = {
        {0, 1, "Jihadist", "USA", 0, k_shortDraws, {}, 0},
        {1, 1, "Jihadist", "USA", 0, k_operationsDraws, k_operationsDice, 39},
        {2, 1, "USA", "Jihadist", 1, k_operationsDraws, k_operationsDice, 55},
        {3, 1, "Jihadist", "USA", 0, k_shortDraws, {}, 0},
        {13,
         4,
         "USA",
         "Jihadist",
         1,
         {175, 104, 128, 115, 135, 148, 142, 129, 172, 163, 178, 165, 185, 192, 195, 204, 200, 206},
         {4, 4, 6, 4, 4, 5, 4, 2, 5, 3, 5},
         11},
    };
    for (const LibraryInputs& inputs : tutorials) {
        TutorialStart::StartTutorial(m_engine, inputs.tutorial);
        const std::vector<std::string> starts = TakeStarts();
        ASSERT_EQ(starts.size(), 1u) << inputs.tutorial;
        const std::string& call = starts[0];
        // The call's text is checked from both ends. This part runs up to the opening bracket of
        // the opponent's steps and repeats the player values that Describe's rows expect, such as
        // 456, 1, 2, 0, 0, 2, 3, 0, 0 for the second player.
        const std::string leading =
            fmt::format("StartTutorial({{{}, 0, {}, 1, 0, 0}}, [{{123, 1, 2, 0, 0, 0, 0, 0, 0, \"{}\"}}, "
                        "{{456, 1, 2, 0, 0, 2, 3, 0, 0, \"{}\"}}], 1, [], 0, [",
                        inputs.scenario, inputs.chooseSides, inputs.localName, inputs.opponentName);
        // The closing part starts at the bracket that ends the opponent's steps. A script without
        // dice joins to nothing and must end in "[])".
        const std::string trailing =
            fmt::format("], [{}], [{}])", fmt::join(inputs.draws, ", "), fmt::join(inputs.dice, ", "));
        EXPECT_THAT(call, testing::StartsWith(leading)) << inputs.tutorial;
        EXPECT_THAT(call, testing::EndsWith(trailing)) << inputs.tutorial << ": " << call;
        // The checks above do not stop the test when they fail. Without this guard a short call
        // would make the unsigned subtraction wrap, or make substr throw for a start beyond the
        // end.
        if (call.size() >= leading.size() + trailing.size()) {
            const std::string_view opponent =
                std::string_view(call).substr(leading.size(), call.size() - leading.size() - trailing.size());
            // Each step is printed in one pair of braces, so counting the opening ones counts the
            // steps.
            EXPECT_EQ(static_cast<std::size_t>(std::ranges::count(opponent, '{')), inputs.opponentSteps)
                << inputs.tutorial;
        }
        m_engine.Step(2);
    }
}

} // namespace
} // namespace kestrovan

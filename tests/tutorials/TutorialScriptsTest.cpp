/*
 * Holds the built-in tutorial scripts against a table of facts written by hand. The parameterized
 * tests run once for each row of k_Scripts and reach the parsed script through the row's table,
 * while the raw text from GetTutorialScriptFiles serves to check line numbers and to compare the
 * embedded copy with the file on disk. Two further tests look across scripts: one gathers the
 * callouts that all of them use, the other lines up the actions of the two operations games. The
 * tables return the same parsed script on each call, so the tests only read it.
 */
#include "tutorials/scripts/TutorialScriptFiles.h"
#include "tutorials/scripts/TutorialScriptTable.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kestrovan {
namespace {

using Type = TutorialStepType;

/// What each script must be, written down apart from the files so that a slip in a file shows.
struct ScriptCase {
    // Appended to the GoogleTest name, so it may hold only letters, digits and underscores.
    std::string_view name;
    // Points at a static member of the script's class, so the row owns nothing and the pointer
    // stays valid when rows are copied.
    const TutorialScriptTable* table;
    // Serves both as the name to look up among the built-in files and as the path below
    // KESTROVAN_SOURCE_DIR.
    std::string_view file;
    std::int32_t entry;
    std::uint16_t gameType;
    // Counts steps after ranges are spread out, not lines of the file.
    std::size_t stepCount;
    // The steps before this index are all data, but data steps may also come later: the operations
    // games have 19 draws and 27 dice, far more than fit in the 20 steps before their first
    // interactive one.
    std::int32_t firstInteractiveStep;
    Type lastStepType;
    // What the tutorial start hands the library.
    std::string_view localName;
    std::string_view opponentName;
    // The hint of the ScenarioParameters steps, or 0 when none of them gives one. In the table it
    // is 1 exactly where the local player is "USA".
    std::uint16_t chooseSides;
    // In step order, and compared in that order.
    std::vector<std::uint16_t> draws;
    // A flat list in step order in which a step with two dice adds two entries, so its length is
    // not the number of DieRollResult steps.
    std::vector<std::uint8_t> dice;
    /// Ranges of step numbers, first and last.
    std::vector<std::pair<std::size_t, std::size_t>> opponentSteps;
};

const std::vector<std::uint16_t> k_Draws{122, 104, 128, 115, 135, 139, 157, 142, 172,
                                         163, 178, 165, 185, 192, 195, 204, 200, 206};
// Copies k_Draws and adds one card. Objects in one source file are initialized from top to bottom,
// so this has to stay below k_Draws and above k_Scripts, which copies it in turn.
const std::vector<std::uint16_t> k_OperationsDraws = [] {
    std::vector<std::uint16_t> draws = k_Draws;
    draws.push_back(214);
    return draws;
}();
// Shared by both operations games, which play out the same rolls. With 27 entries the count is
// odd, so at least one of the steps behind it rolls a single die.
const std::vector<std::uint8_t> k_OperationsDice{2, 1, 5, 6, 4, 6, 1, 1, 5, 6, 4, 1, 2, 6,
                                                 6, 2, 1, 3, 2, 2, 3, 4, 3, 3, 4, 6, 2};

// Step numbers here are indexes from 0, so a change that inserts or removes a step in a script
// shifts the later opponent ranges along with the step count. The last entry ends on a
// DieRollResult rather than on ExitTutorial.
const std::vector<ScriptCase> k_Scripts{
    {"MapAndCardTour",
     &TutorialSteps0::m_TutorialSteps,
     "tutorials/scripts/TutorialSteps0.tut",
     0,
     1,
     47,
     20,
     Type::ExitTutorial,
     "Jihadist",
     "USA",
     0,
     k_Draws,
     {},
     {}},
    {"JihadistOperations",
     &TutorialSteps1::m_TutorialSteps,
     "tutorials/scripts/TutorialSteps1.tut",
     1,
     1,
     414,
     20,
     Type::ExitTutorial,
     "Jihadist",
     "USA",
     0,
     k_OperationsDraws,
     k_OperationsDice,
     {{97, 98},   {103, 103}, {111, 112}, {116, 116}, {159, 160}, {166, 167}, {169, 170}, {172, 172},
      {174, 174}, {176, 176}, {178, 178}, {180, 180}, {183, 183}, {245, 246}, {250, 253}, {256, 256},
      {262, 263}, {266, 267}, {316, 317}, {320, 321}, {323, 323}, {330, 331}, {335, 335}, {365, 366}}},
    {"USOperations",
     &TutorialSteps2::m_TutorialSteps,
     "tutorials/scripts/TutorialSteps2.tut",
     2,
     1,
     467,
     20,
     Type::ExitTutorial,
     "USA",
     "Jihadist",
     1,
     k_OperationsDraws,
     k_OperationsDice,
     {{23, 24},   {29, 31},   {34, 34},   {49, 50},   {56, 57},   {60, 61},   {64, 65},   {68, 68},
      {132, 133}, {144, 145}, {150, 150}, {152, 152}, {156, 156}, {162, 162}, {164, 164}, {238, 239},
      {244, 246}, {250, 250}, {265, 266}, {313, 314}, {317, 318}, {321, 321}, {335, 336}, {339, 341},
      {383, 384}, {388, 388}, {391, 392}, {395, 395}, {432, 433}, {437, 439}, {442, 442}, {447, 447}}},
    {"ActionConcepts",
     &TutorialSteps3::m_TutorialSteps,
     "tutorials/scripts/TutorialSteps3.tut",
     3,
     1,
     36,
     20,
     Type::ExitTutorial,
     "Jihadist",
     "USA",
     0,
     k_Draws,
     {},
     {}},
    {"StrategyUS",
     &TutorialSteps_StrategyUS3::m_TutorialSteps,
     "tutorials/scripts/TutorialSteps_StrategyUS3.tut",
     13,
     4,
     47,
     27,
     Type::DieRollResult,
     "USA",
     "Jihadist",
     1,
     {175, 104, 128, 115, 135, 148, 142, 129, 172, 163, 178, 165, 185, 192, 195, 204, 200, 206},
     {4, 4, 6, 4, 4, 5, 4, 2, 5, 3, 5},
     {{27, 28}, {30, 36}, {40, 41}}},
};

// Gives the tests short ways to the row and its script. It stores nothing, so each call goes back
// to the table.
class TutorialScripts : public testing::TestWithParam<ScriptCase> {
protected:
    const ScriptCase& Row() const { return GetParam(); }
    const LoadedTutorialScript& Script() const { return Row().table->Get(); }
    // A view of the table's steps, not a copy; it is valid for as long as the table keeps its
    // script.
    std::span<const TutorialStep> Steps() const { return Row().table->Steps(); }
};

TEST_P(TutorialScripts, HaveTheirEntryLengthFirstAndLastStep) {
    const LoadedTutorialScript& script = Script();
    EXPECT_EQ(script.file, Row().file);
    EXPECT_EQ(script.entry, Row().entry);
    EXPECT_EQ(script.gameType, Row().gameType);
    // Stops the test on a wrong length, because the code below indexes the steps by numbers from
    // the row and calls back(), which needs at least one step.
    ASSERT_EQ(script.steps.size(), Row().stepCount);
    // Sources and steps run in parallel. The line test below relies on this when it uses a step's
    // index to read its source.
    EXPECT_EQ(script.sources.size(), script.steps.size());
    EXPECT_EQ(script.firstInteractiveStep, Row().firstInteractiveStep);
    // The runner starts on the first step that is not data for the library.
    for (std::int32_t i = 0; i < Row().firstInteractiveStep; ++i)
        EXPECT_TRUE(script.steps[static_cast<std::size_t>(i)].IsDataOnly()) << "step " << i;
    // Together with the loop above, this proves that the index is exactly the first interactive
    // step and not just one at or before it.
    EXPECT_FALSE(script.steps[static_cast<std::size_t>(Row().firstInteractiveStep)].IsDataOnly());
    EXPECT_EQ(script.steps.back().m_StepType, Row().lastStepType);
}

/// The lines of a built-in script, counted from 1.
std::vector<std::string_view> LinesOf(std::string_view file) {
    // The result is a list of views into the built-in text, so that text has to outlive the local
    // `files`.
    const auto files = GetTutorialScriptFiles();
    const auto found =
        std::find_if(files.begin(), files.end(), [&](const TutorialScriptFile& f) { return f.name == file; });
    // An empty entry at index 0 lets a line number be used directly as an index.
    std::vector<std::string_view> lines{std::string_view()};
    if (found == files.end())
        return lines;
    std::string_view text = found->text;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        // When the last line has no line end, `end` is npos and the rest of the text is dropped,
        // which ends the loop. A line end at the very end adds no empty line: "a\nb\n" gives "a"
        // and "b".
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// Reads the step numbers from the raw text a second time, without the parser, so an error in the
// parser's own numbering or line count cannot confirm itself.
TEST_P(TutorialScripts, AreNumberedWithoutGapsOnTheLinesTheyComeFrom) {
    const std::vector<std::string_view> lines = LinesOf(Row().file);
    const LoadedTutorialScript& script = Script();
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        const TutorialStepSource& source = script.sources[i];
        ASSERT_EQ(source.file, Row().file);
        // Guards both uses of the line number as an index below.
        ASSERT_LT(static_cast<std::size_t>(source.line), lines.size());
        std::istringstream words{std::string(lines[static_cast<std::size_t>(source.line)])};
        std::string dash;
        std::size_t first = 0;
        std::size_t last = 0;
        words >> dash >> first;
        // Reading a number stops at the hyphen of a range. For `- 4-6`, `first` is 4, the hyphen
        // is skipped and `last` becomes 6; for `- 4` the next character is a space and `last` is 4
        // as well.
        if (words.peek() == '-')
            words.ignore() >> last;
        else
            last = first;
        EXPECT_TRUE(dash == "-" && first <= i && i <= last) << "step " << i << " comes from line " << source.line
                                                            << ": " << lines[static_cast<std::size_t>(source.line)];
        // Only later steps of a range may share a line with the step before. For `- 4-6` these are
        // steps 5 and 6, and neither equals `first`.
        if (i > 0 && script.sources[i - 1].line == source.line) {
            EXPECT_NE(first, i) << "step " << i << " shares line " << source.line << " with the step before";
        }
    }
}

// Walks the steps once and gathers what the library would receive, then compares it with the row
// as a whole, so a missing, extra or misplaced value shows.
TEST_P(TutorialScripts, GiveTheLibraryItsPlayersDrawsDiceAndOpponentSteps) {
    std::string_view localName;
    std::string_view opponentName;
    std::uint16_t chooseSides = 0;
    std::vector<std::uint16_t> draws;
    std::vector<std::uint8_t> dice;
    std::vector<std::size_t> opponentSteps;
    const std::span<const TutorialStep> steps = Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TutorialStep& step = steps[i];
        switch (step.m_StepType) {
        case Type::ScenarioParameters:
            // Instance type 1 names the local player and any other type the opponent, so a later
            // step of the same kind would overwrite the earlier name.
            ASSERT_NE(step.m_StepFlags & TutorialStep::ScenarioPlayer, 0u) << "step " << i;
            (step.m_SelectionInstanceType == 1 ? localName : opponentName) = step.m_SelectionInstanceName;
            // Only a hint other than 0 is taken, so the second player's step, which may give no
            // hint, does not wipe out the value from the first.
            if (step.m_SelectionHint != 0)
                chooseSides = step.m_SelectionHint;
            break;
        case Type::DrawCardFromDeck: draws.push_back(step.m_SelectionID); break;
        case Type::DieRollResult:
            dice.push_back(static_cast<std::uint8_t>(step.m_SelectionHint));
            // The id is a second die only from 1 to 6. `hint 2 id 5` adds 2 and 5, while a step
            // without an id has 0 there and adds the 2 alone.
            if (step.m_SelectionID >= 1 && step.m_SelectionID <= 6)
                dice.push_back(static_cast<std::uint8_t>(step.m_SelectionID));
            break;
        case Type::OpponentAction: opponentSteps.push_back(i); break;
        // Records a failure and goes on, so the comparisons at the end still run.
        case Type::SetupAction: ADD_FAILURE() << "no script has a set-up step, step " << i; break;
        default: break;
        }
    }
    // Spreads the row's ranges, both ends included: {97, 98} and {103, 103} become 97, 98 and 103.
    std::vector<std::size_t> expectedOpponentSteps;
    for (const auto& [first, last] : Row().opponentSteps)
        for (std::size_t i = first; i <= last; ++i)
            expectedOpponentSteps.push_back(i);
    EXPECT_EQ(localName, Row().localName);
    EXPECT_EQ(opponentName, Row().opponentName);
    EXPECT_EQ(chooseSides, Row().chooseSides);
    EXPECT_EQ(draws, Row().draws);
    EXPECT_EQ(dice, Row().dice);
    EXPECT_EQ(opponentSteps, expectedOpponentSteps);
}

// The parser also accepts an OpponentAction without the waiting flag and treats it as data. The
// built-in scripts must not use that form. Scripts without opponent steps pass with nothing to
// check.
TEST_P(TutorialScripts, WaitForEveryOpponentStep) {
    const std::span<const TutorialStep> steps = Steps();
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].m_StepType == Type::OpponentAction) {
            EXPECT_TRUE(steps[i].IsWaitForAIAction()) << "step " << i;
        }
}

/// What an operations display at each of its steps can do for a wait: advance at once, or when its target or source
/// country is the step's. A display missing here never advances a wait.
enum class DisplayMatch { Advance, Country };
// The outer key is the operation and the inner key the step of its display, matching the two
// halves into which the test below splits a wait's data.
const std::map<std::uint32_t, std::map<std::uint32_t, DisplayMatch>> k_OperationsDisplays{
    {0xA040, {{1, DisplayMatch::Advance}, {2, DisplayMatch::Country}, {4, DisplayMatch::Country}}},
    {0xA044,
     {{1, DisplayMatch::Advance}, {2, DisplayMatch::Country}, {3, DisplayMatch::Country}, {4, DisplayMatch::Country}}},
    {0xA048, {{1, DisplayMatch::Advance}, {2, DisplayMatch::Country}, {4, DisplayMatch::Country}}},
    {0xA04C, {{1, DisplayMatch::Advance}, {2, DisplayMatch::Country}, {4, DisplayMatch::Country}}},
    {0xA050, {{4, DisplayMatch::Country}}},
    {0xA060, {{1, DisplayMatch::Advance}}},
    {0xA074, {{1, DisplayMatch::Advance}}},
};

// A wait for a display that is not in the map would never end, and the tutorial would stay on that
// step.
TEST_P(TutorialScripts, WaitOnlyForOperationsDisplaysThatCanArrive) {
    const std::span<const TutorialStep> steps = Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TutorialStep& step = steps[i];
        // Looks only at waits for an event with hint 25; the data of other steps is not read as an
        // operation.
        if (step.m_StepType != Type::Wait || !step.IsWaitForEvent() || step.m_SelectionHint != 25)
            continue;
        // The low 16 bits are the operation and the high 16 bits its step. Data 0x4A040 gives
        // operation 0xA040 at step 4, which the map lists as a match by country.
        const std::uint32_t operation = step.m_SelectionOptionalData & 0xFFFF;
        const std::uint32_t operationStep = step.m_SelectionOptionalData >> 16;
        const auto displays = k_OperationsDisplays.find(operation);
        // Has to end the test when the operation is missing, because the next lookup goes through
        // the iterator. The same holds for the assertion on the step.
        ASSERT_NE(displays, k_OperationsDisplays.end()) << fmt::format("step {}: operation {:#x}", i, operation);
        const auto match = displays->second.find(operationStep);
        ASSERT_NE(match, displays->second.end())
            << fmt::format("step {}: {:#x} at step {}", i, operation, operationStep);
        if (match->second == DisplayMatch::Country) {
            EXPECT_TRUE(step.m_SelectionInstanceType == 2 && !step.m_SelectionInstanceName.empty())
                << "step " << i << " waits for a display's country and names none";
        }
    }
}

TEST_P(TutorialScripts, KeepLayoutsCalloutsAndInstanceTypesInRange) {
    const std::set<std::int32_t> instanceTypes{0, 1, 2, 5, 8, 11};
    const std::span<const TutorialStep> steps = Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TutorialStep& step = steps[i];
        // Adds the step number to any failure below, since most of the checks do not print it
        // themselves.
        SCOPED_TRACE(fmt::format("step {}", i));
        EXPECT_GE(step.m_TutorialPanelLayoutIndex, 0);
        EXPECT_LE(step.m_TutorialPanelLayoutIndex, 12);
        // The parser accepts a `zoom` field, but no built-in script uses it.
        EXPECT_EQ(step.m_AutoAnimateCountryInstanceIDMap, 0);
        EXPECT_TRUE(instanceTypes.contains(step.m_SelectionInstanceType)) << step.m_SelectionInstanceType;
        // Type and name go together: either both are given or neither is.
        EXPECT_EQ(step.m_SelectionInstanceType == 0, step.m_SelectionInstanceName.empty());
        for (const TutorialCallout& callout : step.m_Callouts) {
            const std::string described =
                fmt::format("({} {} {} \"{}\")", callout.m_CalloutType, callout.m_CalloutIndex,
                            callout.m_CalloutInstanceType, callout.m_CalloutInstanceName);
            // The index decides how the other values are read. With 0 the type picks the callout
            // itself; with a template the type must be 0, and the instance type and name say what
            // the callout points at, if it needs a target.
            switch (callout.m_CalloutIndex) {
            case 0: // one of the scene's fixed callouts
                EXPECT_TRUE(callout.m_CalloutType >= 0 && callout.m_CalloutType <= 95 &&
                            callout.m_CalloutInstanceType == 0 && callout.m_CalloutInstanceName.empty())
                    << described;
                break;
            case 1: // the template for a card
                EXPECT_TRUE(callout.m_CalloutType == 0 && callout.m_CalloutInstanceType == 3 &&
                            !callout.m_CalloutInstanceName.empty())
                    << described;
                break;
            case 5: // the template for the action-phase marker
                EXPECT_TRUE(callout.m_CalloutType == 0 && callout.m_CalloutInstanceType == 0 &&
                            callout.m_CalloutInstanceName.empty())
                    << described;
                break;
            case 2:
            case 3:
            case 4:
            case 6:
            case 7: // the templates for a country
                EXPECT_TRUE(callout.m_CalloutType == 0 && callout.m_CalloutInstanceType == 2 &&
                            !callout.m_CalloutInstanceName.empty())
                    << described;
                break;
            default: ADD_FAILURE() << "no template " << described;
            }
        }
    }
}

// Compares addresses, not contents, since a script parsed a second time would have equal steps in
// another place. The last check shows that Steps views that same vector.
TEST_P(TutorialScripts, AreParsedOnceAndKept) {
    const LoadedTutorialScript& first = Script();
    const LoadedTutorialScript& again = Script();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(Steps().data(), first.steps.data());
}

#ifdef KESTROVAN_SOURCE_DIR
TEST_P(TutorialScripts, AreBuiltInByteForByte) {
    // Binary mode keeps the line ends as they are on platforms that would otherwise translate
    // them, which the comparison of bytes needs.
    std::ifstream stream(std::string(KESTROVAN_SOURCE_DIR) + "/" + std::string(Row().file), std::ios::binary);
    ASSERT_TRUE(stream) << Row().file;
    const std::string onDisk{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const auto files = GetTutorialScriptFiles();
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const TutorialScriptFile& file) { return file.name == Row().file; });
    ASSERT_NE(found, files.end());
    // EXPECT_TRUE on the comparison keeps a failure short; EXPECT_EQ would print both texts in
    // full.
    EXPECT_TRUE(found->text == onDisk) << "the built-in copy differs from the file; the build did not embed it anew";
}
#endif

// Copies the rows while the tests are being registered, so k_Scripts has to be defined above this
// point.
INSTANTIATE_TEST_SUITE_P(Entries, TutorialScripts, testing::ValuesIn(k_Scripts),
                         [](const testing::TestParamInfo<ScriptCase>& each) { return std::string(each.param.name); });

// Equality works both ways: it fails for a callout that is not on the list and also for a listed
// one that no script uses any more.
TEST(TutorialScripts, ShowTheSceneCalloutsThatTheSceneHas) {
    // The scene's fixed callouts that the scripts point at, and the templates they copy.
    std::set<std::int32_t> expectedFixed{0};
    for (const auto& [first, last] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {2, 5}, {7, 28}, {30, 37}, {39, 39}, {41, 41}, {43, 46}, {48, 55}, {57, 60}, {62, 63}, {73, 95}})
        for (std::int32_t type = first; type <= last; ++type)
            expectedFixed.insert(type);
    std::set<std::int32_t> fixed;
    std::set<std::int32_t> templates;
    // A callout with index 0 adds its type to `fixed`, and any other adds its index to
    // `templates`. So (31 0 0) adds 31 to the first set and (0 2 2 "Libya") adds 2 to the second.
    for (const ScriptCase& row : k_Scripts)
        for (const TutorialStep& step : row.table->Steps())
            for (const TutorialCallout& callout : step.m_Callouts)
                (callout.m_CalloutIndex == 0 ? fixed : templates)
                    .insert(callout.m_CalloutIndex == 0 ? callout.m_CalloutType : callout.m_CalloutIndex);
    EXPECT_EQ(fixed, expectedFixed);
    EXPECT_EQ(templates, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

/// An action step as both sides' scripts must agree on it.
struct Action {
    // The index in the action's own script. It is left out of the comparison, because the two
    // scripts differ in length, and serves to report differences and to drop single steps.
    std::size_t step;
    Type type;
    std::uint16_t hint;
    std::uint16_t id;
    std::uint32_t data;
    std::int32_t instanceType;
    std::string name;
};

// Keeps only player and opponent actions, in step order. With `bSwapSides` the two roles trade
// places, so that one game's list can be laid against the other's.
std::vector<Action> ActionsOf(std::span<const TutorialStep> steps, bool bSwapSides) {
    std::vector<Action> actions;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TutorialStep& step = steps[i];
        if (step.m_StepType != Type::UserAction && step.m_StepType != Type::OpponentAction)
            continue;
        Type type = step.m_StepType;
        if (bSwapSides)
            type = type == Type::UserAction ? Type::OpponentAction : Type::UserAction;
        actions.push_back({i, type, step.m_SelectionHint, step.m_SelectionID, step.m_SelectionOptionalData,
                           step.m_SelectionInstanceType, step.m_SelectionInstanceName});
    }
    return actions;
}

// The two operations games are one game seen from each side: what the player does in one, the opponent does in the
// other, with the same hint, id, data and instance.
TEST(TutorialScripts, PlayTheOneOperationsGameFromBothSides) {
    // Swapping the roles on the Jihadist side puts both lists in the US player's view.
    const std::vector<Action> jihadist = ActionsOf(TutorialSteps1::m_TutorialSteps.Steps(), true);
    std::vector<Action> us = ActionsOf(TutorialSteps2::m_TutorialSteps.Steps(), false);
    // The US player previews War of Ideas with a click on the country, which the Jihadist game has no step for.
    const std::span<const TutorialStep> usSteps = TutorialSteps2::m_TutorialSteps.Steps();
    // These step numbers appear again in the removal below and must change together with it when
    // the script's steps move. The flag check makes sure that they still point at previews.
    for (const std::size_t preview : {103u, 119u})
        EXPECT_NE(usSteps[preview].m_StepFlags & TutorialStep::WarOfIdeasPrediction, 0u) << "step " << preview;
    // Goes by the stored step number, not by the position in the list, so removing one action does
    // not shift the other.
    std::erase_if(us, [](const Action& action) { return action.step == 103 || action.step == 119; });
    // The loop pairs actions by position and uses one length for both lists. One extra action
    // would also put every later pair out of step, so the test stops here.
    ASSERT_EQ(jihadist.size(), us.size());

    // Gathers all the pairs that differ instead of failing at the first, so the known differences
    // can be compared as one list and a failure shows the new ones beside them.
    std::vector<std::pair<std::size_t, std::size_t>> differences;
    for (std::size_t i = 0; i < jihadist.size(); ++i) {
        const Action& a = jihadist[i];
        const Action& b = us[i];
        if (a.type != b.type || a.hint != b.hint || a.id != b.id || a.data != b.data ||
            a.instanceType != b.instanceType || a.name != b.name)
            differences.emplace_back(a.step, b.step);
    }
    // Where the two scripts ask differently of the library, on purpose: the US player's Disrupt takes face-up cells
    // only and commits with selection id 0, while the US opponent commits as "USA"; the Jihadist player's Travel out
    // of Afghanistan takes a face-up cell, the opponent's any.
    EXPECT_EQ(differences,
              (std::vector<std::pair<std::size_t, std::size_t>>{{252, 286}, {253, 287}, {256, 288}, {282, 317}}));
}

} // namespace
} // namespace kestrovan

/*
 * Feeds short script texts to TutorialScriptParser::Parse and checks what comes back, either the
 * steps or an error message. For well-formed text, Script puts a header before the step lines, and
 * the parsed steps and the hand-written Expected ones both pass through Describe, so that the test
 * compares plain strings. For malformed text, the message must hold the file, the line and the
 * offending word in one fixed form. The remaining tests cover the header values, the line kept for
 * a step, the limits on draws and dice, and text without a header. The tests share constants and
 * helpers but no changing state, so they can run in any order.
 */
#include "tutorials/scripts/TutorialScriptParser.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrovan {
namespace {

using testing::HasSubstr;

// Parse gets this name along with the text. The tests then look for it in the step sources and in
// the error messages.
constexpr std::string_view k_File = "tests/Script.tut";
// What a TextPopup line without a `prompt` field must end up with. Other step types keep an empty
// prompt, which the row OnlyATextPopupHasADefaultPrompt pins down.
constexpr std::string_view k_ContinuePrompt = "${Tutorial_Prompt_ContinueMobile}";

/// A step as a test expects it: the defaults of a line that gives no field, changed by the setters.
struct Expected {
    // Has no default, so a row has to name it. The rows use designated initializers, which C++
    // accepts only in the order of declaration, so moving a member here breaks the rows that name
    // it.
    TutorialStepType type;
    std::uint32_t flags = 0;
    std::uint16_t hint = 0;
    std::uint16_t id = 0;
    std::uint32_t data = 0;
    std::int32_t instanceType = 0;
    std::string instanceName;
    std::string text;
    // Stays empty unless a row sets it, so a row for a TextPopup that relies on the parser's
    // default has to spell out k_ContinuePrompt.
    std::string prompt;
    std::int32_t layout = 0;
    // Compared with m_AutoAnimateCountryInstanceIDMap of the parsed step.
    std::int32_t zoom = 0;
    // Holds one entry for each name, not for each pair of parentheses: `(0 2 2 "Libya", "Sudan")`
    // is expected as two callouts with the same three numbers.
    std::vector<TutorialCallout> callouts;
};

// The name stands in quotes so that an empty one still shows, as in (31 0 0 "").
std::string Describe(const TutorialCallout& callout) {
    return fmt::format("({} {} {} \"{}\")", callout.m_CalloutType, callout.m_CalloutIndex,
                       callout.m_CalloutInstanceType, callout.m_CalloutInstanceName);
}

// The one place where a step becomes text. Both overloads below end here, so equal values give
// equal strings, and a field left out of this format would no longer be compared by the shape
// tests.
std::string Describe(TutorialStepType type, std::uint32_t flags, std::uint16_t hint, std::uint16_t id,
                     std::uint32_t data, std::int32_t instanceType, const std::string& name, const std::string& text,
                     const std::string& prompt, std::int32_t layout, std::int32_t zoom,
                     const std::vector<TutorialCallout>& callouts) {
    // Flags, hint and data print in hexadecimal and the id in decimal, so a row's `.hint = 0xA010,
    // .id = 148` reads "hint 0xa010 id 148" in a failure.
    std::string described =
        fmt::format("type {} flags {:#x} hint {:#x} id {} data {:#x} instance {} \"{}\" text "
                    "\"{}\" prompt \"{}\" layout {} zoom {} callouts",
                    static_cast<int>(type), flags, hint, id, data, instanceType, name, text, prompt, layout, zoom);
    // Callouts are added in their stored order, so the same callouts in another order count as a
    // difference.
    for (const TutorialCallout& callout : callouts)
        described += " " + Describe(callout);
    return described;
}

// The arguments must keep the same order as in the overload for Expected. Neighbours such as hint
// and id share a type, so the compiler would accept a swap, and the two sides would then disagree
// or hide an error.
std::string Describe(const TutorialStep& step) {
    return Describe(step.m_StepType, step.m_StepFlags, step.m_SelectionHint, step.m_SelectionID,
                    step.m_SelectionOptionalData, step.m_SelectionInstanceType, step.m_SelectionInstanceName,
                    step.m_TutorialText, step.m_TutorialPrompt, step.m_TutorialPanelLayoutIndex,
                    step.m_AutoAnimateCountryInstanceIDMap, step.m_Callouts);
}

// Gives an expected step the same form as a parsed one, which spares the tests an equality
// operator on TutorialStep.
std::string Describe(const Expected& step) {
    return Describe(step.type, step.flags, step.hint, step.id, step.data, step.instanceType, step.instanceName,
                    step.text, step.prompt, step.layout, step.zoom, step.callouts);
}

/// A script of the given step lines under a header that names `steps` steps, the first interactive at `first`.
std::string Script(std::string_view lines, std::size_t steps, std::size_t first) {
    return fmt::format("tutorial entry 7 gametype 1 steps {} firstinteractive {}\n{}", steps, first, lines);
}

struct ShapeCase {
    // Becomes part of the GoogleTest name, so it has to be unique within the table and made of
    // letters, digits and underscores.
    std::string_view name;
    std::string_view lines;
    // Lists the steps after ranges are spread out. Its size also becomes the step count in the
    // header.
    std::vector<Expected> steps;
    /// The first step that the runner stops on; the header must name it.
    std::size_t first = 0;
};

// Carries the parameter type for the suite and holds no state of its own.
class TutorialScriptNotation : public testing::TestWithParam<ShapeCase> {};

// The header is built from the row itself. If the parser spreads a range into a different number
// of steps than the row lists, the header's count is wrong and the failure shows up as a parse
// error rather than as a difference between steps.
TEST_P(TutorialScriptNotation, ReadsEachShapeIntoItsSteps) {
    const ShapeCase& row = GetParam();
    const auto parsed = TutorialScriptParser::Parse(k_File, Script(row.lines, row.steps.size(), row.first));
    // Has to stop the test here, because the loop below reads the steps through `parsed`, which
    // holds none after an error.
    ASSERT_TRUE(parsed) << parsed.GetError().message;
    std::vector<std::string> actual;
    for (const TutorialStep& step : parsed->steps)
        actual.push_back(Describe(step));
    std::vector<std::string> expected;
    for (const Expected& step : row.steps)
        expected.push_back(Describe(step));
    // Comparing whole vectors checks the number and order of steps too, and a failure prints the
    // descriptions of both sides.
    EXPECT_EQ(actual, expected);
}

using Type = TutorialStepType;

// A range takes either one list value per step or a run of keys. `- 0-2 DrawCardFromDeck id 122,
// 104, 0xD6` gives the ids 122, 104 and 214, while "Key_9" to "Key_10" gives two keys and 008 to
// 010 keeps its zeros through 009. The last number in a row is the first interactive step: IdList
// has three draws, which are data, so it is 3. DieList has only data, so its 3 lies one past its
// last step. An OpponentAction is data unless it has WaitForAIAction, hence the 1 in
// OpponentWaitingAndNot.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TutorialScriptNotation,
    testing::Values(
        ShapeCase{"NoField", "- 0 ExitTutorial\n", {{.type = Type::ExitTutorial}}},
        ShapeCase{"TextPopupDefaultPrompt",
                  "- 0 TextPopup text \"${Tutorial_Finale}\" layout 1\n",
                  {{.type = Type::TextPopup,
                    .text = "${Tutorial_Finale}",
                    .prompt = std::string(k_ContinuePrompt),
                    .layout = 1}}},
        ShapeCase{"OnlyATextPopupHasADefaultPrompt",
                  "- 0 UserAction hint 0xA010 id 148 text \"Play it\" layout 1\n",
                  {{.type = Type::UserAction, .hint = 0xA010, .id = 148, .text = "Play it", .layout = 1}}},
        ShapeCase{"PromptGiven",
                  "- 0 TextPopup id 157 text \"${A}\" prompt \"${Tutorial_Prompt_Magnify_Velmora}\" layout 1\n",
                  {{.type = Type::TextPopup,
                    .id = 157,
                    .text = "${A}",
                    .prompt = "${Tutorial_Prompt_Magnify_Velmora}",
                    .layout = 1}}},
        ShapeCase{"RangeOfKeysKeepsThePadding",
                  "- 0-2 TextPopup text \"${Tutorial_X.Jihad1.008}\" to \"${Tutorial_X.Jihad1.010}\" layout 6 flags "
                  "PauseSimulation\n",
                  {{.type = Type::TextPopup,
                    .flags = TutorialStep::PauseSimulation,
                    .text = "${Tutorial_X.Jihad1.008}",
                    .prompt = std::string(k_ContinuePrompt),
                    .layout = 6},
                   {.type = Type::TextPopup,
                    .flags = TutorialStep::PauseSimulation,
                    .text = "${Tutorial_X.Jihad1.009}",
                    .prompt = std::string(k_ContinuePrompt),
                    .layout = 6},
                   {.type = Type::TextPopup,
                    .flags = TutorialStep::PauseSimulation,
                    .text = "${Tutorial_X.Jihad1.010}",
                    .prompt = std::string(k_ContinuePrompt),
                    .layout = 6}}},
        ShapeCase{"RangeOfKeysWithoutPadding",
                  "- 0-1 TextPopup text \"Key_9\" to \"Key_10\"\n",
                  {{.type = Type::TextPopup, .text = "Key_9", .prompt = std::string(k_ContinuePrompt)},
                   {.type = Type::TextPopup, .text = "Key_10", .prompt = std::string(k_ContinuePrompt)}}},
        ShapeCase{"IdList",
                  "- 0-2 DrawCardFromDeck id 122, 104, 0xD6\n- 3 Empty\n",
                  {{.type = Type::DrawCardFromDeck, .id = 122},
                   {.type = Type::DrawCardFromDeck, .id = 104},
                   {.type = Type::DrawCardFromDeck, .id = 214},
                   {.type = Type::Empty}},
                  3},
        ShapeCase{"DieList",
                  "- 0-2 DieRollResult hint 4, 6, 2\n",
                  {{.type = Type::DieRollResult, .hint = 4},
                   {.type = Type::DieRollResult, .hint = 6},
                   {.type = Type::DieRollResult, .hint = 2}},
                  3},
        ShapeCase{"TwoDice", "- 0 DieRollResult hint 2 id 5\n", {{.type = Type::DieRollResult, .hint = 2, .id = 5}}, 1},
        ShapeCase{"HexHintAndData",
                  "- 0 Wait hint 25 data 0x4A040 instance 2 \"Afghanistan\" flags WaitForEvent\n",
                  {{.type = Type::Wait,
                    .flags = TutorialStep::WaitForEvent,
                    .hint = 25,
                    .data = 0x4A040,
                    .instanceType = 2,
                    .instanceName = "Afghanistan"}}},
        ShapeCase{"JoinedFlags",
                  "- 0 Wait hint 11 id 3 flags WaitForAnimation+WaitForAnimationSync+PauseSimulation\n",
                  {{.type = Type::Wait,
                    .flags = TutorialStep::WaitForAnimation | TutorialStep::WaitForAnimationSync |
                             TutorialStep::PauseSimulation,
                    .hint = 11,
                    .id = 3}}},
        ShapeCase{"OpponentWaitingAndNot",
                  "- 0 OpponentAction hint 0xA04F data 2 instance 11 \"Plot 2 Token\"\n"
                  "- 1 OpponentAction hint 0xA038 instance 1 \"USA\" flags WaitForAIAction\n",
                  {{.type = Type::OpponentAction,
                    .hint = 0xA04F,
                    .data = 2,
                    .instanceType = 11,
                    .instanceName = "Plot 2 Token"},
                   {.type = Type::OpponentAction,
                    .flags = TutorialStep::WaitForAIAction,
                    .hint = 0xA038,
                    .instanceType = 1,
                    .instanceName = "USA"}},
                  1},
        ShapeCase{"CalloutsWithNameLists",
                  "- 0 TextPopup text \"${M}\" layout 8 callouts (31 0 0), (0 2 2 \"Libya\", \"Sudan\"), (0 5 0), "
                  "(0 1 3 \"Velmora\")\n",
                  {{.type = Type::TextPopup,
                    .text = "${M}",
                    .prompt = std::string(k_ContinuePrompt),
                    .layout = 8,
                    .callouts = {TutorialCallout(31, 0, 0, ""), TutorialCallout(0, 2, 2, "Libya"),
                                 TutorialCallout(0, 2, 2, "Sudan"), TutorialCallout(0, 5, 0, ""),
                                 TutorialCallout(0, 1, 3, "Velmora")}}}},
        ShapeCase{"ScenarioParameters",
                  "- 0 ScenarioParameters hint 1 instance 1 \"USA\" flags ScenarioPlayer\n"
                  "- 1 ScenarioParameters instance 2 \"Jihadist\" flags ScenarioPlayer\n",
                  {{.type = Type::ScenarioParameters,
                    .flags = TutorialStep::ScenarioPlayer,
                    .hint = 1,
                    .instanceType = 1,
                    .instanceName = "USA"},
                   {.type = Type::ScenarioParameters,
                    .flags = TutorialStep::ScenarioPlayer,
                    .instanceType = 2,
                    .instanceName = "Jihadist"}},
                  2},
        ShapeCase{"EveryFieldInItsOrder",
                  "- 0 UserAction hint 0xA061 id 7 data 2 instance 5 \"Afghanistan\" text \"${T}\" prompt \"${P}\" "
                  "layout 12 zoom 9 flags DismissCurrentPopup+HidePopupButtonCheck+WarOfIdeasPrediction callouts "
                  "(50 0 0)\n",
                  {{.type = Type::UserAction,
                    .flags = TutorialStep::DismissCurrentPopup | TutorialStep::HidePopupButtonCheck |
                             TutorialStep::WarOfIdeasPrediction,
                    .hint = 0xA061,
                    .id = 7,
                    .data = 2,
                    .instanceType = 5,
                    .instanceName = "Afghanistan",
                    .text = "${T}",
                    .prompt = "${P}",
                    .layout = 12,
                    .zoom = 9,
                    .callouts = {TutorialCallout(50, 0, 0, "")}}}},
        ShapeCase{"LargestValues",
                  "- 0 Wait hint 0xFFFF id 65535 data 0xFFFFFFFF layout 2147483647\n",
                  {{.type = Type::Wait, .hint = 0xFFFF, .id = 0xFFFF, .data = 0xFFFFFFFF, .layout = 2147483647}}},
        ShapeCase{"CommentsBlankLinesAndWindowsLineEnds",
                  "# The opening.\r\n\r\n   \n- 0 Empty flags DismissCurrentPopup\r\n  # indented\n- 1 ExitTutorial",
                  {{.type = Type::Empty, .flags = TutorialStep::DismissCurrentPopup}, {.type = Type::ExitTutorial}}}),
    [](const testing::TestParamInfo<ShapeCase>& each) { return std::string(each.param.name); });

TEST(TutorialScriptParser, KeepsEachStepsLineAndTheHeader) {
    const auto parsed = TutorialScriptParser::Parse(k_File, "# The header names the entry.\n"
                                                            "tutorial entry 13 gametype 4 steps 4 firstinteractive 2\n"
                                                            "\n"
                                                            "- 0-1 DrawCardFromDeck id 175, 104\n"
                                                            "# A group.\n"
                                                            "- 2 Wait flags WaitForAvailableOptions\n"
                                                            "- 3 ExitTutorial\n");
    ASSERT_TRUE(parsed) << parsed.GetError().message;
    EXPECT_EQ(parsed->entry, 13);
    EXPECT_EQ(parsed->gameType, 4);
    EXPECT_EQ(parsed->firstInteractiveStep, 2);
    // The sources are copied into pairs, which already have a comparison and which GoogleTest can
    // print.
    std::vector<std::pair<std::string_view, std::int32_t>> sources;
    for (const TutorialStepSource& source : parsed->sources)
        sources.emplace_back(source.file, source.line);
    EXPECT_EQ(sources, (std::vector<std::pair<std::string_view, std::int32_t>>{
                           {k_File, 4}, {k_File, 4}, {k_File, 6}, {k_File, 7}}));
}

// With no step to stop on, the first interactive step equals the step count, here 2 for the steps
// 0 and 1. The OpponentAction has no WaitForAIAction flag and so counts as data like the draw.
TEST(TutorialScriptParser, AScriptOfDataOnlyHasItsEndAsTheFirstInteractiveStep) {
    const auto parsed = TutorialScriptParser::Parse(
        k_File, Script("- 0 DrawCardFromDeck id 3\n- 1 OpponentAction hint 0xA010 id 3\n", 2, 2));
    EXPECT_TRUE(parsed) << parsed.GetError().message;
}

struct MalformedCase {
    // Used as the test name, under the same rules as the name in ShapeCase.
    std::string_view name;
    /// The whole text, header included where the case needs one.
    std::string text;
    // Counted from 1 over the whole text. A step count or first interactive step that disagrees
    // with the steps is expected on the header's line, even though it depends on the lines that
    // follow.
    std::int32_t line;
    /// The word that the message must name.
    std::string_view word;
};

// Holds no state either; it is a separate suite so that its table can have its own row type.
class TutorialScriptMalformed : public testing::TestWithParam<MalformedCase> {};

// A row passes only if the parser refuses the text and blames the right place. A refusal for
// another reason fails, which keeps a row from passing by accident when its text has a second
// fault.
TEST_P(TutorialScriptMalformed, NamesTheFileTheLineAndTheWord) {
    const MalformedCase& row = GetParam();
    const auto parsed = TutorialScriptParser::Parse(k_File, row.text);
    // The streamed text is evaluated only when the assertion fails, that is when `parsed` does
    // hold steps, so reading them there is valid. After this line `parsed` is known to hold an
    // error.
    ASSERT_FALSE(parsed) << "read as " << parsed->steps.size() << " steps";
    // Looks for text such as `tests/Script.tut:2: "colour"`. The closing quote makes the word
    // match as a whole, so "0" does not match a message about "0-2", and the colon does the same
    // for the line number. What follows the word is left open. A word that has quotes of its own
    // appears inside a second pair.
    EXPECT_THAT(parsed.GetError().message, HasSubstr(fmt::format("{}:{}: \"{}\"", k_File, row.line, row.word)));
}

/// A step line under a header of one step, on line 2.
std::string OneStep(std::string_view line) {
    return Script(fmt::format("{}\n", line), 1, 0);
}

/// A script of data steps alone, numbered in order: `count` times `repeated`, then the steps `after`.
std::string DataSteps(int count, std::string_view repeated, std::vector<std::string_view> after = {}) {
    std::string lines;
    // Lives outside both loops so that the steps in `after` carry on the numbering. A gap or a
    // repeated number would be refused before any limit is reached.
    int number = 0;
    for (; number < count; ++number)
        lines += fmt::format("- {} {}\n", number, repeated);
    for (const std::string_view step : after)
        lines += fmt::format("- {} {}\n", number++, step);
    // After the loops `number` is the count of steps. It also serves as the first interactive
    // step, which is right only while all the steps passed in are data.
    return Script(lines, static_cast<std::size_t>(number), static_cast<std::size_t>(number));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TutorialScriptMalformed,
    testing::Values(
        MalformedCase{"FieldOutOfOrder", OneStep("- 0 TextPopup layout 1 text \"${A}\""), 2, "text"},
        MalformedCase{"FieldTwice", OneStep("- 0 Wait hint 1 hint 2"), 2, "hint"},
        MalformedCase{"UnknownField", OneStep("- 0 Wait colour 3"), 2, "colour"},
        MalformedCase{"UnknownStepType", OneStep("- 0 Popup text \"${A}\""), 2, "Popup"},
        MalformedCase{"NoStepType", OneStep("- 0"), 2, "the end of the line"},
        MalformedCase{"UnknownFlag", OneStep("- 0 Wait flags WaitForEvent+WaitForGodot"), 2, "WaitForGodot"},
        MalformedCase{"FlagsOutOfBitOrder", OneStep("- 0 Wait flags PauseSimulation+WaitForEvent"), 2, "WaitForEvent"},
        MalformedCase{"FlagTwice", OneStep("- 0 Wait flags WaitForEvent+WaitForEvent"), 2, "WaitForEvent"},
        MalformedCase{"EmptyFlagName", OneStep("- 0 Wait flags WaitForEvent+"), 2, "WaitForEvent+"},
        MalformedCase{"IdListShorterThanTheRange", Script("- 0-2 DrawCardFromDeck id 1, 2\n", 3, 3), 2, "0-2"},
        MalformedCase{"IdListLongerThanTheRange", Script("- 0-1 DrawCardFromDeck id 1, 2, 3\n", 2, 2), 2, "0-1"},
        MalformedCase{"DieListShorterThanTheRange", Script("- 0-3 DieRollResult hint 4, 4, 6\n", 4, 4), 2, "0-3"},
        MalformedCase{"ListOnOneStep", OneStep("- 0 DrawCardFromDeck id 1, 2"), 2, "0"},
        MalformedCase{"RangeThatChangesNothing", Script("- 0-1 TextPopup text \"${A.001}\" layout 1\n", 2, 0), 2,
                      "0-1"},
        MalformedCase{"KeysToOnOneStep", OneStep("- 0 TextPopup text \"${K.001}\" to \"${K.002}\""), 2, "0"},
        MalformedCase{"KeysForMoreStepsThanTheRange",
                      Script("- 0-1 TextPopup text \"${K.001}\" to \"${K.003}\"\n", 2, 0), 2, "0-1"},
        MalformedCase{"KeysThatLoseThePadding", Script("- 0-1 TextPopup text \"${K.009}\" to \"${K.10}\"\n", 2, 0), 2,
                      "0-1"},
        MalformedCase{"KeysOfAnotherPrefix", Script("- 0-1 TextPopup text \"${A.001}\" to \"${B.002}\"\n", 2, 0), 2,
                      "0-1"},
        MalformedCase{"KeyWithoutARunningNumber", Script("- 0-1 TextPopup text \"${Intro}\" to \"${Intro}\"\n", 2, 0),
                      2, "${Intro}"},
        MalformedCase{"KeysToWithoutALastKey", Script("- 0-1 TextPopup text \"${K.001}\" to layout 1\n", 2, 0), 2,
                      "layout"},
        MalformedCase{"HintPastSixteenBits", OneStep("- 0 Wait hint 65536"), 2, "65536"},
        MalformedCase{"HexIdPastSixteenBits", OneStep("- 0 Wait id 0x10000"), 2, "0x10000"},
        MalformedCase{"DataPastThirtyTwoBits", OneStep("- 0 Wait data 0x100000000"), 2, "0x100000000"},
        MalformedCase{"NotANumber", OneStep("- 0 TextPopup layout one"), 2, "one"},
        MalformedCase{"NumberWithATail", OneStep("- 0 DrawCardFromDeck id 12a"), 2, "12a"},
        MalformedCase{"HexWithoutDigits", OneStep("- 0 Wait hint 0x"), 2, "0x"},
        MalformedCase{"NegativeNumber", OneStep("- 0 TextPopup layout -1"), 2, "-1"},
        MalformedCase{"FieldWithoutItsValue", OneStep("- 0 Wait hint"), 2, "the end of the line"},
        MalformedCase{"InstanceWithoutQuotes", OneStep("- 0 UserAction hint 0xA051 instance 2 Spain"), 2, "Spain"},
        MalformedCase{"InstanceWithoutItsType", OneStep("- 0 UserAction hint 0xA051 instance \"Spain\""), 2,
                      "\"Spain\""},
        MalformedCase{"TextWithoutQuotes", OneStep("- 0 TextPopup text Finale"), 2, "Finale"},
        MalformedCase{"UnterminatedText", OneStep("- 0 TextPopup text \"${A} layout 1"), 2, "\"${A} layout 1"},
        MalformedCase{"CalloutWithoutParentheses", OneStep("- 0 TextPopup callouts 31 0 0"), 2, "31"},
        MalformedCase{"CalloutOfTwoNumbers", OneStep("- 0 TextPopup callouts (31 0)"), 2, ")"},
        MalformedCase{"CalloutNameListEndingInAComma", OneStep("- 0 TextPopup callouts (0 2 2 \"Libya\", )"), 2, ")"},
        MalformedCase{"CalloutNotClosed", OneStep("- 0 TextPopup callouts (0 2 2 \"Libya\""), 2, "the end of the line"},
        MalformedCase{"CalloutsEndingInAComma", OneStep("- 0 TextPopup callouts (31 0 0),"), 2, "the end of the line"},
        MalformedCase{"WordAfterTheCallouts", OneStep("- 0 TextPopup callouts (31 0 0) layout 2"), 2, "layout"},
        MalformedCase{"FirstStepNotZero", OneStep("- 1 Empty"), 2, "1"},
        MalformedCase{"GapInTheNumbering", Script("- 0 Empty\n- 2 Empty\n", 2, 0), 3, "2"},
        MalformedCase{"StepTwice", Script("- 0 Empty\n- 0 Empty\n", 2, 0), 3, "0"},
        MalformedCase{"RangeOverlappingTheStepBefore", Script("- 0-1 DieRollResult hint 1, 2\n- 1 Empty\n", 3, 2), 3,
                      "1"},
        MalformedCase{"RangeOfOneStep", OneStep("- 0-0 DrawCardFromDeck id 1"), 2, "0-0"},
        MalformedCase{"RangeBackwards", Script("- 1-0 DrawCardFromDeck id 1, 2\n", 2, 2), 2, "1-0"},
        MalformedCase{"StepNumberNotANumber", OneStep("- first Empty"), 2, "first"},
        MalformedCase{"StepWithoutItsDash", OneStep("0 Empty"), 2, "0"},
        MalformedCase{"DashJoinedToTheNumber", OneStep("-0 Empty"), 2, "-0"},
        MalformedCase{"HeaderAfterAStep",
                      "tutorial entry 0 gametype 1 steps 1 firstinteractive 0\n- 0 Empty\n"
                      "tutorial entry 0 gametype 1 steps 1 firstinteractive 0\n",
                      3, "tutorial"},
        MalformedCase{"HeaderOutOfOrder", "tutorial gametype 1 entry 0 steps 1 firstinteractive 0\n- 0 Empty\n", 1,
                      "gametype"},
        MalformedCase{"HeaderWithoutANumber", "tutorial entry zero gametype 1 steps 1 firstinteractive 0\n", 1, "zero"},
        MalformedCase{"HeaderWithAWordTooMany",
                      "tutorial entry 0 gametype 1 steps 1 firstinteractive 0 side 1\n- 0 Empty\n", 1, "side"},
        MalformedCase{"GameTypePastSixteenBits",
                      "tutorial entry 0 gametype 65536 steps 1 firstinteractive 0\n- 0 Empty\n", 1, "65536"},
        MalformedCase{"StepBeforeTheHeader", "- 0 Empty\ntutorial entry 0 gametype 1 steps 1 firstinteractive 0\n", 1,
                      "-"},
        MalformedCase{"HeaderCountsFewerSteps", Script("- 0 Empty\n- 1 ExitTutorial\n", 1, 0), 1, "1"},
        MalformedCase{"HeaderCountsMoreSteps", Script("- 0 Empty\n", 3, 0), 1, "3"},
        MalformedCase{
            "HeaderNamesAnotherFirstInteractiveStep",
            Script("- 0 DrawCardFromDeck id 3\n- 1 OpponentAction hint 0xA010 id 3 flags WaitForAIAction\n", 2, 0), 1,
            "0"},
        MalformedCase{"WaitingOpponentStepIsInteractive",
                      Script("- 0 OpponentAction hint 0xA010 id 3 flags WaitForAIAction\n", 1, 1), 1, "1"},
        MalformedCase{"LineOfNoKind", OneStep("Empty 0"), 2, "Empty"},
        MalformedCase{"MoreDrawsThanTheLibraryTakes", DataSteps(257, "DrawCardFromDeck id 104"), 258, "256"},
        MalformedCase{"MoreDiceThanTheLibraryTakes",
                      DataSteps(128, "DieRollResult hint 4 id 6", {"DieRollResult hint 1"}), 130, "128"}),
    [](const testing::TestParamInfo<MalformedCase>& each) { return std::string(each.param.name); });

// The accepting side of the limits in the table above: 256 draws, and 128 steps of two dice, which
// is again 256 values. Together with the refused rows this fixes each limit to the exact step.
TEST(TutorialScriptParser, TakesAsManyDiceAndDrawsAsTheLibrary) {
    const auto draws = TutorialScriptParser::Parse(k_File, DataSteps(256, "DrawCardFromDeck id 104"));
    EXPECT_TRUE(draws) << draws.GetError().message;
    const auto dice = TutorialScriptParser::Parse(k_File, DataSteps(128, "DieRollResult hint 4 id 6"));
    EXPECT_TRUE(dice) << dice.GetError().message;
    // A second die outside 1 to 6 is no die, so it takes no place in the library's array.
    const auto secondDiceOutOfRange = TutorialScriptParser::Parse(
        k_File, DataSteps(127, "DieRollResult hint 4 id 6", {"DieRollResult hint 1 id 7", "DieRollResult hint 2"}));
    // The 127 pairs make 254 dice, and the last two steps add one each, which comes to exactly
    // 256. If the 7 were counted as a die the total would be 257 and the script would be refused.
    EXPECT_TRUE(secondDiceOutOfRange) << secondDiceOutOfRange.GetError().message;
}

// Covers text with no characters at all and text with nothing but a comment. Neither has a line or
// word to blame, so the test asks only for the file name and the phrase.
TEST(TutorialScriptParser, RefusesAScriptWithoutAHeader) {
    for (const std::string_view text : {std::string_view(), std::string_view("# Only a comment.\n")}) {
        const auto parsed = TutorialScriptParser::Parse(k_File, text);
        // Must stop the test if the text was accepted, because the next lines read the error.
        ASSERT_FALSE(parsed);
        EXPECT_THAT(parsed.GetError().message, HasSubstr(k_File));
        EXPECT_THAT(parsed.GetError().message, HasSubstr("no header"));
    }
}

} // namespace
} // namespace kestrovan

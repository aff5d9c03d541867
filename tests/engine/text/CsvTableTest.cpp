/*
 * Tests the CSV parser by turning a parsed table and its problems into lines of text that can be
 * compared at a glance. Describe parses a text and lists the rows first and the problems after
 * them, so one expectation covers the cells, the line numbers and the messages. The parser gives
 * up a bad record but goes on with the following ones, even when an unclosed quote has swallowed
 * them.
 */
#include "engine/text/CsvTable.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each row with its cells between bars and the line on which it starts, then each problem.
std::vector<std::string> Describe(std::string_view text) {
    std::vector<CsvProblem> problems;
    const CsvTable table = CsvTable::Parse(text, problems);
    std::vector<std::string> lines;
    for (std::size_t row = 1; row <= table.GetRowCount(); ++row) {
        std::string line = fmt::format("{}:", table.GetLine(row));
        // Shows at least four cells, so reading past the end of a short row is tested as well:
        // "a,,c" becomes |a||c| with an empty fourth cell. A longer row is shown in full.
        for (std::size_t column = 1; column <= std::max<std::size_t>(table.GetColumnCount(row), 4); ++column)
            line += fmt::format("|{}", table.GetCell(row, column));
        lines.push_back(line);
    }
    for (const CsvProblem& problem : problems)
        lines.push_back(fmt::format("! {}: {}", problem.line, problem.message));
    return lines;
}

TEST(CsvTable, ReadsQuotedFieldsWithCommasQuotesAndLineBreaks) {
    EXPECT_THAT(Describe("Key,EN\r\nA,\"one, two\"\r\nB,\"say \"\"hi\"\"\"\nC,\"two\nlines\",x\n"),
                ElementsAre("1:|Key|EN||", "2:|A|one, two||", "3:|B|say \"hi\"||", "4:|C|two\nlines|x|"));
}

TEST(CsvTable, KeepsEmptyFieldsAndBlankLinesButAddsNoRowForTheLastLineBreak) {
    // The literal is split because the "a" would otherwise be read as another digit of the escape
    // \xBF. The byte order mark does not become part of the first cell.
    EXPECT_THAT(Describe("\xEF\xBB\xBF"
                         "a,,c\n\n\"\",b"),
                ElementsAre("1:|a||c|", "2:||||", "3:||b||"));
    EXPECT_THAT(Describe(""), IsEmpty());
    EXPECT_THAT(Describe("a\n"), ElementsAre("1:|a|||"));
}

TEST(CsvTable, LeavesOutOnlyTheRecordsThatCannotBeRead) {
    EXPECT_THAT(Describe("a,b\"c\nd,e\n\"f\"g,h\ni,\"j\"\n\"k\xFF\"\nl\n"),
                ElementsAre("2:|d|e||", "4:|i|j||", "6:|l|||",
                            "! 1: a quote inside a field that does not start with one",
                            "! 3: text follows the closing quote of a field", "! 5: a field is not UTF-8"));
}

struct RunawayQuoteCase {
    const char* name;
    const char* text;
    std::vector<std::string> described;
};

class CsvRunawayQuote : public testing::TestWithParam<RunawayQuoteCase> {};

// The row with the open quote is lost, and the lines its field ran over are parsed again as
// separate rows. The problem carries the line of the opening quote, not the one where the parser
// noticed it.
TEST_P(CsvRunawayQuote, IsReportedWhereItOpensAndTheRowsItTookInAreKept) {
    EXPECT_EQ(Describe(GetParam().text), GetParam().described);
}

INSTANTIATE_TEST_SUITE_P(
    CsvTable, CsvRunawayQuote,
    testing::Values(
        RunawayQuoteCase{"FirstRowToTheEnd",
                         "Key,EN\nA,\"open\nB,b\nC,c\n",
                         {"1:|Key|EN||", "3:|B|b||", "4:|C|c||",
                          "! 2: a quoted field is never closed; lines 3 to 4 are read as rows of their own"}},
        RunawayQuoteCase{"MiddleRowUpToTheNextQuote",
                         "Key,EN\r\nA,a\r\nB,\"open\r\nC,c\r\nD,\"say \"\"hi\"\"\"\r\nE,e\r\n",
                         {"1:|Key|EN||", "2:|A|a||", "4:|C|c||", "5:|D|say \"hi\"||", "6:|E|e||",
                          "! 3: a quoted field runs on to line 5, where text follows its closing quote; lines 4 to 5 "
                          "are read as rows of their own"}},
        RunawayQuoteCase{"SecondColumnOverOneRow",
                         "A,b,\"open\nB,b",
                         {"2:|B|b||", "! 1: a quoted field is never closed; line 2 is read as a row of its own"}},
        RunawayQuoteCase{"LastRow", "A,a\nB,\"open\n", {"1:|A|a||", "! 2: a quoted field is never closed"}},
        RunawayQuoteCase{"AfterALongTextThatClosed",
                         "A,\"two\nlines\"\nB,\"open\nC,c",
                         {"1:|A|two\nlines||", "4:|C|c||",
                          "! 3: a quoted field is never closed; line 4 is read as a row of its own"}}),
    [](const testing::TestParamInfo<RunawayQuoteCase>& each) { return std::string(each.param.name); });

TEST(CsvTable, CellsOutsideTheTableAreEmpty) {
    std::vector<CsvProblem> problems;
    // The second row holds a replacement character that is valid UTF-8 in the file itself, so it
    // is kept and not reported as a bad field.
    const CsvTable table = CsvTable::Parse("a,b\n\xEF\xBF\xBD", problems);
    EXPECT_THAT(problems, IsEmpty());
    // Rows and columns count from 1, so 0 lies outside the table too.
    EXPECT_EQ(table.GetCell(0, 1), "");
    EXPECT_EQ(table.GetCell(1, 0), "");
    EXPECT_EQ(table.GetCell(1, 3), "");
    EXPECT_EQ(table.GetCell(3, 1), "");
    EXPECT_EQ(table.GetCell(2, 1), "\uFFFD");
}

} // namespace
} // namespace engine

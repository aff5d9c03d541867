/*
 * Checks the CSV parser on arbitrary text. Rows must start on rising lines and problems must name
 * lines that exist. The table is then written out in a strict form and parsed again, which must
 * give the same cells and no problems, even when the first reading had some.
 */
#include "engine/core/Check.h"
#include "engine/text/CsvTable.h"

#include <algorithm>

namespace {

using namespace engine;

/// Writes every field in quotes, as RFC 4180 allows, so that any text comes back as it was.
std::string Write(const CsvTable& table) {
    std::string text;
    for (std::size_t row = 1; row <= table.GetRowCount(); ++row) {
        for (std::size_t column = 1; column <= table.GetColumnCount(row); ++column) {
            text += column > 1 ? ",\"" : "\"";
            // A quote inside a field is doubled, so a"b is written as "a""b".
            for (const char byte : table.GetCell(row, column))
                text += byte == '"' ? std::string_view("\"\"") : std::string_view(&byte, 1);
            text += '"';
        }
        // The last row ends in a line break too, so the row count below also shows that no empty
        // row is read after it.
        text += "\r\n";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<CsvProblem> problems;
    const CsvTable table = CsvTable::Parse(input, problems);

    std::size_t lastLine = 0;
    for (std::size_t row = 1; row <= table.GetRowCount(); ++row) {
        Check(table.GetLine(row) > lastLine, "Rows must start on later and later lines.");
        lastLine = table.GetLine(row);
    }
    // Text with one line break has two lines, hence the one added.
    const auto lineCount = static_cast<std::size_t>(std::ranges::count(input, '\n')) + 1;
    for (const CsvProblem& problem : problems)
        Check(problem.line >= 1 && problem.line <= lineCount, "A problem must name a line of the text.");

    std::vector<CsvProblem> rewriteProblems;
    const CsvTable rewritten = CsvTable::Parse(Write(table), rewriteProblems);
    Check(rewriteProblems.empty(), "What was read must be written and read again without a fault.");
    // The counts are compared before the cells, so that the loops ask only for rows and columns
    // that both tables have.
    Check(rewritten.GetRowCount() == table.GetRowCount(), "The rewrite must keep every row.");
    for (std::size_t row = 1; row <= table.GetRowCount(); ++row) {
        Check(rewritten.GetColumnCount(row) == table.GetColumnCount(row), "The rewrite must keep every field.");
        for (std::size_t column = 1; column <= table.GetColumnCount(row); ++column)
            Check(rewritten.GetCell(row, column) == table.GetCell(row, column), "The rewrite must keep every cell.");
    }
    return 0;
}

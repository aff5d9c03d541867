#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A record of a CSV text that could not be read.
struct CsvProblem {
    /// The line of the text, counted from 1, at which the fault was found.
    std::size_t line = 0;
    std::string message;
};

/// The cells of a UTF-8 CSV text as RFC 4180 writes them: fields separated by commas, records by line breaks (CRLF or
/// LF), and a field in double quotes may hold commas, line breaks and doubled quotes.
///
/// Reading never fails as a whole. A record with a fault is left out and reported, and the records after it move up, so
/// that one stray quote costs one row and not the rest of the table. A quote that runs over lines and then ends badly
/// is reported on the line where it opened, and the lines that it took in are read again as rows of their own.
class CsvTable {
public:
    CsvTable() = default;
    static CsvTable Parse(std::string_view text, std::vector<CsvProblem>& problems);

    std::size_t GetRowCount() const { return m_rows.size(); }
    /// Counted from 1, as a spreadsheet counts. A cell beyond the end of its record, or outside the table, is empty.
    std::string_view GetCell(std::size_t row, std::size_t column) const;
    /// The number of fields of the row's record; 0 outside the table.
    std::size_t GetColumnCount(std::size_t row) const;
    /// The line of the text at which a row starts, for messages that point into the file.
    std::size_t GetLine(std::size_t row) const;

private:
    std::vector<std::vector<std::string>> m_rows;
    std::vector<std::size_t> m_lines;
};

} // namespace engine

/*
 * Parses CSV text into rows of owned strings. `CsvTable::Parse` drops a leading byte order mark
 * and asks a `Reader` for one record after another. The reader moves its offset and line number
 * together, and each call either returns the fields or describes a fault and moves to where
 * reading can go on. Good records go into the table, faults into the caller's list.
 */
#include "engine/text/CsvTable.h"

#include "engine/text/Utf8.h"

#include <fmt/format.h>

#include <optional>

namespace engine {
namespace {

constexpr std::string_view k_byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view k_encodedReplacement = "\xEF\xBF\xBD";

bool IsUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        // Malformed bytes and a properly encoded replacement character give the same code point,
        // so the bytes just read must tell them apart.
        if (ReadCodePoint(text, offset) == k_replacementCharacter &&
            text.substr(start, offset - start) != k_encodedReplacement)
            return false;
    }
    return true;
}

/// Reads one record at a time, and after a fault finds the place where the next one can start.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool IsAtEnd() const { return m_offset >= m_text.size(); }
    std::size_t GetLine() const { return m_line; }

    /// The fields of the next record, or none after a fault, when `problem` says what it was.
    std::optional<std::vector<std::string>> ReadRecord(CsvProblem& problem) {
        // A record has at least one field, so an empty line yields a row with one empty cell.
        std::vector<std::string> fields(1);
        while (true) {
            std::string& field = fields.back();
            std::optional<std::string> fault;
            if (Peek() == '"') {
                const std::size_t quoteOffset = m_offset;
                const std::size_t quoteLine = m_line;
                fault = ReadQuoted(field);
                // A quote that runs over lines and then ends badly has most likely taken in the rows below it, so
                // only the line on which it opened goes, and the rows it took in are read again on their own.
                if ((fault || !IsAtFieldEnd()) && (m_line > quoteLine || IsAtEnd())) {
                    problem = {quoteLine, DescribeRunaway(quoteLine, fault.has_value())};
                    ResumeAfterLineOf(quoteOffset, quoteLine);
                    return std::nullopt;
                }
            } else {
                fault = ReadUnquoted(field);
            }
            if (!fault && !IsUtf8(field))
                fault = "a field is not UTF-8";
            if (fault) {
                problem = {m_line, *fault};
                SkipRestOfLine();
                return std::nullopt;
            }
            // Tested only after a field is read, so a text that ends in a comma still gets its
            // last, empty field: `a,` makes two.
            if (IsAtEnd())
                return fields;
            const char separator = m_text[m_offset];
            if (separator == ',') {
                ++m_offset;
                fields.emplace_back();
                continue;
            }
            if (TakeLineBreak())
                return fields;
            // Only a quoted field that closed on the line where it opened gets here, since an
            // unquoted one stops at a comma, a line break or the end.
            problem = {m_line, "text follows the closing quote of a field"};
            SkipRestOfLine();
            return std::nullopt;
        }
    }

private:
    // The zero at the end equals none of the characters that callers compare it with, so they need
    // no check of their own.
    char Peek() const { return IsAtEnd() ? '\0' : m_text[m_offset]; }

    bool IsAtFieldEnd() const {
        return IsAtEnd() || Peek() == ',' || Peek() == '\n' || m_text.substr(m_offset, 2) == "\r\n";
    }

    /// Names the lines that a quote opened on `quoteLine` took in, up to where the reader stands.
    std::string DescribeRunaway(std::size_t quoteLine, bool bNeverClosed) const {
        // A final line break has already moved `m_line` to a line that holds nothing, which must
        // not be announced as a row.
        const std::size_t lastLine = IsAtEnd() && m_text.ends_with('\n') ? m_line - 1 : m_line;
        std::string message =
            bNeverClosed
                ? std::string("a quoted field is never closed")
                : fmt::format("a quoted field runs on to line {}, where text follows its closing quote", lastLine);
        if (lastLine == quoteLine + 1)
            message += fmt::format("; line {} is read as a row of its own", lastLine);
        else if (lastLine > quoteLine)
            message += fmt::format("; lines {} to {} are read as rows of their own", quoteLine + 1, lastLine);
        return message;
    }

    bool TakeLineBreak() {
        if (m_text.substr(m_offset, 2) == "\r\n")
            m_offset += 2;
        else if (Peek() == '\n')
            ++m_offset;
        else
            return false;
        ++m_line;
        return true;
    }

    // Starts on the opening quote and stops behind the closing one. A doubled quote adds a single
    // one, so `"a""b"` gives `a"b`. Line breaks stay in the field and are counted.
    std::optional<std::string> ReadQuoted(std::string& field) {
        ++m_offset;
        while (!IsAtEnd()) {
            const char byte = m_text[m_offset++];
            if (byte == '"') {
                if (Peek() != '"')
                    return std::nullopt;
                ++m_offset;
            } else if (byte == '\n') {
                ++m_line;
            }
            field += byte;
        }
        return "a quoted field is never closed";
    }

    // Stops at the separator without taking it, since `ReadRecord` decides by it what follows. A
    // carriage return without a line feed is ordinary text here.
    std::optional<std::string> ReadUnquoted(std::string& field) {
        const std::size_t start = m_offset;
        while (!IsAtEnd() && m_text[m_offset] != ',' && m_text[m_offset] != '\n' &&
               m_text.substr(m_offset, 2) != "\r\n") {
            if (m_text[m_offset] == '"')
                return "a quote inside a field that does not start with one";
            ++m_offset;
        }
        field.assign(m_text.substr(start, m_offset - start));
        return std::nullopt;
    }

    void SkipRestOfLine() {
        const std::size_t end = m_text.find('\n', m_offset);
        m_offset = end == std::string_view::npos ? m_text.size() : end + 1;
        m_line += end != std::string_view::npos;
    }

    // Goes back to the quote and then past the end of its line. The new offset is beyond the
    // quote, so reading still makes progress.
    void ResumeAfterLineOf(std::size_t offset, std::size_t line) {
        m_offset = offset;
        m_line = line;
        SkipRestOfLine();
    }

    std::string_view m_text;
    std::size_t m_offset = 0;
    std::size_t m_line = 1;
};

} // namespace

CsvTable CsvTable::Parse(std::string_view text, std::vector<CsvProblem>& problems) {
    if (text.starts_with(k_byteOrderMark))
        text.remove_prefix(k_byteOrderMark.size());
    CsvTable table;
    Reader reader(text);
    while (!reader.IsAtEnd()) {
        // Taken before the record is read, since that moves the reader on, perhaps by several
        // lines.
        const std::size_t line = reader.GetLine();
        CsvProblem problem;
        if (auto record = reader.ReadRecord(problem)) {
            table.m_rows.push_back(std::move(*record));
            table.m_lines.push_back(line);
        } else {
            problems.push_back(std::move(problem));
        }
    }
    return table;
}

// The view points into the table's own string, so it must not outlive the table.
std::string_view CsvTable::GetCell(std::size_t row, std::size_t column) const {
    if (row == 0 || row > m_rows.size())
        return {};
    const std::vector<std::string>& record = m_rows[row - 1];
    return column == 0 || column > record.size() ? std::string_view() : std::string_view(record[column - 1]);
}

std::size_t CsvTable::GetColumnCount(std::size_t row) const {
    return row == 0 || row > m_rows.size() ? 0 : m_rows[row - 1].size();
}

std::size_t CsvTable::GetLine(std::size_t row) const {
    return row == 0 || row > m_lines.size() ? 0 : m_lines[row - 1];
}

} // namespace engine

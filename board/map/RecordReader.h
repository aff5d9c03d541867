#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace kestrovan {

/// Walks the words of one line of the board's data files (the map and the layout): words, whole numbers and quoted
/// names, separated by spaces.
class RecordReader {
public:
    explicit RecordReader(std::string_view line) : m_rest(line) {}

    std::string_view Word() {
        SkipSpaces();
        const std::string_view word = m_rest.substr(0, m_rest.find(' '));
        m_rest.remove_prefix(word.size());
        return word;
    }

    std::optional<long> Number() {
        long value = 0;
        return ReadNumber(value) ? std::optional<long>(value) : std::nullopt;
    }

    /// As Number, for a long run of numbers such as the map's: an optional that is returned makes each read wait for
    /// its flag to be stored and loaded again, a tenth of the time of the map's quarter of a million numbers.
    bool ReadNumber(long& value) {
        SkipSpaces();
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc() || (end != m_rest.data() + m_rest.size() && *end != ' ' && *end != '\r'))
            return false;
        m_rest.remove_prefix(static_cast<std::size_t>(end - m_rest.data()));
        return true;
    }

    std::optional<std::string> Quoted() {
        SkipSpaces();
        if (m_rest.empty() || m_rest.front() != '"')
            return std::nullopt;
        const std::size_t close = m_rest.find('"', 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        std::string text(m_rest.substr(1, close - 1));
        m_rest.remove_prefix(close + 1);
        return text;
    }

    bool AtEnd() {
        SkipSpaces();
        return m_rest.empty();
    }

private:
    void SkipSpaces() {
        while (!m_rest.empty() && (m_rest.front() == ' ' || m_rest.front() == '\r'))
            m_rest.remove_prefix(1);
    }

    std::string_view m_rest;
};

/// Calls `handle(lineNumber, line)` for each line that is neither empty nor a comment, until it returns an error.
template <class Handler>
auto ForEachRecord(std::string_view text, Handler&& handle) -> decltype(handle(0, text)) {
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (auto result = handle(lineNumber, line); !result)
            return result;
    }
    return {};
}

} // namespace kestrovan

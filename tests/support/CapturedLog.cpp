/*
 * Hands out a log whose callback copies each line into one list, and warnings and errors into
 * lists of their own as well.
 */
#include "tests/support/CapturedLog.h"

namespace test {

engine::Log CapturedLog::MakeLog() {
    return engine::Log([this](engine::LogLevel level, std::string_view line) {
        m_lines.emplace_back(line);
        if (level == engine::LogLevel::Warning)
            m_warnings.emplace_back(line);
        else if (level == engine::LogLevel::Error)
            m_errors.emplace_back(line);
    });
}

} // namespace test

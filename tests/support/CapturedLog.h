#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace test {

/// Collects the lines of the logs that it makes. It must outlive them.
class CapturedLog {
public:
    engine::Log MakeLog();

    const std::vector<std::string>& GetLines() const { return m_lines; }
    const std::vector<std::string>& GetWarnings() const { return m_warnings; }
    const std::vector<std::string>& GetErrors() const { return m_errors; }

private:
    std::vector<std::string> m_lines;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_errors;
};

} // namespace test

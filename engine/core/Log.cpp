#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::WriteToStandardError(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // fmt::print would throw when the stream is closed or its disk is full, and a log line is not worth a crash.
    const std::string text = fmt::format("{}{}\n", prefix, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Log::Misuse(std::string_view message, std::source_location where) {
    Error("{}:{}: {}", where.file_name(), where.line(), message);
}

} // namespace engine

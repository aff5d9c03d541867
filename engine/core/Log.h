#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The application's log. Its lines go to standard error unless it is given another sink.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit Log(Sink sink = WriteToStandardError) : m_sink(std::move(sink)) {}

    static void WriteToStandardError(LogLevel level, std::string_view line);

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        m_sink(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        m_sink(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        m_sink(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Reports a wrong use of an interface, with the caller's place. The message says what to do instead.
    void Misuse(std::string_view message, std::source_location where = std::source_location::current());

private:
    Sink m_sink;
};

} // namespace engine

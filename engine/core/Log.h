#pragma once

#include <fmt/core.h>

#include <functional>
#include <mutex>
#include <source_location>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The application's log. Its lines go to standard error unless it is given another sink.
///
/// Any thread may log, since the resources' worker does. The sink is called on the thread that logs, one line at a
/// time.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit Log(Sink sink = WriteToStandardError) : m_sink(std::move(sink)) {}
    /// The copy has a lock of its own: a sink that the two share may get lines from both at once.
    Log(const Log& other) : m_sink(other.m_sink) {}

    static void WriteToStandardError(LogLevel level, std::string_view line);

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Reports a wrong use of an interface, with the caller's place. The message says what to do instead.
    void Misuse(std::string_view message, std::source_location where = std::source_location::current());

private:
    void Write(LogLevel level, std::string_view line) {
        const std::scoped_lock lock(m_mutex);
        m_sink(level, line);
    }

    Sink m_sink;
    std::mutex m_mutex;
};

} // namespace engine

#pragma once

#include "engine/core/Clock.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

struct RunningTask;

/// Names a started task, so that it can be stopped.
enum class TaskId : std::uint64_t { None };

/// A timed task: a coroutine that a component runs with Component::StartTask, or that another task awaits.
///
/// Write a task as a member function that takes its arguments by value. A lambda's captures and an argument passed by
/// reference are gone after the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    };

    struct promise_type {
        RunningTask* running = nullptr;
        Coroutine caller;

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }
    };

    Task(Task&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task();

    // Awaiting a task runs it at once, as a part of the awaiting one, which goes on when it ends.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const;
    void await_resume() const {}

private:
    friend class TaskScheduler;

    explicit Task(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

/// What a task waits for. The functions below make one.
class [[nodiscard]] Wait {
public:
    enum class Phase { Tasks, EndOfFrame };

    Wait(Phase phase, Microseconds duration, std::function<bool()> condition = {})
        : m_phase(phase), m_duration(duration), m_condition(std::move(condition)) {}

    bool await_ready() const { return m_condition && m_condition(); }
    void await_suspend(Task::Coroutine waiting);
    void await_resume() const {}

private:
    Phase m_phase;
    Microseconds m_duration;
    std::function<bool()> m_condition;
};

/// Resumes after the frame steps of the next frame.
inline Wait NextFrame() {
    return {Wait::Phase::Tasks, 0};
}

/// Resumes after the frame steps of the first later frame by which this much game time has passed.
inline Wait WaitSeconds(float seconds) {
    return {Wait::Phase::Tasks, ToMicroseconds(seconds)};
}

/// Resumes once this frame is drawn; when that moment has already come, once the next frame is.
inline Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame, 0};
}

/// Goes on at once if the condition holds, and otherwise tests it after the frame steps of each later frame.
template <class Condition>
Wait WaitUntil(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_copyable_v<Condition>,
                  "GCC 12 destroys the captures of a lambda written inside a co_await twice. Capture the task's locals "
                  "by reference, or put the lambda into a variable first.");
    return {Wait::Phase::Tasks, 0, std::forward<Condition>(condition)};
}

} // namespace engine

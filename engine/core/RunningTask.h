#pragma once

#include "engine/core/Task.h"

namespace engine {

class Component;

/// A started task and what it waits for, shared by the scheduler and the task's coroutines.
struct RunningTask {
    Task task;
    TaskId id;
    /// Null once the task has ended or been stopped. A component stops its tasks before it goes.
    Component* owner;
    /// The coroutine to resume: the task's own, or that of a task which it awaits.
    Task::Coroutine waiting;

    Wait::Phase phase = Wait::Phase::Tasks;
    Microseconds duration = 0;
    std::function<bool()> condition;
    std::uint64_t lastRunFrame = 0;
    Microseconds lastRunTime = 0;
};

} // namespace engine

#pragma once

#include "engine/core/RunningTask.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Runs the timed tasks of all components, in the order in which they were started.
class TaskScheduler {
public:
    explicit TaskScheduler(const Clock& clock) : m_clock(clock) {}

    /// Runs the task up to its first wait.
    TaskId Start(Component& owner, Task task);
    void Stop(const Component& owner, TaskId id);
    void StopAll(const Component& owner);

    void ResumeDue(Wait::Phase phase);

    /// The game time at which the first waiting task is due, as far as the tasks tell: the clock's present time for
    /// one that waits for the next frame or the end of one. A task that waits for a condition is left out, since
    /// only the frames that test it can tell. Empty when no task waits for a time.
    std::optional<Microseconds> GetNextDueTime() const;

    /// Frees the tasks that have ended or been stopped, and says whether there were any. No task may be running.
    bool Sweep();

private:
    bool IsDue(const RunningTask& running) const;
    void Resume(RunningTask& running);
    static void Finish(RunningTask& running);

    const Clock& m_clock;
    std::vector<std::unique_ptr<RunningTask>> m_tasks;
    std::uint64_t m_lastId = 0;
};

} // namespace engine

/*
 * Keeps coroutine tasks in one list and carries each from wait to wait. Start runs a task to its
 * first wait, ResumeDue continues those whose wait is over, and Finish marks a task as ended by
 * clearing its owner. A marked entry keeps its place until Sweep frees it, so indexes and
 * references hold while tasks run.
 */
#include "engine/core/TaskScheduler.h"

#include "engine/core/Component.h"

namespace engine {

TaskId TaskScheduler::Start(Component& owner, Task task) {
    const Task::Coroutine coroutine = task.m_coroutine;
    RunningTask& running = *m_tasks.emplace_back(
        std::make_unique<RunningTask>(RunningTask{std::move(task), TaskId{++m_lastId}, &owner, coroutine}));
    coroutine.promise().running = &running;
    // Counted before the first run, because a task that ends in that run goes straight through
    // Finish, which counts down.
    ++owner.m_taskCount;
    Resume(running);
    return running.id;
}

void TaskScheduler::Stop(const Component& owner, TaskId id) {
    for (const auto& running : m_tasks) {
        if (running->id == id && running->owner == &owner)
            Finish(*running);
    }
}

void TaskScheduler::StopAll(const Component& owner) {
    // The list's end is not tested: the count equals the entries that still name this owner, so it
    // reaches zero in time.
    for (std::size_t i = 0; owner.m_taskCount > 0; ++i) {
        if (m_tasks[i]->owner == &owner)
            Finish(*m_tasks[i]);
    }
}

void TaskScheduler::ResumeDue(Wait::Phase phase) {
    // Tasks started during the pass lie beyond this count and wait for a later one.
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        RunningTask& running = *m_tasks[i];
        // The owner is tested again because the condition is free to stop its own task.
        if (running.owner && running.phase == phase && IsDue(running) && running.owner)
            Resume(running);
    }
}

std::optional<Microseconds> TaskScheduler::GetNextDueTime() const {
    std::optional<Microseconds> first;
    for (const auto& running : m_tasks) {
        if (!running->owner || running->condition)
            continue;
        const Microseconds due =
            running->phase == Wait::Phase::EndOfFrame ? m_clock.GetNow() : running->lastRunTime + running->duration;
        first = std::min(first.value_or(due), std::max(due, m_clock.GetNow()));
    }
    return first;
}

bool TaskScheduler::Sweep() {
    // The destructors of a task's locals may start or stop tasks, so they run only once the list is whole again.
    std::vector<std::unique_ptr<RunningTask>> finished;
    for (auto& running : m_tasks) {
        if (!running->owner)
            finished.push_back(std::move(running));
    }
    std::erase(m_tasks, nullptr);
    return !finished.empty();
}

bool TaskScheduler::IsDue(const RunningTask& running) const {
    if (running.phase == Wait::Phase::EndOfFrame)
        return true;
    // A task with no duration that ran in frame 7 is due from frame 8. The condition is called
    // only once the time is up.
    return m_clock.GetFrameCount() > running.lastRunFrame &&
           m_clock.GetNow() - running.lastRunTime >= running.duration && (!running.condition || running.condition());
}

void TaskScheduler::Resume(RunningTask& running) {
    running.lastRunFrame = m_clock.GetFrameCount();
    running.lastRunTime = m_clock.GetNow();
    running.waiting.resume();
    // A task that stopped itself has no owner left, and a second Finish would go through null.
    if (running.owner && running.task.m_coroutine.done())
        Finish(running);
}

void TaskScheduler::Finish(RunningTask& running) {
    --running.owner->m_taskCount;
    running.owner = nullptr;
}

} // namespace engine

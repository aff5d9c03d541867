/*
 * Hands control between a task and the one it awaits. Every task in such a chain shares one
 * RunningTask, where Wait records the innermost suspended coroutine and what it waits for.
 */
#include "engine/core/Task.h"

#include "engine/core/RunningTask.h"

namespace engine {
namespace {

// A task that was stopped while it ran gets no further than its next change of coroutine.
std::coroutine_handle<> ContinueWith(Task::Coroutine next, const RunningTask& running) {
    if (next && running.owner)
        return next;
    // The no-op coroutine returns control to whoever resumed the chain. This also happens when an
    // outermost task ends, as its caller is null.
    return std::noop_coroutine();
}

} // namespace

Task::~Task() {
    if (m_coroutine)
        m_coroutine.destroy();
}

std::coroutine_handle<> Task::await_suspend(Coroutine caller) const {
    promise_type& promise = m_coroutine.promise();
    promise.running = caller.promise().running;
    promise.caller = caller;
    return ContinueWith(m_coroutine, *promise.running);
}

std::coroutine_handle<> Task::ResumeCaller::await_suspend(Coroutine finished) const noexcept {
    return ContinueWith(finished.promise().caller, *finished.promise().running);
}

void Wait::await_suspend(Task::Coroutine waiting) {
    RunningTask& running = *waiting.promise().running;
    running.waiting = waiting;
    running.phase = m_phase;
    running.duration = m_duration;
    running.condition = std::move(m_condition);
}

} // namespace engine

#pragma once

#include "engine/core/Result.h"
#include "engine/resources/Resource.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

/// One thread that runs loads in the order in which they are given, below the priority of the main thread, so that
/// on a single core the frames come first. Only the thread that owns it gives it loads and takes their results.
class LoadWorker {
public:
    using Work = std::function<Result<Resource>()>;

    /// A load given to the worker. Its fields are the worker's to touch under its lock.
    class Job {
    private:
        friend class LoadWorker;
        enum class State { Waiting, Running, Done };

        Work m_work;
        State m_state = State::Waiting;
        std::optional<Result<Resource>> m_result;
    };

    LoadWorker() = default;
    LoadWorker(const LoadWorker&) = delete;
    LoadWorker& operator=(const LoadWorker&) = delete;
    /// Returns after the load that the thread may be running. Those still waiting are never run.
    ~LoadWorker() = default;

    std::shared_ptr<Job> Start(Work work);
    bool IsDone(const Job& job);
    /// The result, once: a load that the thread has not begun runs here, and one that it is running is waited for.
    Result<Resource> Take(Job& job);

private:
    void Run(std::stop_token stop);
    /// Runs the job on the calling thread, which holds the lock before and after but not meanwhile.
    void RunHere(Job& job, std::unique_lock<std::mutex>& lock);

    std::mutex m_mutex;
    /// The thread waits on it for jobs, and the owner for a job that the thread is running.
    std::condition_variable_any m_changed;
    std::deque<std::shared_ptr<Job>> m_jobs;
    /// Started with the first job, and last, so that it stops before the rest goes.
    std::jthread m_thread;
};

} // namespace engine

#include "engine/resources/LoadWorker.h"

#include <sys/resource.h>
#include <unistd.h>

namespace engine {
namespace {

/// On a single core a thread of the same priority takes half of each frame from the main thread.
constexpr int k_niceness = 10;

} // namespace

std::shared_ptr<LoadWorker::Job> LoadWorker::Start(Work work) {
    auto job = std::make_shared<Job>();
    job->m_work = std::move(work);
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(job);
    }
    if (!m_thread.joinable())
        m_thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
    m_changed.notify_all();
    return job;
}

bool LoadWorker::IsDone(const Job& job) {
    const std::scoped_lock lock(m_mutex);
    return job.m_state == Job::State::Done;
}

Result<Resource> LoadWorker::Take(Job& job) {
    std::unique_lock lock(m_mutex);
    // Waiting for the thread to reach the job would cost the caller more than the load itself.
    if (job.m_state == Job::State::Waiting)
        RunHere(job, lock);
    m_changed.wait(lock, [&job] { return job.m_state == Job::State::Done; });
    Result<Resource> result = std::move(*job.m_result);
    job.m_result.reset();
    return result;
}

void LoadWorker::RunHere(Job& job, std::unique_lock<std::mutex>& lock) {
    job.m_state = Job::State::Running;
    lock.unlock();
    Result<Resource> result = job.m_work();
    lock.lock();
    job.m_result.emplace(std::move(result));
    job.m_state = Job::State::Done;
}

void LoadWorker::Run(std::stop_token stop) {
    // Linux gives each thread a priority of its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), k_niceness);
    std::unique_lock lock(m_mutex);
    // The wait gives true for a job even once a stop is asked for.
    while (m_changed.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<Job> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // The owner may have taken the job over.
        if (job->m_state != Job::State::Waiting)
            continue;
        RunHere(*job, lock);
        m_changed.notify_all();
    }
}

} // namespace engine

/*
 * Moves saves from the calling thread to one worker, and their outcomes back. `Add` puts a copy
 * into `m_waiting`, `Run` takes it out and writes it, and the result stays in `m_finished` until
 * `ReportFinished` logs a failure and tells the report. `m_mutex` guards both lists and
 * `m_bWriting`, and `m_changed` wakes either side.
 */
#include "library/saves/SaveQueue.h"

#include "engine/core/Engine.h"
#include "library/saves/SaveReport.h"

#include <algorithm>

namespace kestrovan {
namespace {

engine::Result<> WriteToDisk(const SaveFiles& files, std::span<const std::byte> worldData,
                             const ShortSaveStruct& record) {
    return files.Write(worldData, record);
}

} // namespace

SaveQueue::SaveQueue(engine::Engine& engine, Write write)
    : m_engine(engine), m_write(write ? std::move(write) : Write(WriteToDisk)) {
    m_frameSubscription = engine.GetPhase(engine::FramePhase::Begin).Add([this] { ReportFinished(); });
}

SaveQueue::~SaveQueue() {
    // Draining comes first because the thread ends once it is asked to stop and finds nothing
    // waiting; the callback holds `this`, so it has to be removed too.
    Drain();
    m_engine.GetPhase(engine::FramePhase::Begin).Remove(m_frameSubscription);
}

void SaveQueue::Add(const SaveFiles& files, std::span<const std::byte> worldData, const ShortSaveStruct& record) {
    Save save{files, engine::Bytes(worldData.begin(), worldData.end()), record};
    {
        const std::scoped_lock lock(m_mutex);
        // The newer save takes the older one's place in the line: with A and B waiting, a new A is
        // still written before B. A save already being written has left `m_waiting`, so a newer
        // one queues behind it.
        const auto older = std::ranges::find_if(m_waiting, [&files](const Save& waiting) {
            return waiting.files.shortFile == files.shortFile && waiting.files.fullFile == files.fullFile;
        });
        if (older != m_waiting.end())
            *older = std::move(save);
        else
            m_waiting.push_back(std::move(save));
    }
    if (!m_thread.joinable())
        m_thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
    m_changed.notify_all();
}

void SaveQueue::Drain() {
    WaitUntilWritten();
    ReportFinished();
}

void SaveQueue::WaitUntilWritten() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.empty() && !m_bWriting; });
}

bool SaveQueue::HasPendingSaves() {
    const std::scoped_lock lock(m_mutex);
    return !m_waiting.empty() || m_bWriting || !m_finished.empty();
}

void SaveQueue::Run(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    // The owner drains before it asks for a stop, so no save is left waiting.
    while (m_changed.wait(lock, stop, [this] { return !m_waiting.empty(); })) {
        const Save save = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Set under the same lock as the pop, or `WaitUntilWritten` could see an empty queue and
        // return before this save is written.
        m_bWriting = true;
        // `Add` can take the lock while the disk is busy.
        lock.unlock();
        engine::Result<> written = m_write(save.files, save.worldData, save.record);
        lock.lock();
        m_finished.push_back(std::move(written));
        m_bWriting = false;
        m_changed.notify_all();
    }
}

void SaveQueue::ReportFinished() {
    std::vector<engine::Result<>> finished;
    {
        const std::scoped_lock lock(m_mutex);
        // The outcomes are taken out first, so that the report is called without the lock; a
        // report that called `Add` would otherwise block on `m_mutex` forever.
        finished.swap(m_finished);
    }
    for (const engine::Result<>& written : finished) {
        if (!written)
            m_engine.GetLog().Error("OnSaveData: {}", written.GetError().message);
        // Looked up for each outcome, since telling one may end the game whose report it is.
        if (auto* report = m_engine.GetInstances().Find<SaveReport>()) {
            if (written)
                report->OnSaveWritten();
            else
                report->OnSaveFailed(written.GetError().message);
        }
    }
}

} // namespace kestrovan

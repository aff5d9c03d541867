#pragma once

#include "engine/core/CallbackList.h"
#include "library/saves/SaveFiles.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
class Engine;
}

namespace kestrovan {

/// The service that writes the library's saves on a thread of its own, so that the flushes and renames of a save never
/// lengthen the frame in which the library made it. Each outcome is logged and told to the registered `SaveReport` on
/// the main thread, at the start of a later frame or in `Drain`.
///
/// Saves are written one at a time in the order made. A save still waiting when a newer one of the same slot arrives
/// is replaced by it: the newer holds all that the older did, and the slot is written once.
class SaveQueue {
public:
    using Write =
        std::function<engine::Result<>(const SaveFiles&, std::span<const std::byte> worldData, const ShortSaveStruct&)>;

    /// `write` stores one save; by default `SaveFiles::Write`, flushed to the disk.
    explicit SaveQueue(engine::Engine& engine, Write write = {});
    SaveQueue(const SaveQueue&) = delete;
    SaveQueue& operator=(const SaveQueue&) = delete;
    /// Writes every save still waiting, and tells how they went.
    ~SaveQueue();

    /// Takes copies, so the library's buffers may change as soon as this returns.
    void Add(const SaveFiles& files, std::span<const std::byte> worldData, const ShortSaveStruct& record);

    /// Returns once every save added so far is written or has failed. Call it before reading, deleting or handing out
    /// a slot, and before the game whose saves they are goes: it also tells how they went, so only the main thread
    /// calls it.
    void Drain();

    /// Returns once every save added so far is written or has failed, and leaves telling how they went to the next
    /// frame.
    void WaitUntilWritten();

    /// A save is waiting, being written, or has an outcome that nobody has been told yet.
    bool HasPendingSaves();

private:
    struct Save {
        SaveFiles files;
        engine::Bytes worldData;
        ShortSaveStruct record;
    };

    void Run(std::stop_token stop);
    /// Logs and reports the outcomes of the saves finished so far.
    void ReportFinished();

    engine::Engine& m_engine;
    const Write m_write;
    engine::Subscription m_frameSubscription = engine::Subscription::None;

    std::mutex m_mutex;
    /// The thread waits on it for saves, and `WaitUntilWritten` for the thread to finish them.
    std::condition_variable_any m_changed;
    std::deque<Save> m_waiting;
    bool m_bWriting = false;
    std::vector<engine::Result<>> m_finished;
    /// Started with the first save, and last, so that it stops before the rest goes.
    std::jthread m_thread;
};

} // namespace kestrovan

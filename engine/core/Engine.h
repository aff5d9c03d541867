#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Clock.h"
#include "engine/core/DestructionQueue.h"
#include "engine/core/Instances.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Services.h"
#include "engine/core/StepScheduler.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/TreeWalks.h"

#include <array>
#include <optional>
#include <string>

namespace engine {

/// The points of a frame at which services do their work. Engine::RunFrame shows where each one lies.
enum class FramePhase {
    /// Work that belongs between two frames: reading the devices and reporting finished background work.
    Begin,
    /// Delivering input to components.
    Input,
    Layout,
    /// Collecting what is to be drawn. The immediate-mode hooks follow, so that they draw on top.
    Draw,
    Present,
    /// After the last hook of the frame.
    End,
};

/// The engine context. It holds all the state of one running application, so several can exist side by side.
class Engine {
public:
    explicit Engine(Log log = Log(), std::uint64_t randomSeed = 0);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tears down every scene, then the kept objects, then the services.
    ~Engine();

    Log& GetLog() { return m_log; }
    const Clock& GetClock() const { return m_clock; }
    Random& GetRandom() { return m_random; }
    SceneManager& GetScenes() { return m_scenes; }
    Services& GetServices() { return m_services; }
    Instances& GetInstances() { return m_instances; }
    TreeWalks& GetTreeWalks() { return m_walks; }
    CallbackList<>& GetPhase(FramePhase phase) { return m_phases[static_cast<std::size_t>(phase)]; }

    /// Runs one frame that lies `elapsed` after the last. This is the only way in which time enters the engine.
    void RunFrame(Microseconds elapsed);

    /// How long from now a task will be due, as TaskScheduler::GetNextDueTime tells; empty when none waits for a time.
    std::optional<Microseconds> GetTimeToNextTask() const {
        const std::optional<Microseconds> due = m_tasks.GetNextDueTime();
        return due ? std::optional(*due - m_clock.GetNow()) : std::nullopt;
    }

    /// Asks whoever runs the frames to stop after this one.
    void RequestQuit() { m_bQuitRequested = true; }
    bool IsQuitRequested() const { return m_bQuitRequested; }

    /// Marks the run as failed, for whoever runs the frames to report when it ends: the application may still show
    /// a message until the user closes it. The first reason is kept.
    void SetFailure(std::string reason) {
        if (!m_failure)
            m_failure = std::move(reason);
    }
    const std::optional<std::string>& GetFailure() const { return m_failure; }

private:
    friend class Component;
    friend class SceneManager;
    friend class SceneObject;

    void FlushDestruction();

    Log m_log;
    TreeWalks m_walks{m_log};
    Clock m_clock;
    Random m_random;
    std::array<CallbackList<>, static_cast<std::size_t>(FramePhase::End) + 1> m_phases;
    Services m_services;
    StepScheduler m_steps;
    TaskScheduler m_tasks{m_clock};
    DestructionQueue m_destruction;
    SceneManager m_scenes{*this};
    Instances m_instances{m_scenes};
    bool m_bInFrame = false;
    bool m_bQuitRequested = false;
    std::optional<std::string> m_failure;
};

} // namespace engine

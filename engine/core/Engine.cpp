#include "engine/core/Engine.h"

namespace engine {

Engine::Engine(Log log, std::uint64_t randomSeed) : m_log(std::move(log)), m_random(randomSeed) {}

Engine::~Engine() {
    m_scenes.UnloadEverything();
    m_services.Clear();
}

void Engine::RunFrame(Microseconds elapsed) {
    Check(!m_bInFrame, "A frame cannot be run from inside a frame. Wait in a task instead.");
    m_bInFrame = true;
    m_clock.BeginFrame(elapsed);

    m_scenes.AdvanceLoads();
    GetPhase(FramePhase::Begin).Invoke();
    m_steps.Run(StepHook::FirstFrame);
    GetPhase(FramePhase::Input).Invoke();

    // What one stage of the frame activates gets its first-frame hook before the next, and so before it is drawn.
    m_steps.Run(StepHook::FirstFrame);
    while (m_clock.TakeFixedStep())
        m_steps.Run(StepHook::FixedStep);
    m_steps.Run(StepHook::FrameStep);
    m_tasks.ResumeDue(Wait::Phase::Tasks);
    m_steps.Run(StepHook::FirstFrame);
    m_steps.Run(StepHook::LateFrameStep);

    GetPhase(FramePhase::Layout).Invoke();
    GetPhase(FramePhase::Draw).Invoke();
    m_steps.Run(StepHook::ImmediateGui);
    GetPhase(FramePhase::Present).Invoke();

    m_tasks.ResumeDue(Wait::Phase::EndOfFrame);
    FlushDestruction();
    GetPhase(FramePhase::End).Invoke();
    m_bInFrame = false;
}

void Engine::FlushDestruction() {
    // The locals of a stopped task may point at its owner, so the tasks are freed first. Their destructors may destroy
    // more in turn.
    do {
        m_destruction.TearDownAll();
    } while (m_tasks.Sweep());
    m_destruction.FreeAll();
}

} // namespace engine

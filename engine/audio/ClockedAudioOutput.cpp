/*
 * Each frame's length is the difference of two absolute sample counts, so what rounding drops in
 * one frame returns in a later one.
 */
#include "engine/audio/ClockedAudioOutput.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// Multiplying before dividing keeps the parts of a second: 16,667 microseconds give 800 samples.
std::int64_t CountSamplesSoFar(const Clock& clock) {
    return clock.GetNow() * Mixer::k_sampleRate / ToMicroseconds(1);
}

} // namespace

ClockedAudioOutput::ClockedAudioOutput(Engine& engine) : m_mixedCount(CountSamplesSoFar(engine.GetClock())) {
    Mixer& mixer = engine.GetServices().Get<AudioSystem>().GetMixer();
    engine.GetPhase(FramePhase::End).Add([this, &mixer, &clock = engine.GetClock()] {
        const std::int64_t dueCount = CountSamplesSoFar(clock);
        m_lastFrame.resize(static_cast<std::size_t>(dueCount - std::exchange(m_mixedCount, dueCount)));
        mixer.Mix(m_lastFrame);
    });
}

} // namespace engine

#pragma once

#include "engine/audio/Mixer.h"

#include <vector>

namespace engine {

class Engine;

/// The service that stands in for a sound device: at the end of each frame it mixes as much as the frame lasted, on the
/// main thread. Sounds then play and end exactly with game time.
class ClockedAudioOutput {
public:
    /// The AudioSystem must be installed.
    explicit ClockedAudioOutput(Engine& engine);
    ClockedAudioOutput(const ClockedAudioOutput&) = delete;
    ClockedAudioOutput& operator=(const ClockedAudioOutput&) = delete;

    /// What a device would have played in the last frame.
    std::span<const StereoSample> GetLastFrame() const { return m_lastFrame; }

private:
    std::vector<StereoSample> m_lastFrame;
    std::int64_t m_mixedCount;
};

} // namespace engine

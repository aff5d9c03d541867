#pragma once

namespace engine {
class Engine;
}

namespace kestrovan {

/// Begins a default game without the first scene and the front end, for work on the in-game scene alone.
class DebugStart {
public:
    /// Brings the library up on the packaged script files, which need no installation.
    static void InitializeKestrovanLib(engine::Engine& engine);

    /// Starts the first scenario, a human against the AI.
    static void StartGame(engine::Engine& engine);
};

} // namespace kestrovan

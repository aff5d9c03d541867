#pragma once

namespace engine {
class SceneManager;
}

namespace kestrovan {

/// Assembles the client's scenes from the builders of its subsystems.
void RegisterScenes(engine::SceneManager& scenes);

void LoadFirstScene(engine::SceneManager& scenes);

} // namespace kestrovan

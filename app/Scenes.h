#pragma once

namespace engine {
class SceneManager;
}

namespace kestrovan {

class ScreenRegistry;

/// Assembles the client's scenes from the builders of its subsystems.
void RegisterScenes(engine::SceneManager& scenes);

/// Gives the registry the builder of every screen that the client has, for the scenes that show them.
void RegisterScreens(ScreenRegistry& registry);

void LoadFirstScene(engine::SceneManager& scenes);

} // namespace kestrovan

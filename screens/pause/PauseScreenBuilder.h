#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

/// Builds the pause screen into the in-game scene, after the board: the pause control, and the screen with its panel,
/// title and close control, on the game's canvas. The controller receives both controls through the scene's
/// hand-over, so that its pause key presses them.
class PauseScreenBuilder {
public:
    static void Build(engine::Scene& scene);
};

} // namespace kestrovan

#pragma once

namespace engine {
class SceneObject;
}

namespace kestrovan {

class PopupManager;

/// Builds the game-over popup with its blocks for every way a game ends, and puts it into its slot of the host.
class GameOverPopupBuilder {
public:
    static void Build(engine::SceneObject& place, PopupManager& host);
};

} // namespace kestrovan

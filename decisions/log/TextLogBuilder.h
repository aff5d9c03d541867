#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

class KestrovanGame;

/// Builds the text log's tray at the left edge of the game's canvas, and gives the controller its reference.
class TextLogBuilder {
public:
    static void Build(engine::Scene& scene, KestrovanGame& game);
};

} // namespace kestrovan

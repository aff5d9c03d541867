#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

/// Puts the popups, the reassessment panels, the hot-seat hand-over screen and the text log into the in-game scene,
/// after the board, and gives the controller and its popup host their references.
class DecisionPopupsScene {
public:
    static void Build(engine::Scene& scene);
};

} // namespace kestrovan

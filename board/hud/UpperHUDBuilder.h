#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

struct BoardRefs;

/// Puts the upper status bar across the top of the screen and hands it to the controller: each side's name, hand
/// count, reserves and phasing mark, the turn and the action-phase track beside it, the posture texts, the prestige and
/// the funding; and lights the troop track by its troops.
class UpperHUDBuilder {
public:
    static constexpr const char* k_canvasPath = "/HUD Canvas";

    static void Build(engine::Scene& scene, BoardRefs& refs);
};

} // namespace kestrovan

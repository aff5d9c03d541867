#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

class KestrovanGame;

/// Lets the player pan and zoom the board's world map: the map container takes a `TransformMap` whose zoom runs from
/// the full view, at which the board put it, to two and a half times closer. It runs after the board's pieces.
class MapViewBuilder {
public:
    static constexpr float k_closestZoomFactor = 2.5f;

    static void Build(engine::Scene& scene, KestrovanGame& game);
};

} // namespace kestrovan

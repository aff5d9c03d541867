#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

struct BoardRefs;

/// Lets the player pan and zoom the board's world map: the map container takes a `TransformMap` whose zoom runs from
/// the full view, at which the board put it, to two and a half times closer, and six buttons bring it to the regions
/// of the game's countries, each framed from where the board's layout puts their boxes. It runs after the board's
/// pieces.
class MapViewBuilder {
public:
    static constexpr float k_closestZoomFactor = 2.5f;
    static constexpr const char* k_regionCanvasPath = "/Map Regions";
    /// Under the map canvas: the part of the screen where the map is seen, which holds the map.
    static constexpr const char* k_viewName = "Map View";

    static void Build(engine::Scene& scene, BoardRefs& refs);
};

} // namespace kestrovan

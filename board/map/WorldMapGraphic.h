#pragma once

#include "board/map/MapStyle.h"
#include "board/map/WorldMap.h"
#include "engine/ui/canvas/Graphic.h"

#include <memory>

namespace kestrovan {

/// Draws the whole world map over its rectangle: sea, land, the game's countries, borders, coasts and outlines.
///
/// The shapes are vectors, so the map is as sharp at the closest zoom as at the farthest.
class WorldMapGraphic final : public engine::Graphic {
public:
    explicit WorldMapGraphic(std::shared_ptr<const WorldMap> map, MapStyle style = {})
        : m_map(std::move(map)), m_style(style) {}

    const WorldMap* GetMap() const { return m_map.get(); }
    const MapStyle& GetStyle() const { return m_style; }

    /// From a point of the map to one of the rectangle's plane.
    engine::Vector2 MapToLocal(engine::Vector2 mapPoint) const;

private:
    void Paint(engine::DrawList& list, const engine::Matrix& transform, engine::Color color) override;

    std::shared_ptr<const WorldMap> m_map;
    MapStyle m_style;
};

} // namespace kestrovan

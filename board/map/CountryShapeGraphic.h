#pragma once

#include "board/map/MapStyle.h"
#include "board/map/WorldMap.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/draw/Mesh.h"

#include <memory>
#include <string>

namespace kestrovan {

/// A country's picture for the popups: its own outline and land, cut from the map and fitted into the rectangle with
/// its proportions kept. The graphic's colour tints the land, as a popup colours the picture by faction.
class CountryShapeGraphic final : public engine::Graphic {
public:
    CountryShapeGraphic(std::shared_ptr<const WorldMap> map, std::string countryName, MapStyle style = {})
        : m_map(std::move(map)), m_countryName(std::move(countryName)), m_style(style) {}

    const std::string& GetCountryName() const { return m_countryName; }
    /// False when the map has no such country, and nothing is drawn.
    bool HasShape() const { return m_map && m_map->FindCountry(m_countryName); }

private:
    void Paint(engine::DrawList& list, const engine::Matrix& transform, engine::Color color) override;

    std::shared_ptr<const engine::Mesh> BuildMesh(const MapCountryShape& country, const engine::Rect& rect,
                                                  engine::Color color) const;

    std::shared_ptr<const WorldMap> m_map;
    std::string m_countryName;
    MapStyle m_style;
    std::shared_ptr<const engine::Mesh> m_mesh;
    /// What the mesh was built for: the land takes the graphic's colour, and the outline does not.
    engine::Rect m_meshRect;
    engine::Color m_meshColor;
};

} // namespace kestrovan

#pragma once

#include "engine/core/Result.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrovan {

/// The shape of one country of the game on the map: the union of the real countries that it stands for.
struct MapCountryShape {
    std::string name;
    /// The box around the outline, in map units from the top-left corner.
    engine::Rect bounds;
    /// Three points for each triangle.
    std::vector<engine::Vector2> fill;
    /// Closed rings: the coast, the border with the rest of the world and the edges of its lakes.
    std::vector<std::vector<engine::Vector2>> rings;
};

/// The board's world map as vector shapes, read from the text that tools/map writes ("Board/WorldMap").
///
/// Points are in map units, x to the right and y down from the top-left corner; a unit is a pixel at the closest zoom.
class WorldMap {
public:
    /// The resource path of the map.
    static constexpr std::string_view k_resourcePath = "Board/WorldMap";

    /// Fails with the line and what is wrong with it.
    static engine::Result<WorldMap> Parse(std::string_view text);

    engine::Vector2 GetSize() const { return m_size; }
    /// The land that no country of the game covers, three points for each triangle.
    std::span<const engine::Vector2> GetOtherLand() const { return m_otherLand; }
    std::span<const MapCountryShape> GetCountries() const { return m_countries; }
    /// Null for a name that the map does not know.
    const MapCountryShape* FindCountry(std::string_view name) const;
    /// Open lines between two real countries.
    std::span<const std::vector<engine::Vector2>> GetBorders() const { return m_borders; }
    /// Open lines along the sea.
    std::span<const std::vector<engine::Vector2>> GetCoasts() const { return m_coasts; }

    /// What the shapes take in memory.
    std::size_t GetMemoryBytes() const;

private:
    engine::Vector2 m_size;
    std::vector<engine::Vector2> m_otherLand;
    std::vector<MapCountryShape> m_countries;
    std::vector<std::vector<engine::Vector2>> m_borders;
    std::vector<std::vector<engine::Vector2>> m_coasts;
};

} // namespace kestrovan

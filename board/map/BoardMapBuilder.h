#pragma once

#include "board/layout/BoardLayout.h"
#include "board/map/WorldMap.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

#include <map>
#include <memory>

namespace kestrovan {

class KestrovanCountry;

/// The scene objects of one country box, as the builder made them.
struct CountryBoxParts {
    engine::SceneObject* box = nullptr;
    KestrovanCountry* country = nullptr;
    engine::SceneObject* name = nullptr;
    engine::SceneObject* posture = nullptr;
    /// Indexed by alignment: 0 none, 1 Ally, 2 Neutral, 3 Adversary. The governance token sits on one of them.
    std::array<engine::SceneObject*, 4> alignment{};
    engine::SceneObject* cells = nullptr;
    engine::SceneObject* troops = nullptr;
    engine::SceneObject* plots = nullptr;
    /// The adjacency lines drawn from this country, ordinary and Schengen ones apart.
    std::vector<engine::SceneObject*> lines;
    std::vector<engine::SceneObject*> schengenLines;
};

/// Builds the map of the board: the world map, the adjacency lines and a box for each country of the layout, each
/// where the layout puts it. The map object's rectangle is the map's size in map units, about its centre.
class BoardMapBuilder {
public:
    static constexpr float k_lineWidth = 4;
    static constexpr float k_nameFontSize = 14;

    BoardMapBuilder(std::shared_ptr<const WorldMap> map, std::shared_ptr<const BoardLayout> layout)
        : m_map(std::move(map)), m_layout(std::move(layout)) {}

    /// Adds "Map" under the parent, with "Lines" and "Countries" under it.
    engine::SceneObject& Build(engine::SceneObject& parent);

    const std::map<std::string, CountryBoxParts, std::less<>>& GetBoxes() const { return m_boxes; }
    /// From a point of the map, in map units from its top-left corner, to the map object's own coordinates.
    engine::Vector2 ToLocal(engine::Vector2 mapPoint) const;

private:
    void BuildBox(engine::SceneObject& parent, const CountryBoxPlacement& country);
    engine::SceneObject& AddLine(engine::SceneObject& parent, engine::Vector2 from, engine::Vector2 to,
                                 engine::Color color);

    std::shared_ptr<const WorldMap> m_map;
    std::shared_ptr<const BoardLayout> m_layout;
    std::map<std::string, CountryBoxParts, std::less<>> m_boxes;
};

} // namespace kestrovan

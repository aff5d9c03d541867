#pragma once

#include "board/layout/BoardLayout.h"
#include "board/map/WorldMap.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <map>
#include <memory>

namespace kestrovan {

class KestrovanCountry;

/// The scene objects of one country box, as the builder made them.
struct CountryBoxParts {
    engine::SceneObject* box = nullptr;
    /// Where the box lies, in map units from the map's top-left corner: wider than the layout's box when its name is.
    engine::Rect bounds;
    /// The line from a box that stands off its country to the country, when the layout asks for one.
    engine::SceneObject* leader = nullptr;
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
    // In map units.
    static constexpr float k_lineWidth = 4;
    static constexpr float k_leaderWidth = 6;
    // In box units, which the layout's box scale turns into map units.
    static constexpr float k_nameFontSize = 15;
    /// Between a name and the edges of its box.
    static constexpr float k_nameMargin = 2;
    /// Between the counters in a box's rows of cells, troops and plots while they fit side by side.
    static constexpr float k_rowCounterGap = 1;
    /// The badge that counts a row's stack, over the top-right corner of its top counter.
    static constexpr engine::Vector2 k_badgeSize{18, 13};
    static constexpr float k_badgeRise = 5;
    static constexpr float k_badgeFontSize = 12;

    BoardMapBuilder(std::shared_ptr<const WorldMap> map, std::shared_ptr<const BoardLayout> layout)
        : m_map(std::move(map)), m_layout(std::move(layout)) {}

    /// Adds "Map" under the parent, with "Lines" and "Countries" under it.
    engine::SceneObject& Build(engine::SceneObject& parent);

    const std::map<std::string, CountryBoxParts, std::less<>>& GetBoxes() const { return m_boxes; }
    /// From a point of the map, in map units from its top-left corner, to the map object's own coordinates.
    engine::Vector2 ToLocal(engine::Vector2 mapPoint) const;

private:
    void BuildBox(engine::SceneObject& parent, engine::SceneObject& leaders, const CountryBoxPlacement& country);
    /// A box that cannot lie clear of the others is a fault of the layout, named so that a designer can move it.
    void ReportOverlaps(engine::Log& log) const;
    /// Over the row's last slot, where its stack lies once the counters no longer fit; the row keeps it up to date.
    void AddStackBadge(engine::SceneObject& box, engine::SceneObject& row, const engine::Rect& place);
    engine::SceneObject& AddLine(engine::SceneObject& parent, engine::Vector2 from, engine::Vector2 to,
                                 engine::Color color, float width);

    std::shared_ptr<const WorldMap> m_map;
    std::shared_ptr<const BoardLayout> m_layout;
    std::map<std::string, CountryBoxParts, std::less<>> m_boxes;
};

} // namespace kestrovan

#pragma once

#include "board/layout/BoardLayout.h"
#include "board/map/BoardMapBuilder.h"
#include "board/map/WorldMap.h"

#include <memory>
#include <optional>

namespace engine {
class Scene;
}

namespace kestrovan {

class KestrovanAnimationManager;
class KestrovanCountryManager;
struct BoardRefs;
class KestrovanGame;
class KestrovanMarkEventBox;
class KestrovanTokenManager;

/// Puts the board's pieces into the in-game scene where the layout says, and gives the controller its references: the
/// map with the country boxes, the token limbo and the token, country and animation managers, the event-marker box,
/// the plot boxes, the tracks, and the places of the cards.
class BoardPiecesBuilder {
public:
    static constexpr const char* k_mapCanvasPath = "/MapCanvas";
    static constexpr const char* k_boardCanvasPath = "/Board Canvas";
    /// The six containers of the event-marker box, with the marker types of the stand-in's world that each takes.
    static constexpr std::string_view k_markerPlaces[] = {"markers-jihadist-permanent", "markers-neutral-permanent",
                                                          "markers-us-permanent",       "markers-jihadist-lapsing",
                                                          "markers-neutral-lapsing",    "markers-us-lapsing"};

    /// False, with the reason in the log, when the map or the layout cannot be read; the scene then has no board.
    static bool Build(engine::Scene& scene, KestrovanGame& game, BoardRefs& refs);

    /// The same from data already read, for tests.
    BoardPiecesBuilder(std::shared_ptr<const WorldMap> map, std::shared_ptr<const BoardLayout> layout)
        : m_map(map), m_layout(layout), m_mapBuilder(std::move(map), std::move(layout)) {}
    void Build(engine::SceneObject& mapCanvas, engine::SceneObject& boardCanvas, engine::SceneObject& managers,
               KestrovanGame& game, BoardRefs& refs);

    const BoardMapBuilder& GetMapBuilder() const { return m_mapBuilder; }

private:
    void BuildCards(engine::SceneObject& managers, engine::SceneObject& boardCanvas, BoardRefs& refs,
                    KestrovanAnimationManager& animation);

    std::shared_ptr<const WorldMap> m_map;
    std::shared_ptr<const BoardLayout> m_layout;
    BoardMapBuilder m_mapBuilder;
};

} // namespace kestrovan

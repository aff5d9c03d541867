#pragma once

#include <string>
#include <string_view>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace kestrovan {

class KestrovanCountry;
struct BoardRefs;

/// What a country box shows besides the library's pieces: a tooltip with what the player needs to know of the country
/// while the pointer rests on it, and the frame that finds its counters when they can be chosen.
class CountryTooltipBuilder {
public:
    static constexpr std::string_view k_canvasPath = "/Tooltip Canvas";
    /// In front of the board, its trays and the magnified card, behind only a dragged piece.
    static constexpr int k_sortOrder = 25;
    static constexpr float k_fontSize = 20;
    static constexpr float k_titleFontSize = 24;

    /// Adds the tooltip box to the scene and both looks to every country box of the controller's country manager.
    static void Build(engine::Scene& scene, BoardRefs& refs);

    /// Puts a target frame around the box and gives the country its tooltip, shown in the tooltip box of the scene.
    static void AddTo(KestrovanCountry& country, engine::SceneObject* tooltipBox);

    /// The tooltip's text as markup: the name, then governance, alignment or posture as they apply, then what lies
    /// on the country.
    static std::string MakeText(const KestrovanCountry& country);
};

} // namespace kestrovan

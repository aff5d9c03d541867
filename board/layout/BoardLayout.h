#pragma once

#include "engine/core/Result.h"
#include "engine/math/Rect.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrovan {

/// Where a country's box sits on the map: its centre, in map units from the top-left corner.
struct CountryBoxPlacement {
    std::string name;
    engine::Vector2 center;
    /// For a box that stands off its country where the map is too crowded: the point on the country that a leader
    /// line joins it to.
    std::optional<engine::Vector2> leader;
};

/// A line drawn between two country boxes.
struct AdjacencyLine {
    enum class Kind {
        Ordinary,
        /// Between two Schengen countries.
        Schengen,
        /// Across the edge of the map where the board wraps: drawn as two halves, each from a box to its edge.
        Wrap,
    };

    Kind kind = Kind::Ordinary;
    std::string from;
    std::string to;
};

/// A row of cells of a track.
struct TrackPlacement {
    std::string name;
    std::vector<engine::Rect> cells;
};

/// The positions and sizes that a designer tunes ("Board/BoardLayout"), read at start-up.
///
/// Rectangles are given as the file gives them, from the top-left corner and y down; see the file's header.
class BoardLayout {
public:
    static constexpr std::string_view k_resourcePath = "Board/BoardLayout";

    /// What every layout must hold, so that a missing entry is named at start-up and not found missing in a game.
    static constexpr std::string_view k_boxParts[] = {
        "name", "posture", "alignment-0", "alignment-1", "alignment-2", "alignment-3", "cells", "troops", "plots"};
    static constexpr std::string_view k_places[] = {"draw-pile",
                                                    "discard-pile",
                                                    "removed-pile",
                                                    "hand",
                                                    "first-plot",
                                                    "resolving",
                                                    "card-trays",
                                                    "revealed",
                                                    "announce",
                                                    "reassessment-0",
                                                    "reassessment-1",
                                                    "available-plots",
                                                    "pakistan-arsenal",
                                                    "extra-wmd",
                                                    "event-markers",
                                                    "markers-jihadist-permanent",
                                                    "markers-neutral-permanent",
                                                    "markers-us-permanent",
                                                    "markers-jihadist-lapsing",
                                                    "markers-neutral-lapsing",
                                                    "markers-us-lapsing",
                                                    "us-offscreen",
                                                    "philippines-offscreen"};
    static constexpr std::string_view k_tracks[] = {
        "Prestige", "Funding",        "ReservesJihadist", "ReservesUS",  "WorldPosture", "USPosture",
        "Victory",  "AvailableCells", "AvailableTroops",  "ActionPhase", "Deck"};

    /// Fails on the first bad entry, naming its line and the entry, or on the first required entry that is missing.
    static engine::Result<BoardLayout> Parse(std::string_view text);

    /// In box units, in which the box's parts are given.
    engine::Vector2 GetBoxSize() const { return m_boxSize; }
    /// Map units to a box unit: a box, its parts and the counters on it are drawn this much larger.
    float GetBoxScale() const { return m_boxScale; }
    /// Within a box, from its top-left corner. Every required part is there once Parse has succeeded.
    const engine::Rect& GetBoxPart(std::string_view part) const;
    std::span<const CountryBoxPlacement> GetCountries() const { return m_countries; }
    /// Null for a country without a box.
    const CountryBoxPlacement* FindCountry(std::string_view name) const;
    /// The box of a country on the map, in map units.
    engine::Rect GetBoxRect(const CountryBoxPlacement& country) const;
    std::span<const AdjacencyLine> GetLines() const { return m_lines; }
    const engine::Rect& GetPlace(std::string_view place) const;
    const TrackPlacement& GetTrack(std::string_view track) const;

private:
    engine::Vector2 m_boxSize;
    float m_boxScale = 1;
    std::map<std::string, engine::Rect, std::less<>> m_boxParts;
    std::vector<CountryBoxPlacement> m_countries;
    std::vector<AdjacencyLine> m_lines;
    std::map<std::string, engine::Rect, std::less<>> m_places;
    std::map<std::string, TrackPlacement, std::less<>> m_tracks;
};

} // namespace kestrovan

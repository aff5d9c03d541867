#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

struct BoardRefs;
class KestrovanGame;

/// Puts the board's magnify in front of everything else and hands it to the controller and the card manager: the
/// dimming panel that puts the card back when clicked, the magnify place with its shadow, the tutorial's place beside
/// it, the neighbour buttons, the action buttons under the card and a button that closes the magnify.
class MagnifyBuilder {
public:
    static constexpr const char* k_canvasPath = "/Magnify Canvas";

    static void Build(engine::Scene& scene, KestrovanGame& game, BoardRefs& refs);
};

} // namespace kestrovan

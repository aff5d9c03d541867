#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

class KestrovanGame;

/// Makes the hand, the discard pile and the removed cards slide-in trays of the board, each with a switch in a strip at
/// the left, and the in-game sound handler that they play through. It runs after the board's pieces are built.
class BoardTrayBuilder {
public:
    static constexpr const char* k_canvasPath = "/Tray Canvas";

    static void Build(engine::Scene& scene, KestrovanGame& game);
};

} // namespace kestrovan

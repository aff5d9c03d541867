#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

struct BoardRefs;
class KestrovanGame;

/// Puts the drag manager and the action banners into the in-game scene: both sides' banners with their drop zones and
/// glows in a row across the board, their backdrop and the bottom groups below them, and the layer in which a dragged
/// card or token is drawn in front of everything else. It must run before the board's pieces are built, since the
/// cards and tokens take the drag manager from the controller.
class ActionBannerBuilder {
public:
    static constexpr const char* k_canvasPath = "/Banner Canvas";
    static constexpr const char* k_dragCanvasPath = "/Drag Canvas";

    static void Build(engine::Scene& scene, KestrovanGame& game, BoardRefs& refs);
};

} // namespace kestrovan

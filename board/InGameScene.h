#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

struct BoardRefs;

/// Builds the board's part of the in-game scene: the controller on "/Kestrovan Game", its canvas with the option
/// prompt, the decision buttons, the Continue button, the forfeit notice and the places that the overlays fill. The
/// board's pieces and the overlays add their own objects in later steps; the program builds the pause screen after the
/// board, in the same step, and puts it in front of the decision bar and behind the popups' place.
class InGameScene {
public:
    static void Build(engine::Scene& scene);
    /// The same, with the debug start on: the controller begins a default game.
    static void BuildWithDefaultGame(engine::Scene& scene);
    /// The controller's references, for the later steps of the scene's build, which add what the controller acts on;
    /// null when the scene has no controller or its game has begun.
    static BoardRefs* FindRefs(engine::Scene& scene);

    static constexpr const char* k_canvasPath = "/Game Canvas";
    /// Where the popups go, behind a curtain that the popup host shows while one is open.
    static constexpr const char* k_popupPlacePath = "/Game Canvas/Popups";
    /// Where the hot-seat hand-over screen goes, in front of everything but the forfeit notice.
    static constexpr const char* k_hotseatPlacePath = "/Game Canvas/Hotseat Overlay";
};

} // namespace kestrovan

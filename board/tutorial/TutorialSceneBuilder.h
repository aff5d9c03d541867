#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Scene;
}

namespace kestrovan {

class KestrovanGame;
struct BoardRefs;

/// Builds the tutorial's part of the in-game scene on a canvas of its own, "/Tutorial Root", in front of the popups
/// and of the magnified card that its steps talk about: the text panel with its labels, the confirm button and the
/// pair of Previous and confirm, a fixed callout for every type that a script shows, and the callout templates. All of
/// it is hidden until a tutorial step shows it. Built after the board's pieces and the magnify, whose places it marks.
class TutorialSceneBuilder {
public:
    /// The panel keeps this size at every placement of a step: at the placements closest to the screen's edges it
    /// still lies inside the 1,920 by 1,080 reference screen.
    static constexpr engine::Vector2 k_panelSize{320, 340};
    static constexpr const char* k_rootPath = "/Tutorial Root";

    static void Build(engine::Scene& scene, KestrovanGame& game, BoardRefs& refs);
};

} // namespace kestrovan

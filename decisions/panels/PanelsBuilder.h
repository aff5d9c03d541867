#pragma once

#include "board/Forward.h"

namespace engine {
class Scene;
}

namespace kestrovan {

/// Builds the two sides' reassessment panels and the hot-seat hand-over screen, and gives the controller their
/// references.
class PanelsBuilder {
public:
    static void Build(engine::Scene& scene, KestrovanGame& game, BoardRefs& refs);
};

} // namespace kestrovan

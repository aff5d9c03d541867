#pragma once

#include "board/Forward.h"

namespace engine {
class Scene;
}

namespace kestrovan {

/// Builds the text log's window into the place of the board's log tray, and gives the controller its reference.
class TextLogBuilder {
public:
    static void Build(engine::Scene& scene, BoardRefs& refs);
};

} // namespace kestrovan

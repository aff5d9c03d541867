#pragma once

#include "engine/math/Rect.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace player {

/// The faults of what is shown under `root` in `window`: a picture that leaves the window, a text that leaves its
/// rectangle. What a mask clips is not shown, and the counters and cards draw their own faces, which the board's tests
/// check.
std::vector<std::string> FindScreenFaults(engine::SceneObject& root, const engine::Rect& window);

} // namespace player

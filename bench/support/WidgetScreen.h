#pragma once

#include "engine/core/SceneObject.h"

#include <memory>

namespace bench {

/// The fixed screen of the UI benchmarks, as a loose overlay canvas: 1,500 card images of 64 by 96 with transparent
/// rounded corners and 500 labels of 20 characters, in four levels of layout groups. The rows overlap, so that every
/// widget lies on a full HD screen.
std::unique_ptr<engine::SceneObject> BuildWidgetScreen(engine::Engine& engine);

} // namespace bench

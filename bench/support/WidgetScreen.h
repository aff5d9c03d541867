#pragma once

#include "engine/core/SceneObject.h"

#include <memory>

namespace bench {

/// The art of the cards: transparent rounded corners as card art has, wholly opaque, or translucent all over.
enum class CardArt { Rounded, Opaque, Translucent };

/// The fixed screen of the UI benchmarks, as a loose overlay canvas: 1,500 card images of 64 by 96 and 500 labels of
/// 20 characters, in four levels of layout groups. The rows overlap, so that every widget lies on a full HD screen.
std::unique_ptr<engine::SceneObject> BuildWidgetScreen(engine::Engine& engine, CardArt art = CardArt::Rounded);

} // namespace bench

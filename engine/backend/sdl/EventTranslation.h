#pragma once

#include "engine/input/InputEvent.h"

#include <SDL_events.h>

#include <optional>

namespace engine {

/// The one place where SDL's input becomes the engine's. Empty for an event that means nothing to the engine.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vector2 screenSize);

} // namespace engine

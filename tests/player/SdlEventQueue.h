#pragma once

#include "engine/input/InputEvent.h"

namespace player {

/// Puts the pointer event into SDL's event queue as the window system would, in the window's pixels, so that a game
/// in a real window takes it through the backend like a person's. The screen size is the engine's.
void PushToSdlQueue(const engine::InputEvent& event, engine::Vector2 screenSize);

} // namespace player

#pragma once

#include "standin/game/world/World.h"

#include <cstdint>
#include <string>

namespace standin {

/// The world with the opening of one scenario replaced by a statement written as those of "kestrovan_load.lua". A
/// number that names no scenario replaces the first. It throws a `ScriptError` for an unusable statement.
World ArrangeWorld(const World& world, std::uint32_t scenario, const std::string& opening);

/// The world in which the tutorials play. Their scripts fix its openings, the order of the cards that follow the draw
/// order, and the sides and events of the cards that they play, so that the ordinary world may change without them.
World MakeTutorialWorld(const World& world);

} // namespace standin

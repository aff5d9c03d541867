#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace player {

/// What the board shows that differs from what the library's queries report: each country's governance, alignment,
/// posture, cells and troops, and the cards of the local player's hand. A piece in flight counts where it is going.
/// Call it only when the board has settled.
std::vector<std::string> CompareBoardWithLibrary(engine::Engine& engine);

} // namespace player

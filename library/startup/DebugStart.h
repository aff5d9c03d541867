#pragma once

#include "library/records/GameSetup.h"

#include <cstdint>
#include <optional>

namespace engine {
class Engine;
}

namespace kestrovan {

/// The game that a debug start begins: the human's side, the opponent and the scenario. A service of the engine;
/// without it the debug start plays the Jihadist against the AI in the first scenario.
struct DefaultGame {
    EChooseSidesMethod side = EChooseSidesMethod::CREATORJIHADIST;
    PlayerType opponent = PlayerType::AI;
    std::uint32_t scenario = 1;
    /// Without one, the seed is drawn from the engine's random numbers.
    std::optional<std::uint32_t> seed;
};

/// Begins a default game without the front end, for work on the in-game scene alone.
class DebugStart {
public:
    /// Brings the library up on the packaged script files, which need no installation, unless the start-up scene has
    /// already done so.
    static void InitializeKestrovanLib(engine::Engine& engine);

    /// Starts the default game.
    static void StartGame(engine::Engine& engine);
};

} // namespace kestrovan

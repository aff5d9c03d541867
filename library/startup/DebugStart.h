#pragma once

#include "library/records/GameSetup.h"
#include "library/saves/SaveFiles.h"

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
    /// A saved game that the next start resumes in place of a new one. That start takes it, so only it resumes.
    std::optional<SavedGame> resumed;
};

/// Begins a default game without the front end, for work on the in-game scene alone.
class DebugStart {
public:
    /// Brings the library up on the packaged script files, which need no installation, unless the start-up scene has
    /// already done so.
    static void InitializeKestrovanLib(engine::Engine& engine);

    /// Starts the default game, or resumes the saved game that it holds.
    static void StartGame(engine::Engine& engine);
};

} // namespace kestrovan

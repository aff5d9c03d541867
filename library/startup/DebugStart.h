#pragma once

#include "library/records/GameSetup.h"
#include "library/saves/SaveFiles.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

    /// A text with the keys of the text tables in it, in the language of the game.
    using Localize = std::function<std::string(std::string_view markup)>;

    /// Starts the default game, or resumes the saved game that it holds. Without a front end there are no profiles to
    /// name the players, so each is named after what it is: the person at this machine, the bot or the AI, and in a
    /// hot-seat game each side's player.
    static void StartGame(engine::Engine& engine, const Localize& localize);

    /// The two players' names as keys of the text tables, the creator's first.
    static std::array<std::string_view, 2> GetPlayerNameKeys(const DefaultGame& game);
};

} // namespace kestrovan

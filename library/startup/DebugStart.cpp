#include "library/startup/DebugStart.h"

#include "engine/core/Engine.h"
#include "engine/storage/Folders.h"
#include "library/startup/KestrovanDebug.h"
#include "library/startup/LibraryLifetime.h"

#include <limits>
#include <utility>

namespace kestrovan {
namespace {

/// The bit of a bot of the first level.
constexpr std::uint16_t k_firstBotLevel = 0x2;

GameParameters MakeParameters(const DefaultGame& game) {
    GameParameters parameters{.scenario = game.scenario, .chooseSidesMethod = game.side};
    if (game.opponent == PlayerType::Bot) {
        // The bot plays the side that the human does not.
        (game.side == EChooseSidesMethod::CREATORUS ? parameters.jihadistIdeology : parameters.usResolve) =
            k_firstBotLevel;
    }
    return parameters;
}

bool IsHotseat(const DefaultGame& game) {
    return game.opponent == PlayerType::Human || game.opponent == PlayerType::FirstHotseatHuman;
}

std::array<AppPlayerData, k_maxGamePlayers> MakePlayers(const DefaultGame& game, const DebugStart::Localize& localize) {
    const bool bHotseat = IsHotseat(game);
    const auto [creator, opponent] = DebugStart::GetPlayerNameKeys(game);
    return {{
        {.id = k_firstOfflinePlayerID,
         .userAvatars = {1, 1},
         .playerType = bHotseat ? PlayerType::FirstHotseatHuman : PlayerType::Human,
         .name = DisplayName(localize(creator))},
        {.id = k_secondOfflinePlayerID,
         .userAvatars = {2, 2},
         .playerType = bHotseat ? PlayerType::Human : game.opponent,
         .aiDifficultyLevel = 1,
         .name = DisplayName(localize(opponent))},
    }};
}

} // namespace

void DebugStart::InitializeKestrovanLib(engine::Engine& engine) {
    const engine::Services& services = engine.GetServices();
    auto& lifetime = services.Get<LibraryLifetime>();
    if (lifetime.IsInitialized())
        return;
    auto& library = services.Get<KestrovanLib>();
    engine.GetLog().Info("Initializing KestrovanLib...");
    lifetime.Initialize(services.Get<engine::Folders>().assets / k_scriptFolder);
    library.SetGameOptionsListener(nullptr);
    KestrovanDebug::Initialize(library);
}

std::array<std::string_view, 2> DebugStart::GetPlayerNameKeys(const DefaultGame& game) {
    if (IsHotseat(game)) {
        // Both play at this machine, so each is named by the side that the hand-over screen calls up.
        const bool bCreatorUS = game.side == EChooseSidesMethod::CREATORUS;
        return {bCreatorUS ? "${Key_PlayerUS}" : "${Key_PlayerJihadist}",
                bCreatorUS ? "${Key_PlayerJihadist}" : "${Key_PlayerUS}"};
    }
    return {"${Key_PlayerYou}", game.opponent == PlayerType::Bot ? "${Key_PlayerBot}" : "${Key_PlayerAI}"};
}

void DebugStart::StartGame(engine::Engine& engine, const Localize& localize) {
    DefaultGame* chosen = engine.GetServices().Find<DefaultGame>();
    auto& library = engine.GetServices().Get<KestrovanLib>();
    // Leaving the resumed game starts a new one, as leaving any default game does.
    if (chosen && chosen->resumed) {
        const SavedGame saved = *std::exchange(chosen->resumed, std::nullopt);
        library.ResumeGame(saved.worldData, saved.worldDataVersion);
        return;
    }
    const DefaultGame game = chosen ? *chosen : DefaultGame{};
    // The engine's numbers come from the seed that the run logs, so that the same seed deals the same game again.
    const auto drawn = static_cast<std::uint32_t>(engine.GetRandom().NextInt(0, std::numeric_limits<int>::max()));
    library.StartGame(MakeParameters(game), MakePlayers(game, localize), game.seed.value_or(drawn));
}

} // namespace kestrovan

#include "library/startup/DebugStart.h"

#include "engine/core/Engine.h"
#include "engine/storage/Folders.h"
#include "library/startup/KestrovanDebug.h"
#include "library/startup/LibraryLifetime.h"

#include <random>

namespace kestrovan {
namespace {

constexpr GameParameters k_parameters{.scenario = 1};

constexpr AppPlayerData k_players[] = {
    {.id = k_firstOfflinePlayerID, .userAvatars = {1, 1}, .playerType = PlayerType::Human, .name = "Player 1"},
    {.id = k_secondOfflinePlayerID,
     .userAvatars = {2, 2},
     .playerType = PlayerType::AI,
     .aiDifficultyLevel = 1,
     .name = "Player 2"},
};

} // namespace

void DebugStart::InitializeKestrovanLib(engine::Engine& engine) {
    const engine::Services& services = engine.GetServices();
    auto& library = services.Get<KestrovanLib>();
    engine.GetLog().Info("Initializing KestrovanLib...");
    services.Get<LibraryLifetime>().Initialize(services.Get<engine::Folders>().assets / k_scriptFolder);
    library.SetGameOptionsListener(nullptr);
    KestrovanDebug::Initialize(library);
}

void DebugStart::StartGame(engine::Engine& engine) {
    engine.GetServices().Get<KestrovanLib>().StartGame(k_parameters, k_players, std::random_device{}());
}

} // namespace kestrovan

#pragma once

#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "engine/backend/Backend.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "framework/input/KeybindManager.h"
#include "library/KestrovanLib.h"
#include "library/LibraryServices.h"
#include "library/startup/LibraryLifetime.h"
#include "screens/pause/PauseScreenBuilder.h"
#include "shell/LoadLevelSplashScreen.h"
#include "shell/ScreenId.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <optional>
#include <span>

namespace kestrovan {

inline std::string InGameSceneName() {
    return std::string(ToSceneName(ScreenId::InGameAlt));
}

/// The board's part of the in-game scene and the pause screen, in one step, as the client builds them.
inline void BuildBoardAndPauseScreen(engine::Scene& scene) {
    InGameScene::Build(scene);
    PauseScreenBuilder::Build(scene);
}

/// Starts a game between the players and loads the in-game scene, as the front end would: the scene is part 0 of the
/// loading sequence and the game part 1. The controller has had its first frame; null where the scene has none.
inline KestrovanGame* LoadGame(::test::TestEngine& engine, std::span<const AppPlayerData> players,
                               std::uint32_t scenario = 1, std::uint32_t seed = 1) {
    engine.GetServices().Get<KestrovanLib>().StartGame({.scenario = scenario}, players, seed);
    LoadLevelSplashScreen& loading = *LoadLevelSplashScreen::instance(engine);
    loading.BeginLoadSequence(2);
    engine.GetScenes().Load(InGameSceneName());
    engine.Step();
    loading.MarkLoadComplete(0);
    return KestrovanGame::Find(engine);
}

/// The in-game scene over the stand-in, with the loading screen of the start-up scene. What the decisions would add
/// to the scene, the fixture that derives registers for `InGameSceneName`.
class InGameSceneFixture : public testing::Test {
public:
    static constexpr std::int32_t k_localPlayer = k_firstOfflinePlayerID;
    static constexpr std::int32_t k_opponent = k_secondOfflinePlayerID;
    /// The shipped assets, for the texts of the keys.
    static constexpr const char* k_assets = KESTROVAN_SOURCE_DIR "/assets";

protected:
    /// With a screen size, the headless backend draws every frame, for screenshots; without one nothing is drawn,
    /// which is much faster.
    explicit InGameSceneFixture(standin::TestMode mode = standin::TestMode::Scripted,
                                std::optional<engine::Vector2> screen = {})
        : m_standIn(mode) {
        m_engine.GetServices().Emplace<engine::Folders>(
            engine::Folders{.data = m_folder / "data", .config = m_folder.GetPath(), .assets = k_assets});
        m_engine.GetServices().Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
        // The backend brings the device and the packaged resources.
        if (screen && engine::InstallHeadlessBackend(m_engine, {}))
            m_engine.GetServices().Get<engine::Screen>().SetMode(
                {static_cast<int>(screen->x), static_cast<int>(screen->y)});
        else
            m_engine.GetServices().Emplace<engine::Device>(m_engine, "1.0",
                                                           [](const std::string&) { return engine::Result<>(); });
        InstallLibraryServices(m_engine, ::test::StandIn::GetFile());
        // The stand-in's own rules read the packaged scripts.
        m_engine.GetServices().Get<LibraryLifetime>().Initialize(
            mode == standin::TestMode::Game ? std::filesystem::path(k_assets) / "Lua" : m_folder / "Lua");
        engine::SceneManager& scenes = m_engine.GetScenes();
        scenes.Register("Startup", LoadLevelSplashScreen::Build);
        scenes.Register("Startup", KeybindManager::Build);
        scenes.Register(InGameSceneName(), BuildBoardAndPauseScreen);
        scenes.Load("Startup");
        m_engine.Step();
    }

    KestrovanLib& GetLibrary() { return m_engine.GetServices().Get<KestrovanLib>(); }
    LoadLevelSplashScreen& GetLoadingScreen() { return *LoadLevelSplashScreen::instance(m_engine); }

    /// Starts a game against the opponent and loads the in-game scene.
    KestrovanGame& OpenGame(PlayerType opponent = PlayerType::AI) {
        const std::array<AppPlayerData, 2> players{{
            {.id = k_localPlayer,
             .playerType = opponent == PlayerType::Human ? PlayerType::FirstHotseatHuman : PlayerType::Human,
             .name = "Ann"},
            {.id = k_opponent, .playerType = opponent, .name = "Bob"},
        }};
        m_game = LoadGame(m_engine, players);
        return *m_game;
    }

    /// Plays the step at the library's next update.
    void OnUpdate(std::vector<std::byte> events, std::optional<standin::OptionList> options = {},
                  bool bUncommitted = false) {
        m_standIn.OnUpdate(
            {.events = std::move(events), .options = std::move(options), .bUncommittedMove = bUncommitted});
    }

    ::test::TemporaryFolder m_folder;
    ::test::StandIn m_standIn;
    ::test::UiTestEngine m_engine;
    KestrovanGame* m_game = nullptr;
};

} // namespace kestrovan

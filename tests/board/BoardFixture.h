#pragma once

#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "engine/device/Device.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "framework/input/KeybindManager.h"
#include "frontend/LoadLevelSplashScreen.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "library/LibraryServices.h"
#include "library/startup/LibraryLifetime.h"
#include "tests/board/FakeDecisionViews.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {

/// The in-game scene over the scripted stand-in, with the loading screen of the start-up scene.
class BoardFixture : public testing::Test {
public:
    static constexpr std::int32_t k_localPlayer = k_firstOfflinePlayerID;
    static constexpr std::int32_t k_opponent = k_secondOfflinePlayerID;
    /// The shipped assets, for the texts of the keys.
    static constexpr const char* k_assets = KESTROVAN_SOURCE_DIR "/assets";

protected:
    BoardFixture() {
        m_engine.GetServices().Emplace<engine::Folders>(engine::Folders{.data = m_folder / "data", .assets = k_assets});
        m_engine.GetServices().Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
        m_engine.GetServices().Emplace<engine::Device>(m_engine, "1.0",
                                                       [](const std::string&) { return engine::Result<>(); });
        InstallLibraryServices(m_engine, test::StandIn::GetFile());
        m_engine.GetServices().Get<LibraryLifetime>().Initialize(m_folder / "Lua");
        engine::SceneManager& scenes = m_engine.GetScenes();
        scenes.Register("Startup", LoadLevelSplashScreen::Build);
        scenes.Register("Startup", KeybindManager::Build);
        scenes.Register("InGameAlt", InGameScene::Build);
        scenes.Register("InGameAlt", [this](engine::Scene& scene) { AddFakes(scene); });
        scenes.Load("Startup");
        m_engine.Step();
    }

    KestrovanLib& GetLibrary() { return m_engine.GetServices().Get<KestrovanLib>(); }
    LoadLevelSplashScreen& GetLoadingScreen() { return *LoadLevelSplashScreen::instance(m_engine); }

    /// Starts a scripted game and loads the in-game scene, as the front end would: the scene is part 0 of the loading
    /// sequence and the game part 1. The controller has had its first frame.
    KestrovanGame& OpenGame(PlayerType opponent = PlayerType::AI) {
        const std::array<AppPlayerData, 2> players{{
            {.id = k_localPlayer,
             .playerType = opponent == PlayerType::Human ? PlayerType::FirstHotseatHuman : PlayerType::Human,
             .name = "Ann"},
            {.id = k_opponent, .playerType = opponent, .name = "Bob"},
        }};
        GetLibrary().StartGame({.scenario = 1}, players, 1);
        GetLoadingScreen().BeginLoadSequence(2);
        m_engine.GetScenes().Load("InGameAlt");
        m_engine.Step();
        GetLoadingScreen().MarkLoadComplete(0);
        m_game = KestrovanGame::Find(m_engine);
        return *m_game;
    }

    /// Opens the game and steps until its loading is complete.
    KestrovanGame& OpenLoadedGame(PlayerType opponent = PlayerType::AI) {
        OpenGame(opponent);
        FinishLoading();
        return *m_game;
    }

    /// Steps until the loading sequence is complete.
    void FinishLoading() {
        ASSERT_TRUE(m_engine.StepUntil([&] { return GetLoadingScreen().m_bLoadSequenceComplete; }, 20));
    }

    /// The number of times that the library was pumped since the last call.
    int TakeUpdateCount() {
        int count = 0;
        for (const std::string& call : m_standIn.TakeCalls())
            count += call.starts_with("UpdateGame(");
        return count;
    }

    /// Plays the step at the library's next update.
    void OnUpdate(std::vector<std::byte> events, std::optional<standin::OptionList> options = {},
                  bool bUncommitted = false) {
        m_standIn.OnUpdate(
            {.events = std::move(events), .options = std::move(options), .bUncommittedMove = bUncommitted});
    }

    CallTrace TakeTrace() { return std::exchange(m_trace, {}); }

    CallTrace m_trace;
    FakeJihadistOverlay* m_jihadistOverlay = nullptr;
    FakeUSOverlay* m_usOverlay = nullptr;
    FakeHotseatOverlay* m_hotseat = nullptr;
    FakeReassessmentPanel* m_usPanel = nullptr;
    FakeGameOverPopup* m_gameOver = nullptr;

    test::TemporaryFolder m_folder;
    test::StandIn m_standIn;
    test::UiTestEngine m_engine;
    KestrovanGame* m_game = nullptr;

private:
    /// What the decisions would add to the scene: both overlays, the hot-seat screen, the US reassessment panel and
    /// three popups, the end-turn one in the country test's slot where it counts as missing.
    void AddFakes(engine::Scene& scene) {
        engine::SceneObject& controller = *scene.Find(KestrovanGame::k_path);
        auto& game = *controller.GetComponent<KestrovanGame>();
        engine::SceneObject& views = scene.CreateObject("Fake Views");
        m_jihadistOverlay = &views.CreateChild("J").AddComponent<FakeJihadistOverlay>(m_trace);
        m_usOverlay = &views.CreateChild("US").AddComponent<FakeUSOverlay>(m_trace);
        m_hotseat = &views.CreateChild("Hotseat").AddComponent<FakeHotseatOverlay>(m_trace);
        m_usPanel = &views.CreateChild("US Panel").AddComponent<FakeReassessmentPanel>();
        game.m_OperationsOverlayJihadist = *m_jihadistOverlay;
        game.m_OperationsOverlayUS = *m_usOverlay;
        game.m_HotseatScreen = *m_hotseat;
        game.m_ReassessmetPopup_Usa = *m_usPanel;

        auto& host = *controller.GetComponent<PopupManager>();
        m_gameOver = &views.CreateChild("Game Over").AddComponent<FakeGameOverPopup>(m_trace);
        host.m_Popups[static_cast<std::size_t>(EPopups::GAME_OVER)] = *m_gameOver;
        host.m_Popups[static_cast<std::size_t>(EPopups::END_TURN)] =
            views.CreateChild("End Turn").AddComponent<FakeEndTurnPopup>(m_trace);
        host.m_Popups[static_cast<std::size_t>(EPopups::COUNTRY_TEST)] =
            views.CreateChild("Misplaced").AddComponent<FakeEndTurnPopupInWrongSlot>(m_trace);
    }
};

} // namespace kestrovan

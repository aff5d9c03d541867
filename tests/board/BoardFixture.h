#pragma once

#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "engine/storage/Folders.h"
#include "frontend/LoadLevelSplashScreen.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "library/LibraryServices.h"
#include "library/startup/LibraryLifetime.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {

/// The in-game scene over the scripted stand-in, with the loading screen of the start-up scene.
class BoardFixture : public testing::Test {
protected:
    static constexpr std::int32_t k_localPlayer = k_firstOfflinePlayerID;
    static constexpr std::int32_t k_opponent = k_secondOfflinePlayerID;

    BoardFixture() {
        m_engine.GetServices().Emplace<engine::Folders>(
            engine::Folders{.data = m_folder / "data", .assets = "/assets"});
        InstallLibraryServices(m_engine, test::StandIn::GetFile());
        m_engine.GetServices().Get<LibraryLifetime>().Initialize(m_folder / "Lua");
        engine::SceneManager& scenes = m_engine.GetScenes();
        scenes.Register("Startup", LoadLevelSplashScreen::Build);
        scenes.Register("InGameAlt", InGameScene::Build);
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

    test::TemporaryFolder m_folder;
    test::StandIn m_standIn;
    test::UiTestEngine m_engine;
    KestrovanGame* m_game = nullptr;
};

} // namespace kestrovan

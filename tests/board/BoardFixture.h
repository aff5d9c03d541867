#pragma once

#include "board/KestrovanGame.h"
#include "library/GameOptions.h"
#include "tests/board/FakeDecisionViews.h"
#include "tests/board/support/InGameSceneFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace kestrovan {

/// What the fakes of the decisions record into, and the fakes. A base of the fixture, so that it is made before the
/// engine and outlives it: the views may still record while the engine takes the scene down.
struct BoardFakes {
    CallTrace m_trace;
    FakeJihadistOverlay* m_jihadistOverlay = nullptr;
    FakeUSOverlay* m_usOverlay = nullptr;
    FakeHotseatOverlay* m_hotseat = nullptr;
    FakeReassessmentPanel* m_usPanel = nullptr;
    FakeGameOverPopup* m_gameOver = nullptr;
};

/// The in-game scene over the scripted stand-in, with the loading screen of the start-up scene and fakes of the
/// decisions.
class BoardFixture : protected BoardFakes, public InGameSceneFixture {
protected:
    /// With a screen size, the headless backend draws every frame, for pictures of the board.
    explicit BoardFixture(std::optional<engine::Vector2> screen = {})
        : InGameSceneFixture(standin::TestMode::Scripted, screen) {
        m_engine.GetScenes().Register(InGameSceneName(), [this](engine::Scene& scene) { AddFakes(scene); });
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

    CallTrace TakeTrace() { return std::exchange(m_trace, {}); }

    /// What a test adds to the scene's build beside the fakes, under their object, and hands to the controller. Set
    /// before the game opens.
    std::function<void(engine::SceneObject& views, BoardRefs& refs)> m_addToScene;

private:
    /// What the decisions would add to the scene: both overlays, the hot-seat screen, the US reassessment panel and
    /// four popups, the end-turn one in the country test's slot where it counts as missing.
    void AddFakes(engine::Scene& scene) {
        engine::SceneObject& controller = *scene.Find(KestrovanGame::k_path);
        BoardRefs& refs = *InGameScene::FindRefs(scene);
        engine::SceneObject& views = scene.CreateObject("Fake Views");
        m_jihadistOverlay = &views.CreateChild("J").AddComponent<FakeJihadistOverlay>(m_trace);
        m_usOverlay = &views.CreateChild("US").AddComponent<FakeUSOverlay>(m_trace);
        m_hotseat = &views.CreateChild("Hotseat").AddComponent<FakeHotseatOverlay>(m_trace);
        m_usPanel = &views.CreateChild("US Panel").AddComponent<FakeReassessmentPanel>();
        refs.m_OperationsOverlayJihadist = *m_jihadistOverlay;
        refs.m_OperationsOverlayUS = *m_usOverlay;
        refs.m_HotseatScreen = *m_hotseat;
        refs.m_ReassessmetPopup_Usa = *m_usPanel;

        auto& host = *controller.GetComponent<PopupManager>();
        m_gameOver = &views.CreateChild("Game Over").AddComponent<FakeGameOverPopup>(m_trace);
        host.m_Popups[static_cast<std::size_t>(EPopups::GAME_OVER)] = *m_gameOver;
        host.m_Popups[static_cast<std::size_t>(EPopups::END_TURN)] =
            views.CreateChild("End Turn").AddComponent<FakeEndTurnPopup>(m_trace);
        host.m_Popups[static_cast<std::size_t>(EPopups::COUNTRY_TEST)] =
            views.CreateChild("Misplaced").AddComponent<FakeEndTurnPopupInWrongSlot>(m_trace);
        host.m_Popups[static_cast<std::size_t>(EPopups::LEAK)] =
            views.CreateChild("Leak").AddComponent<FakeLeakPopup>(m_trace);
        if (m_addToScene)
            m_addToScene(views, refs);
    }
};

} // namespace kestrovan

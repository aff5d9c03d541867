#pragma once

#include "board/KestrovanGame.h"
#include "decisions/DecisionPopupsScene.h"
#include "decisions/operations/OperationsOverlayJihadistBuilder.h"
#include "decisions/operations/OperationsOverlayUSBuilder.h"
#include "library/GameOptions.h"
#include "shell/ScreenManager.h"
#include "tests/board/support/InGameSceneFixture.h"

#include <gmock/gmock.h>

namespace kestrovan::test {

/// The in-game scene with the board and every decision popup, panel and the log, over the scripted stand-in.
class DecisionSceneFixture : public InGameSceneFixture {
protected:
    explicit DecisionSceneFixture(standin::TestMode mode = standin::TestMode::Scripted,
                                  std::optional<engine::Vector2> screen = {})
        : InGameSceneFixture(mode, screen) {
        m_engine.GetScenes().Register(InGameSceneName(), DecisionPopupsScene::Build);
    }

    /// Adds both operations overlays to the scene after the popups, as the program does.
    void AddOperationsOverlays() {
        m_engine.GetScenes().Register(InGameSceneName(), OperationsOverlayJihadistBuilder::Build);
        m_engine.GetScenes().Register(InGameSceneName(), OperationsOverlayUSBuilder::Build);
    }

    GameOptions& GetOptions() { return m_engine.GetServices().Get<GameOptions>(); }

    /// Starts a game and loads the scene, as the front end would, and steps until its loading is complete.
    KestrovanGame& OpenLoadedGame(PlayerType opponent = PlayerType::AI) {
        OpenGame(opponent);
        EXPECT_TRUE(m_engine.StepUntil([&] { return GetLoadingScreen().m_bLoadSequenceComplete; }, 40));
        return *m_game;
    }

    PopupManager& GetHost() { return *m_game->GetPopupManager(); }

    template <class Popup>
    Popup& GetPopup(EPopups slot) {
        auto* popup = dynamic_cast<Popup*>(GetHost().GetPopup(slot));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
};

} // namespace kestrovan::test

/*
 * Checks the pause screen's place among the canvas's children once a game has loaded, and that
 * building it in a scene without the board adds nothing and logs one error. Its place is its
 * sibling index: it must come after the decision bar and pause button and before the popups,
 * overlay and notices.
 */
#include "board/InGameScene.h"
#include "engine/core/Scene.h"
#include "screens/pause/KestrovanPause.h"
#include "screens/pause/PauseScreenBuilder.h"
#include "tests/board/BoardFixture.h"

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PauseScreenPlace : public BoardFixture {
protected:
    /// The canvas's children that the pause screen must keep its place among, in their order.
    std::vector<std::string> GetStacking() {
        std::vector<std::string> names;
        const engine::SceneObject& canvas = *m_engine.GetScenes().Find(InGameScene::k_canvasPath);
        for (int index = 0; index < canvas.GetChildCount(); ++index) {
            const std::string& name = canvas.GetChild(index)->GetName();
            // Other children of the canvas are passed over, so adding one doesn't break the test,
            // while a listed name that is missing, doubled or out of order does.
            if (name == "Decision Bar" || name == "Button Pause" || name == "Pause Screen" || name == "Popups" ||
                name == "Hotseat Overlay" || name == "Save Notice" || name == "Popup Forfeit")
                names.push_back(name);
        }
        return names;
    }
};

TEST_F(PauseScreenPlace, StandsBehindThePopupsTheHandOverAndTheNoticesWhichMayShowWhileTheGameIsPaused) {
    OpenLoadedGame();
    EXPECT_THAT(GetStacking(), ElementsAre("Decision Bar", "Button Pause", "Pause Screen", "Popups", "Hotseat Overlay",
                                           "Save Notice", "Popup Forfeit"));
    engine::SceneObject* screen = m_engine.GetScenes().Find("/Game Canvas/Pause Screen");
    ASSERT_NE(screen, nullptr);
    const auto* pause = screen->GetComponent<KestrovanPause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->m_onlineOppProfile) << "an offline game shows no opponent's profile";
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(PauseScreenPlace, IsLeftOutOfASceneWithoutTheBoardAndSaysSo) {
    // OpenLoadedGame is not called here, so the builder meets a scene without the game canvas.
    engine::Scene& scene = m_engine.GetScenes().GetActiveScene();
    PauseScreenBuilder::Build(scene);
    EXPECT_EQ(scene.Find("/Game Canvas/Pause Screen"), nullptr);
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("PauseScreenBuilder")));
}

} // namespace
} // namespace kestrovan

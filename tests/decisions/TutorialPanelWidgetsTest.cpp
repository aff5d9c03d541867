#include "board/BoardRefs.h"
#include "engine/backend/Backend.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/UILocalizedText.h"
#include "tests/decisions/DecisionSceneFixture.h"
#include "tests/player/ScreenWidgets.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

using player::WidgetKind;

/// The whole in-game scene of the stand-in's own game, drawn at a screen's size, with the tutorial's panel up.
class TutorialPanelWidgets : public test::DecisionSceneFixture {
protected:
    TutorialPanelWidgets() : DecisionSceneFixture(standin::TestMode::Game, engine::Vector2{1280, 720}) {
        m_engine.GetServices().Get<engine::Backend>().SetPresenting(false);
        AddOperationsOverlays();
        OpenLoadedGame();
        m_engine.Step(5);
    }

    const TutorialPanelRefs& Refs() { return m_game->GetRefs().m_Tutorial; }

    /// The panel's tutorial buttons that the player reads off the screen, each by kind and by the object it found.
    std::vector<std::pair<WidgetKind, const engine::SceneObject*>> FindTutorialButtons() {
        std::vector<std::pair<WidgetKind, const engine::SceneObject*>> found;
        for (const player::ScreenWidget& widget : player::FindScreenWidgets(m_engine)) {
            if (widget.kind == WidgetKind::TutorialConfirm || widget.kind == WidgetKind::TutorialPrevious)
                found.emplace_back(widget.kind, widget.object.Get());
        }
        return found;
    }
};

// The panel's bottom as the driver shows it at a text step: its confirm; with HideTutorialButtonCheck only the prompt,
// which is no button; with Previous the pair of Previous and confirm.
TEST_F(TutorialPanelWidgets, TheScreenOffersExactlyTheButtonsThatThePanelShowsAtEachShapeOfTextStep) {
    const TutorialPanelRefs& refs = Refs();
    const engine::SceneObject& confirm = refs.m_TutorialPanelButton->GetObject();
    const engine::SceneObject& pair = *refs.m_TutorialPanelDoubleButton;
    const engine::SceneObject* pairPrevious = pair.FindChild("Button Previous");
    const engine::SceneObject* pairConfirm = pair.FindChild("Button Confirm");
    ASSERT_TRUE(pairPrevious && pairConfirm);
    using Found = std::vector<std::pair<WidgetKind, const engine::SceneObject*>>;
    const struct {
        const char* name;
        bool bConfirm, bPrompt, bDouble;
        Found expected;
    } rows[] = {
        {"a text with its confirm", true, false, false, Found{{WidgetKind::TutorialConfirm, &confirm}}},
        {"a text with HideTutorialButtonCheck", false, true, false, Found{}},
        {"a text with Previous", false, false, true,
         Found{{WidgetKind::TutorialPrevious, pairPrevious}, {WidgetKind::TutorialConfirm, pairConfirm}}},
    };
    refs.m_TutorialPanelText_Label->SetKeyText("${Tutorial_JihadOps_Intro.001}");
    refs.m_TutorialRoot->SetActive(true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        refs.m_TutorialPanelButton->GetObject().SetActive(row.bConfirm);
        refs.m_TutorialPanelPrompt->GetObject().SetActive(row.bPrompt);
        refs.m_TutorialPanelDoubleButton->SetActive(row.bDouble);
        m_engine.Step(2);
        EXPECT_EQ(FindTutorialButtons(), row.expected);
    }
    // Without the panel, nothing of it is offered.
    refs.m_TutorialRoot->SetActive(false);
    m_engine.Step(2);
    EXPECT_EQ(FindTutorialButtons(), Found{});
}

} // namespace
} // namespace kestrovan

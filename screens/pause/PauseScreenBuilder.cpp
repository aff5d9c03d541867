/*
 * Puts the pause control and the hidden pause screen on the in-game canvas and wires both buttons
 * to one component on the screen's object. The scene must already hold the controller, the canvas,
 * the popups' place and the hand-over references, since they are looked up first and nothing is
 * built without them.
 */
#include "screens/pause/PauseScreenBuilder.h"

#include "board/BoardRefs.h"
#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/Anchors.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"
#include "screens/pause/KestrovanPause.h"

namespace kestrovan {
namespace {

using namespace engine;
using build::Place;

constexpr const build::Theme& k_screens = build::Theme::k_screens;
constexpr float k_margin = 24;
/// Between the title's edges and its text.
constexpr float k_textInset = 8;

} // namespace

void PauseScreenBuilder::Build(Scene& scene) {
    SceneObject* controller = scene.Find(KestrovanGame::k_path);
    KestrovanGame* game = controller ? controller->GetComponent<KestrovanGame>() : nullptr;
    SceneObject* canvas = scene.Find(InGameScene::k_canvasPath);
    SceneObject* popups = scene.Find(InGameScene::k_popupPlacePath);
    BoardRefs* refs = InGameScene::FindRefs(scene);
    // The check comes before the first widget is created, so a scene that lacks one of the four is
    // left unchanged.
    if (!game || !canvas || !popups || !refs) {
        scene.GetEngine().GetLog().Error(
            "PauseScreenBuilder: The scene has no game canvas with a place for the popups, or its game has begun.");
        return;
    }

    Button& pause = WidgetKit::Button(*canvas, "Button Pause", "${Key_Pause}",
                                      Place::At(anchor::k_topRight, {-k_margin, -k_margin}), k_screens.button);
    Image& curtain = WidgetKit::Panel(*canvas, "Pause Screen", Place::Fill(), k_screens.curtain);
    SceneObject& screen = curtain.GetObject();
    SceneObject& panel = WidgetKit::Panel(screen, "Panel", Place::Centered({520, 300}), k_screens.panel).GetObject();
    WidgetKit::KeyText(WidgetKit::Group(panel, "Title", Place::At(anchor::k_top, {0, -20}, {480, 80})), "Text",
                       "${Key_Paused}", Place::Fill(k_textInset), k_screens.heading);
    Button& resume = WidgetKit::Button(panel, "Button Close Pause", "${Key_Resume}",
                                       Place::At(anchor::k_bottom, {0, 40}), k_screens.button);
    // The popups, the hot-seat screen and the notices, which the board put on the canvas before, stand in front of
    // the pause screen, as they did when the board built it.
    const int popupsIndex = popups->GetSiblingIndex();
    // The index was read before either move. With the popups at 4, the pause control takes 4 and
    // pushes them to 5; the screen then takes 5 and they end at 6, in front of both.
    pause.GetObject().SetSiblingIndex(popupsIndex);
    screen.SetSiblingIndex(popupsIndex + 1);

    KestrovanPause& pauseScreen = screen.AddComponent<KestrovanPause>();
    pauseScreen.m_game = *game;
    // The pause control is a child of the canvas and not of the screen, so it stays visible while
    // the screen is hidden.
    screen.SetActive(false);
    pause.GetClicked().Add(pauseScreen, [&pauseScreen] { pauseScreen.OpenPauseScreen(); });
    resume.GetClicked().Add(pauseScreen, [&pauseScreen] { pauseScreen.ClosePauseScreen(); });
    refs->m_PauseButton = pause;
    refs->m_ClosePauseButton = resume;
}

} // namespace kestrovan

#include "board/InGameScene.h"

#include "board/KestrovanGame.h"
#include "board/PumpGateReadout.h"
#include "board/SaveNotice.h"
#include "board/audio/IngameAudioBuilder.h"
#include "board/banners/ActionBannerBuilder.h"
#include "board/cards/MagnifyBuilder.h"
#include "board/countries/CountryTooltipBuilder.h"
#include "board/hud/UpperHUDBuilder.h"
#include "board/layout/BoardPiecesBuilder.h"
#include "board/mapview/MapViewBuilder.h"
#include "board/trays/BoardTrayBuilder.h"
#include "board/tutorial/TutorialSceneBuilder.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"
#include "framework/localization/UILocalizedText.h"

namespace kestrovan {
namespace {

using namespace engine;
using build::Place;

constexpr const build::Theme& k_board = build::Theme::k_board;
/// Between a panel's edges and its text.
constexpr float k_textInset = 8;

constexpr Vector2 k_referenceResolution{1920, 1080};
/// The decision bar, the pause screen and the popups stand in front of the board.
constexpr int k_canvasSortOrder = 10;
constexpr float k_margin = 24;
/// The decision bar runs under the hand's cards, between the tracks and the event markers, in the places that the
/// board's pieces take from the top-left corner of the reference screen, so that it keeps clear of them at any size.
constexpr Rect k_decisionBar{452, 1012, 1006, 60};
/// Five buttons fit across the bar; the row closes up over the hidden ones.
constexpr Vector2 k_barButtonSize{193, 56};
constexpr float k_barButtonGap = 8;
constexpr float k_barFontSize = 20;
/// The marker's card title fits on one line, left of the status bar.
constexpr Vector2 k_patriotActSize{230, 48};
/// Below the status bar, over the strip above the map, clear of the hand and of the map's countries.
constexpr float k_promptTop = 80;
constexpr Vector2 k_saveNoticeSize{1200, 150};
/// The notice's texts keep clear of its button at the right.
constexpr float k_saveNoticeTextWidth = k_saveNoticeSize.x - k_board.button.size.x - 60;
/// Warm, so that it is not taken for a prompt of the game.
constexpr Color k_noticeColor{0.35f, 0.12f, 0.08f, 0.95f};

/// The prompt lets the pointer through, so that it never takes a click meant for a card or the map.
void BuildPrompt(SceneObject& canvas, DecisionBarRefs& refs) {
    SceneObject& frame =
        WidgetKit::Panel(canvas, "Option Prompt", Place::At(anchor::k_top, {0, -k_promptTop}, {900, 56}), k_board.panel)
            .GetObject();
    frame.GetComponent<Image>()->SetTakesRays(false);
    refs.m_OptionPrompt = frame;
    refs.m_OptionPromptText = WidgetKit::Label(frame, "Option Prompt Text", Place::Fill(k_textInset),
                                               k_board.body.WithSize(26).WithoutRays());
}

/// The bar shows the buttons that the player can press now side by side, centred under the hand, in the order in which
/// they are added.
SceneObject& BuildDecisionBar(SceneObject& canvas) {
    SceneObject& bar = WidgetKit::Group(canvas, "Decision Bar", Place::FromTopLeft(k_decisionBar));
    bar.AddComponent<LinearLayoutGroup>(LinearLayout{.axis = Axis::Horizontal,
                                                     .spacing = k_barButtonGap,
                                                     .alignment = anchor::k_center,
                                                     .widths = ChildSizing::Keep,
                                                     .heights = ChildSizing::Keep});
    return bar;
}

void BuildDecisionButtons(SceneObject& canvas, KestrovanGame& game, DecisionBarRefs& refs) {
    SceneObject& bar = BuildDecisionBar(canvas);
    using Press = void (KestrovanGame::*)();
    const auto add = [&](const char* name, const char* text) -> Button& {
        return WidgetKit::Button(bar, name, text, Place::At(anchor::k_topLeft, {0, 0}),
                                 k_board.button.WithSize(k_barButtonSize).WithTextSize(k_barFontSize));
    };
    const auto button = [&](const char* name, const char* text, Press press) -> Handle<SceneObject> {
        Button& added = add(name, text);
        added.GetClicked().Add(game, [&game, press] { (game.*press)(); });
        return added.GetObject();
    };
    using G = KestrovanGame;
    // The special actions first, then the answers to the prompt, with the one that ends the step at the right.
    refs.m_ButtonDeployComplete =
        button("Button Deploy Complete", "${Key_DeployComplete}", &G::OnButtonPressedDeployComplete);
    refs.m_ButtonDeployToTroopTrack =
        button("Button Deploy To Troop Track", "${Key_DeployToTrack}", &G::OnButtonPressedDeployToTroopTrack);
    refs.m_ButtonReassessment = button("Button Reassessment", "${AB_US_Reassessment}", &G::OnButtonPressedReassessment);
    refs.m_ButtonUseReserves = button("Button Use Reserves", "${Key_UseReserves}", &G::OnButtonPressedUseReserves);
    refs.m_ButtonDiscardLastCard =
        button("Button Discard Last Card", "${Key_DiscardLastCard}", &G::OnButtonPressedDiscardLastCard);
    refs.m_ButtonHoldLastCard = button("Button Hold Last Card", "${Key_HoldLastCard}", &G::OnButtonPressedHoldLastCard);
    refs.m_ButtonPostureSoft = button("Button Posture Soft", "${Key_PostureSoft}", &G::OnButtonPressedSetPostureSoft);
    refs.m_ButtonPostureHard = button("Button Posture Hard", "${Key_PostureHard}", &G::OnButtonPressedSetPostureHard);
    refs.m_Button_Undo = button("Button Undo", "${Key_Undo}", &G::OnButtonPressedUndo);
    refs.m_Button_NoAction = button("Button No Action", "${Key_NoAction}", &G::OnButtonPressedNoAction);
    refs.m_Button_EndTurn = button("Button End Turn", "${Key_EndTurn}", &G::OnButtonPressedEndTurn);
    refs.m_Button_Commit = button("Button Commit", "${Key_Commit}", &G::OnButtonPressedCommit);

    Button& proceed = add("Button Continue", "${Key_Continue}");
    proceed.GetClicked().Add(game, [&game] { game.OnContinueButtonPressed(); });
    proceed.GetObject().SetActive(false);
    refs.m_Button_Continue = proceed.GetObject();
}

void BuildForfeitNotice(SceneObject& canvas, KestrovanGame& game, BoardRefs& refs) {
    SceneObject& notice = WidgetKit::Panel(canvas, "Popup Forfeit", Place::Fill(), k_board.curtain).GetObject();
    SceneObject& panel = WidgetKit::Panel(notice, "Panel", Place::Centered({640, 320}), k_board.panel).GetObject();
    // The watch sets the key once it knows why the game ended.
    refs.m_Popup_Forfeit_Text = WidgetKit::KeyText(
        panel, "Popup Forfeit Text", "", Place::At(anchor::k_top, {0, -24}, {600, 180}), k_board.body.WithSize(30));
    Button& leave =
        WidgetKit::Button(panel, "Button Forfeit", "${Key_OK}", Place::At(anchor::k_bottom, {0, 40}), k_board.button);
    leave.GetClicked().Add(game, [&game] { game.OnForfeitPopupButtonPressed(); });
    notice.SetActive(false);
    refs.m_Popup_Forfeit = notice;
}

/// Below the prompt and clear of the hand, and without a curtain, since play goes on.
void BuildSaveNotice(SceneObject& canvas) {
    SceneObject& holder = WidgetKit::Group(canvas, "Save Notice", Place::Fill());
    auto& notice = holder.AddComponent<SaveNotice>();
    SceneObject& panel =
        WidgetKit::Panel(holder, "Panel", Place::At(anchor::k_top, {0, -k_promptTop - 76}, k_saveNoticeSize),
                         k_noticeColor)
            .GetObject();
    WidgetKit::KeyText(panel, "Title", std::string(SaveNotice::k_titleKey),
                       Place::FromTopLeft({20, 12}, {k_saveNoticeTextWidth, 64}), k_board.note.WithSize(22));
    // The reason is the system's own text, shown as it stands.
    notice.m_ReasonText = WidgetKit::Label<PlainLabel>(
        panel, "Reason", Place::FromTopLeft({20, 84}, {k_saveNoticeTextWidth, 56}), k_board.note);
    Button& close =
        WidgetKit::Button(panel, "Button Close", "${Key_OK}", Place::At(anchor::k_right, {-20, 0}), k_board.button);
    close.GetClicked().Add(notice, [&notice] { notice.Close(); });
    panel.SetActive(false);
    notice.m_Panel = panel;
}

/// The host on the controller's object, with an empty slot for each popup, and the place where the popups go.
void BuildPopupHost(SceneObject& canvas, SceneObject& controller) {
    auto& host = controller.AddComponent<PopupManager>();
    host.m_Popups.resize(static_cast<std::size_t>(EPopups::COUNT));
    SceneObject& popups = WidgetKit::Panel(canvas, "Popups", Place::Fill(), k_board.curtain).GetObject();
    host.m_base = popups;
}

void BuildController(Scene& scene, bool bStartDefaultGame) {
    SceneObject& object = scene.CreateObject(std::string(KestrovanGame::k_path.substr(1)));
    object.SetTag(std::string(KestrovanGame::k_tag));
    KestrovanGame& game = object.AddComponent<KestrovanGame>();
    BoardRefs& refs = *InGameScene::FindRefs(scene);
    refs.m_StartADefaultGameOnSceneStart = bStartDefaultGame;

    SceneObject& canvas = scene.CreateObject(std::string(std::string_view(InGameScene::k_canvasPath).substr(1)));
    canvas.AddComponent<Canvas>(
        CanvasSettings{.sortOrder = k_canvasSortOrder, .referenceResolution = k_referenceResolution});
    SceneObject& patriotAct =
        WidgetKit::Group(canvas, "Patriot Act", Place::FromTopLeft({k_margin, k_margin}, k_patriotActSize));
    SceneObject& on =
        WidgetKit::Panel(patriotAct, "On", Place::Centered(k_patriotActSize), {0.2f, 0.45f, 0.8f, 1}).GetObject();
    WidgetKit::KeyText(on, "Text", "${Key_PatriotAct}", Place::Fill(k_textInset), k_board.body.WithSize(20));
    SceneObject& off =
        WidgetKit::Panel(patriotAct, "Off", Place::Centered(k_patriotActSize), {0.25f, 0.25f, 0.25f, 1}).GetObject();
    WidgetKit::KeyText(off, "Text", "${Key_PatriotAct}", Place::Fill(k_textInset),
                       k_board.body.WithSize(20).WithInk({0.6f, 0.6f, 0.6f, 1}));
    refs.m_PatriotActOn = on;
    refs.m_PatriotActOff = off;

    BuildPrompt(canvas, refs.m_DecisionBar);
    BuildDecisionButtons(canvas, game, refs.m_DecisionBar);
    // The pause screen, which the program builds after the board, takes its place here among the canvas's children.
    BuildPopupHost(canvas, object);
    WidgetKit::Group(canvas, "Hotseat Overlay", Place::Fill());
    BuildSaveNotice(canvas);
    BuildForfeitNotice(canvas, game, refs);

    object.AddComponent<PumpGateReadout>();
    ActionBannerBuilder::Build(scene, game, refs);
    BoardPiecesBuilder::Build(scene, game, refs);
    CountryTooltipBuilder::Build(scene, refs);
    MapViewBuilder::Build(scene, refs);
    UpperHUDBuilder::Build(scene, refs);
    IngameAudioBuilder::Build(scene, refs);
    BoardTrayBuilder::Build(scene, refs);
    MagnifyBuilder::Build(scene, game, refs);
    TutorialSceneBuilder::Build(scene, game, refs);
}

} // namespace

void InGameScene::Build(Scene& scene) {
    BuildController(scene, false);
}

void InGameScene::BuildWithDefaultGame(Scene& scene) {
    BuildController(scene, true);
}

BoardRefs* InGameScene::FindRefs(Scene& scene) {
    SceneObject* object = scene.Find(KestrovanGame::k_path);
    KestrovanGame* game = object ? object->GetComponent<KestrovanGame>() : nullptr;
    return game ? game->HandOverRefs({}) : nullptr;
}

} // namespace kestrovan

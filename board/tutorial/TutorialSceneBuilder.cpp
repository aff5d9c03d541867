#include "board/tutorial/TutorialSceneBuilder.h"

#include "board/BoardRefs.h"
#include "board/KestrovanGame.h"
#include "board/tutorial/TutorialCalloutFill.h"
#include "board/tutorial/TutorialCalloutFrame.h"
#include "board/tutorial/TutorialCalloutTargets.h"
#include "board/tutorial/TutorialPanelClearance.h"
#include "board/tutorial/TutorialPanelDragFade.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/localization/UILocalizedText.h"

#include <string>

namespace kestrovan {
namespace {

using build::Place;
using engine::Color;
using engine::Rect;
using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 k_referenceResolution{1920, 1080};
/// In front of the magnified card (20), whose tutorial panel takes every click beside the card, and of the popups,
/// which the steps talk about; behind the country tooltips (25) and a dragged card (30).
constexpr int k_sortOrder = 22;

constexpr const build::Theme& k_board = build::Theme::k_board;
/// The panel's edge has the callouts' colour, so that the text and what it points at read as one.
constexpr Color k_panelEdge = TutorialCalloutFrame::k_color;
constexpr float k_inset = 16;
constexpr float k_innerWidth = TutorialSceneBuilder::k_panelSize.x - 2 * k_inset;
constexpr Rect k_stepIndex{k_inset, 8, k_innerWidth, 22};
constexpr Rect k_text{k_inset, 32, k_innerWidth, 220};
/// The prompt and the buttons share the bottom of the panel: a step shows the prompt only when it shows no button.
constexpr Rect k_bottom{k_inset, 262, k_innerWidth, 62};
constexpr float k_previousWidth = 104;
constexpr float k_buttonGap = 8;
constexpr float k_buttonTextSize = 18;
/// A prompt may take two lines on a button.
constexpr build::ButtonLook k_button = k_board.button.WithTextSize(k_buttonTextSize).WithSize(k_bottom.Size());

// The templates' colours: the three kinds of country that the map's tour tells apart, each its own.
constexpr Color k_templateSecond{0.25f, 0.85f, 1.0f, 1};
constexpr Color k_templateThird{1.0f, 0.4f, 0.82f, 1};

UILocalizedText& ButtonText(engine::Button& button) {
    return WidgetKit::GetButtonText(button);
}

void BuildPanel(SceneObject& root, KestrovanGame& game, BoardRefs& boardRefs) {
    TutorialPanelRefs& refs = boardRefs.m_Tutorial;
    engine::Image& frame =
        WidgetKit::Panel(root, "Tutorial Panel", Place::Centered(TutorialSceneBuilder::k_panelSize), k_panelEdge);
    SceneObject& panel = frame.GetObject();
    if (DragManager* drag = boardRefs.m_DragManager.Get())
        panel.AddComponent<TutorialPanelDragFade>().Watch(*drag);
    panel.AddComponent<TutorialPanelClearance>().m_CountryManager = boardRefs.m_CountryManager;
    WidgetKit::Panel(panel, "Face", Place::Fill(3), k_board.panel).SetTakesRays(false);
    refs.m_TutorialPanel = panel;

    refs.m_TutorialPanelStepIndex = WidgetKit::Label(
        panel, "Step Index", Place::FromTopLeft(k_stepIndex),
        k_board.note.WithAlign(build::TextAlign::Right).WithKind(engine::LabelKind::Rich).WithoutRays());
    refs.m_TutorialPanelText_Label = WidgetKit::KeyText(
        panel, "Text", "", Place::FromTopLeft(k_text),
        k_board.body.WithSize(20).WithAlign(build::TextAlign::TopLeft).WithKind(engine::LabelKind::Rich).WithoutRays());
    const build::TextLook prompt = k_board.note.WithInk(k_panelEdge)
                                       .WithAlign(build::TextAlign::Center)
                                       .WithKind(engine::LabelKind::Rich)
                                       .WithoutRays();
    refs.m_TutorialPanelPrompt = WidgetKit::KeyText(panel, "Prompt", "", Place::FromTopLeft(k_bottom), prompt);
    refs.m_TutorialPanelPrompt->GetObject().SetActive(false);
    UILocalizedText& confirmText =
        WidgetKit::KeyText(panel, "Text Button Confirm", "", Place::FromTopLeft(k_bottom), prompt);
    confirmText.GetObject().SetActive(false);
    refs.m_TutorialPanelText_ButtonConfirm = confirmText.GetObject();

    engine::Button& confirm = WidgetKit::Button(panel, "Button Confirm", "", Place::FromTopLeft(k_bottom), k_button);
    confirm.GetClicked().Add(game, [&game] { game.OnActionConfirmButtonTutorialPressed(); });
    confirm.GetObject().SetActive(false);
    refs.m_TutorialPanelButton = confirm;
    refs.m_TutorialPanelPrompt_Button = ButtonText(confirm);

    SceneObject& pair = WidgetKit::Group(panel, "Double Button", Place::FromTopLeft(k_bottom));
    engine::Button& previous =
        WidgetKit::Button(pair, "Button Previous", "${Key_Previous}",
                          Place::FromTopLeft({0, 0}, {k_previousWidth, k_bottom.height}), k_button);
    previous.GetClicked().Add(game, [&game] { game.OnActionPreviousButtonTutorialPressed(); });
    const float confirmWidth = k_bottom.width - k_previousWidth - k_buttonGap;
    engine::Button& pairConfirm = WidgetKit::Button(
        pair, "Button Confirm", "",
        Place::FromTopLeft({k_previousWidth + k_buttonGap, 0}, {confirmWidth, k_bottom.height}), k_button);
    pairConfirm.GetClicked().Add(game, [&game] { game.OnActionConfirmButtonTutorialPressed(); });
    pair.SetActive(false);
    refs.m_TutorialPanelDoubleButton = pair;
    refs.m_TutorialPanelPrompt_DoubleButton = ButtonText(pairConfirm);
}

void BuildCallouts(SceneObject& root, TutorialPanelRefs& refs) {
    refs.m_TutorialInterfaceCallouts.assign(TutorialPanelRefs::k_calloutTypeCount, {});
    SceneObject& place = WidgetKit::Group(root, "Callouts", Place::Fill());
    for (const TutorialCalloutTarget& target : GetTutorialCalloutTargets()) {
        SceneObject& callout = place.CreateChild("Callout " + std::to_string(target.type));
        engine::RectTransform::Of(callout);
        callout.AddComponent<engine::CanvasGroup>().SetBlocksRays(false);
        callout.AddComponent<TutorialCalloutFrame>(target);
        TutorialCalloutFrame::AddRing(callout, TutorialCalloutFrame::k_color);
        callout.SetActive(false);
        refs.m_TutorialInterfaceCallouts[static_cast<std::size_t>(target.type)] = callout;
    }
}

/// A ring around the part of its anchor, in fractions of the anchor from its bottom-left corner. The copy is made the
/// anchor's child and fills it, and the ring stands on a part of it.
engine::ObjectTemplate RingTemplate(std::string name, Color color, Vector2 low = {0, 0}, Vector2 high = {1, 1}) {
    return [name = std::move(name), color, low, high](engine::Engine& engine) {
        auto callout = std::make_unique<SceneObject>(engine, name);
        engine::RectTransform::Of(*callout).Stretch(0);
        // Shown only once it has been placed on its anchor, when it fills the anchor again.
        callout->AddComponent<TutorialCalloutFill>();
        callout->SetActive(false);
        SceneObject& part = callout->CreateChild("Part");
        engine::RectTransform& rect = engine::RectTransform::Of(part);
        rect.SetAnchors(low, high);
        rect.SetOffsets({0, 0}, {0, 0});
        TutorialCalloutFrame::AddRing(part, color);
        return callout;
    };
}

void BuildTemplates(TutorialPanelRefs& refs) {
    const Color main = TutorialCalloutFrame::k_color;
    // A country box shows its name at the top, its alignment or posture in the middle and its counters at the bottom.
    refs.m_TutorialInterfaceCalloutTemplates = {
        {},
        RingTemplate("Callout Card", main),
        RingTemplate("Callout Country", main),
        RingTemplate("Callout Country Second", k_templateSecond),
        RingTemplate("Callout Country Third", k_templateThird),
        RingTemplate("Callout Marker", main),
        RingTemplate("Callout Country Alignment", main, {0, 0.36f}, {1, 0.72f}),
        RingTemplate("Callout Country Counters", main, {0, 0}, {1, 0.36f}),
    };
}

} // namespace

void TutorialSceneBuilder::Build(engine::Scene& scene, KestrovanGame& game, BoardRefs& refs) {
    SceneObject& root = scene.CreateObject(std::string(std::string_view(k_rootPath).substr(1)));
    root.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = k_sortOrder, .referenceResolution = k_referenceResolution});
    TutorialPanelRefs& tutorial = refs.m_Tutorial;
    tutorial.m_TutorialRoot = root;
    BuildCallouts(root, tutorial);
    BuildPanel(root, game, refs);
    BuildTemplates(tutorial);
    root.SetActive(false);
}

} // namespace kestrovan

#include "board/trays/BoardTrayBuilder.h"

#include "board/BoardRefs.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/tokens/BoardPalette.h"
#include "board/trays/BoardTray.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/localization/UILocalizedText.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 k_referenceResolution{1920, 1080};
/// In front of the banners, which only show during a drag, and behind the decision bar.
constexpr int k_sortOrder = 6;
constexpr Vector2 k_switchSize{150, 48};
constexpr float k_margin = 24;
/// Under the marker of the emergency statute, which stands in the top-left corner.
constexpr float k_firstSwitchTop = 128;
/// The open log stands right of the operations overlay, below the prompt and the piles, left of the region buttons
/// and above the hand, so that it covers none of them, nor the switch that closes it.
constexpr engine::Rect k_logPlace{900, 152, 620, 676};
constexpr engine::Color k_switchOff{0.16f, 0.2f, 0.27f, 0.95f};

/// A tray's machine: closed or open, each shown at once, by showing or hiding what the tray holds.
engine::SharedAnimatorController MakeTrayController() {
    return engine::SharedAnimatorController({
        .parameters = {engine::AnimatorParameter::Bool(TrayToggle::k_hiddenParameter, true)},
        .properties = {{"open",
                        [](SceneObject& object, float open) {
                            const auto* tray = object.GetComponent<BoardTray>();
                            if (tray && tray->m_Content)
                                tray->m_Content->SetActive(open > 0.5f);
                        }}},
        .states = {{.name = "Closed", .tag = "Close", .curves = {{"open", 0.0f}}},
                   {.name = "Open", .tag = "Open", .curves = {{"open", 1.0f}}}},
        .transitions = {{.to = "Open",
                         .conditions = {engine::AnimatorCondition::IsFalse(TrayToggle::k_hiddenParameter)}},
                        {.to = "Closed",
                         .conditions = {engine::AnimatorCondition::IsTrue(TrayToggle::k_hiddenParameter)}}},
    });
}

BoardTray* AddTray(SceneObject& canvas, engine::SceneObject* content, const char* name, bool bStartOpen) {
    if (!content)
        return nullptr;
    SceneObject& object = canvas.CreateChild(name);
    auto& tray = object.AddComponent<BoardTray>();
    tray.m_Content = content;
    tray.tray = object.AddComponent<engine::Animator>(MakeTrayController());
    tray.m_startTrayHidden = !bStartOpen;
    return &tray;
}

/// The switch of a tray, in the column at the left edge, where the map shows only the ocean and the tracks at the
/// bottom stay clear. The board's pieces are placed from the top-left corner of the reference screen, so the switches
/// are too: whatever the window's shape, they keep their places beside the pieces and apart from one another.
engine::Toggle& AddSwitch(SceneObject& canvas, int index, const char* key, BoardTray* tray) {
    SceneObject& object = canvas.CreateChild(std::string("Switch ") + key);
    engine::RectTransform::Of(object).Place(
        engine::anchor::k_topLeft, {k_margin, -k_firstSwitchTop - static_cast<float>(index) * (k_switchSize.y + 8)},
        k_switchSize);
    object.AddComponent<engine::Image>(k_switchOff);
    SceneObject& mark = object.CreateChild("On");
    engine::RectTransform::Of(mark).Stretch();
    mark.AddComponent<engine::Image>(palette::k_us).SetTakesRays(false);
    SceneObject& label = object.CreateChild("Label");
    engine::RectTransform::Of(label).Stretch(6);
    label
        .AddComponent<engine::PlainLabel>(
            "", engine::LabelStyle{.fontSize = 20, .alignment = engine::TextAlignment::Centered()})
        .SetTakesRays(false);
    label.AddComponent<UILocalizedText>().m_KeyText = key;
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetCheckMark(&mark);
    if (tray) {
        tray->m_Switch = toggle;
        const engine::Handle<BoardTray> target = *tray;
        toggle.GetValueChanged().Add(*tray, [target](bool bOn) {
            if (target)
                target->SetTrayState(bOn);
        });
    }
    return toggle;
}

/// The place that the log's window fills, in front of the board; hidden while the log's tray is closed.
SceneObject& AddLogPlace(SceneObject& canvas) {
    SceneObject& place = canvas.CreateChild(std::string(BoardTrayBuilder::k_logPlaceName));
    engine::RectTransform::Of(place).Place(engine::anchor::k_topLeft, {k_logPlace.x, -k_logPlace.y}, k_logPlace.Size());
    return place;
}

} // namespace

void BoardTrayBuilder::Build(engine::Scene& scene, BoardRefs& refs) {
    SceneObject& canvas = scene.CreateObject(std::string(std::string_view(k_canvasPath).substr(1)));
    canvas.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = k_sortOrder, .referenceResolution = k_referenceResolution});
    const auto object = [](const auto& handle) -> SceneObject* { return handle ? &handle->GetObject() : nullptr; };
    BoardTray* hand = AddTray(canvas, object(refs.m_LocatorLocalPlayerHand), "Hand Tray", true);
    BoardTray* discard = AddTray(canvas, object(refs.m_DiscardedCardsTray), "Discard Pile Tray", false);
    BoardTray* removed = AddTray(canvas, object(refs.m_RemovedCardsTray), "Removed Cards Tray", false);
    // The discard and removed trays open over the same place.
    if (discard && removed) {
        discard->m_CloseOtherTrays.emplace_back(*removed);
        removed->m_CloseOtherTrays.emplace_back(*discard);
    }
    BoardTray* log = AddTray(canvas, &AddLogPlace(canvas), k_logTrayName, false);
    AddSwitch(canvas, 0, "${Key_Log}", log);
    refs.m_Log_Tray = *log;
    refs.m_HandTrayToggleButton = AddSwitch(canvas, 1, "${Key_Hand}", hand);
    refs.m_DiscardTrayToggleButton = AddSwitch(canvas, 2, "${Key_Discard}", discard);
    refs.m_RemovedCardsTrayToggleButton = AddSwitch(canvas, 3, "${Key_RemovedCards}", removed);
}

} // namespace kestrovan

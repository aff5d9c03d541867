/*
 * Builds the widgets that the operations overlays have in common and hands the changeable ones
 * back through handles in the controls. CreateOverlayObject comes first and gives the object under
 * the canvas; BuildFrame then puts a scaled root and the frame on it, and the panels, timer and
 * buttons are laid out inside that frame in unscaled units. The help tray hangs on the overlay's
 * object instead, beside the root. The root, panels, timer and tray all start inactive, so whoever
 * shows an operation must activate what it needs.
 */
#include "decisions/operations/OverlayFrame.h"

#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "board/tokens/TokenTemplates.h"
#include "decisions/operations/OperationsDisplayProtocol.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Anchors.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/UILocalizedText.h"

namespace kestrovan::overlay_frame {
namespace {

using W = WidgetKit;
using build::Place;
constexpr const build::Theme& k_overlays = build::Theme::k_overlays;

/// Keeps the object's place from the top edge and from the middle of the screen, where the map stands once the
/// screen is wider than the board; `position` is its top-left corner on a 1920 x 1080 screen.
void FollowMap(engine::SceneObject& object, engine::Vector2 position) {
    constexpr float k_middle = 1920.0f / 2;
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    // Anchored at the top middle with a top-left pivot, the object's corner is measured from the
    // screen's middle line. The y is negated because anchored positions run upward: {306, 170}
    // becomes {-654, -170}.
    rect.SetAnchors(engine::anchor::k_top, engine::anchor::k_top);
    rect.SetPivot(engine::anchor::k_topLeft);
    rect.SetAnchoredPosition({position.x - k_middle, -position.y});
}

} // namespace

void AddSlot(engine::SceneObject& row, engine::Vector2 position, engine::Vector2 size) {
    // The recess is decoration, so it must not catch the pointer in place of what it lies with.
    W::Panel(row, "Slot", Place::FromTopLeft(position, size), k_ink.WithAlpha(0.12f)).SetTakesRays(false);
}

// The line ends 4 units above the bottom of the name's place and is 8 units shorter than it: for a
// place 40 high at y 0 it runs from 34 to 36.
void AddNameLine(engine::SceneObject& row, engine::Vector2 position, engine::Vector2 size) {
    constexpr float k_thickness = 2;
    W::Panel(row, "Name Line",
             Place::FromTopLeft({position.x, position.y + size.y - k_thickness - 4}, {size.x - 8, k_thickness}),
             k_ink.WithAlpha(0.3f))
        .SetTakesRays(false);
}

// The path must be the canvas path, a one-character separator and then the object's name. Only the
// length of the prefix is used and its text is not compared; a path no longer than the canvas path
// makes substr throw.
engine::SceneObject* CreateOverlayObject(engine::Scene& scene, std::string_view path, OverlayWiring& wiring) {
    engine::SceneObject* canvas = scene.Find(InGameScene::k_canvasPath);
    engine::SceneObject* controller = scene.Find(KestrovanGame::k_path);
    KestrovanGame* game = controller ? controller->GetComponent<KestrovanGame>() : nullptr;
    if (!canvas || !game)
        return nullptr;
    // Filled only once both objects are found, so on a null return the caller's wiring is
    // unchanged.
    wiring = {.game = game, .countries = game->GetCountryManager(), .tokens = game->GetTokenManager()};
    engine::SceneObject& object =
        canvas->CreateChild(std::string(path.substr(std::string_view(InGameScene::k_canvasPath).size() + 1)));
    engine::RectTransform::Of(object).Stretch();
    // Taking the popups' own index puts the overlay in their place in the sibling order. Without a
    // popup place it keeps the index it was created with.
    if (engine::SceneObject* popups = scene.Find(InGameScene::k_popupPlacePath))
        object.SetSiblingIndex(popups->GetSiblingIndex());
    return &object;
}

engine::SceneObject& BuildFrame(engine::SceneObject& object, float height, const OverlayLook& look,
                                OperationsOverlayControls& controls, engine::Handle<engine::SceneObject>& banner) {
    // The root holds the frame and what stands beside it, such as the switch of a tray that hides the frame alone.
    engine::SceneObject& root =
        W::Group(object, "Overlay Root", Place::FromTopLeft(k_overlayPosition, {k_overlayWidth, height}));
    controls.m_OverlayRoot = root;
    // This replaces the anchoring given by the group's placement. The top-left pivot it sets also
    // matters to the scale below: the corner stays at {306, 170} while the width of 720 is drawn
    // as 561.6.
    FollowMap(root, k_overlayPosition);
    root.GetTransform().SetLocalScale({k_overlayScale, k_overlayScale, 1});
    engine::SceneObject& frame =
        W::Panel(root, "Frame", Place::FromTopLeft({0, 0}, {k_overlayWidth, height}), look.frame).GetObject();
    // At y -30 and 30 high, the banner ends exactly at the frame's top edge, so it lies outside
    // the height passed in.
    engine::SceneObject& bannerObject =
        W::Panel(frame, look.bannerName, Place::FromTopLeft({0, -30}, {k_overlayWidth, 30}), k_choiceColor).GetObject();
    W::KeyText(bannerObject, "Text", look.bannerKey, Place::FromTopLeft({k_inset, 0}, {k_contentWidth, 30}),
               k_overlays.body.WithInk(k_light));
    banner = bannerObject;
    controls.m_TextOperationType = W::KeyText(frame, "Operation Type", "", Place::FromTopLeft({k_inset, 10}, {370, 44}),
                                              k_overlays.heading.WithInk(k_light));
    // The header is packed tightly: the title takes x 16 to 386, a panel's help button 400 to 440,
    // the used reserves 440 to 576 and this box 584 to 704. Widening one of them means moving its
    // neighbours.
    engine::SceneObject& ops =
        W::Panel(frame, "Ops Value", Place::FromTopLeft({k_overlayWidth - k_inset - 120, 10}, {120, 44}), look.button)
            .GetObject();
    W::KeyText(ops, "Caption", "OPS_Value", Place::FromTopLeft({8, 0}, {64, 44}), k_overlays.note.WithInk(k_light));
    controls.m_OpsValueDisplay = ops;
    controls.m_OpsValueText = W::Label(ops, "Value", Place::FromTopLeft({72, 0}, {40, 44}),
                                       k_overlays.heading.WithInk(k_light).WithAlign(build::TextAlign::Center));
    engine::SceneObject& used =
        W::Panel(frame, "Used Reserves", Place::FromTopLeft({440, 10}, {136, 44}), k_choiceColor).GetObject();
    W::KeyText(used, "Caption", "OPS_UsedReserves", Place::FromTopLeft({6, 0}, {90, 44}),
               k_overlays.note.WithInk(k_light));
    // The number has a holder of its own, so that the controls can reach it apart from the box and
    // its caption.
    engine::SceneObject& usedText = W::Group(used, "Text Holder", Place::FromTopLeft({96, 0}, {38, 44}));
    controls.m_UsedReservesObject = used;
    controls.m_UsedReservesTextObject = usedText;
    controls.m_UsedReservesText = W::Label(usedText, "Value", Place::FromTopLeft({0, 0}, {40, 44}),
                                           k_overlays.heading.WithInk(k_light).WithAlign(build::TextAlign::Center));
    // Only the root is switched off. The frame inside stays active, so activating the root is
    // enough to show the header.
    root.SetActive(false);
    return frame;
}

// Each panel gets the same corner under the header, so two panels shown at once would overlap.
engine::SceneObject& BuildPanel(engine::SceneObject& frame, std::string name, float height) {
    engine::SceneObject& panel =
        W::Group(frame, std::move(name), Place::FromTopLeft({k_inset, k_panelTop}, {k_contentWidth, height}));
    panel.SetActive(false);
    return panel;
}

// Fills the top 80 units of the panel over its full width; further content of that panel has to
// start below. The two labels start without a number and are written through the returned handles.
void BuildReservesAmounts(engine::SceneObject& panel, engine::Handle<engine::RichLabel>& before,
                          engine::Handle<engine::RichLabel>& after) {
    engine::SceneObject& box =
        W::Panel(panel, "Amounts", Place::FromTopLeft({0, 0}, {k_contentWidth, 80}), engine::Color::White())
            .GetObject();
    W::KeyText(box, "Before Caption", "OPS_ReservesBefore", Place::FromTopLeft({12, 0}, {200, 80}), k_overlays.body);
    before = W::Label(box, "Before", Place::FromTopLeft({212, 0}, {80, 80}), k_overlays.heading);
    W::KeyText(box, "After Caption", "OPS_ReservesAfter", Place::FromTopLeft({340, 0}, {200, 80}), k_overlays.body);
    after = W::Label(box, "After", Place::FromTopLeft({540, 0}, {80, 80}), k_overlays.heading);
}

// The result is relative to the frame, so the height must be the one given to BuildFrame. Buttons
// stand 6 units apart: index 2 starts at 16 plus twice the button width plus 12. The index is not
// checked against the frame's width.
engine::Vector2 GetButtonSlot(float frameHeight, int index) {
    constexpr float k_gap = 6;
    return {k_inset + static_cast<float>(index) * (k_buttonSize.x + k_gap), frameHeight - k_inset - k_buttonSize.y};
}

void BuildTimer(engine::SceneObject& frame, float frameHeight, OperationsOverlayControls& controls) {
    // The bar starts 14 units above the buttons and is 8 high, which leaves a gap of 6 between
    // them.
    engine::Image& timer = W::Panel(
        frame, "Timer", Place::FromTopLeft({k_inset, GetButtonSlot(frameHeight, 0).y - 14}, {k_contentWidth, 8}),
        k_warningInk);
    timer.SetFillMethod(engine::FillMethod::FromLeft);
    timer.GetObject().SetActive(false);
    controls.m_TimerImage = timer;
}

void BuildHelpTray(engine::SceneObject& object, const OverlayLook& look, OperationsOverlayControls& controls) {
    constexpr engine::Vector2 k_position{456, 722};
    // The width is chosen so that the tray ends at the right edge of the frame as drawn: 306 + 720
    // * 0.78 - 456 = 411.6. The scale has to be applied here because the tray is not a child of
    // the scaled root.
    constexpr engine::Vector2 k_size{k_overlayPosition.x + k_overlayWidth * k_overlayScale - k_position.x, 110};
    engine::SceneObject& tray =
        W::Panel(object, "Help Tray", Place::FromTopLeft(k_position, k_size), look.note).GetObject();
    FollowMap(tray, k_position);
    // The help button finds the text in the tray's children and gives it the panel's key; the text is written into
    // the label on its own object.
    engine::SceneObject& text = W::Group(tray, "Text", Place::FromTopLeft({16, 16}, {k_size.x - 32, k_size.y - 32}));
    text.AddComponent<engine::PlainLabel>("",
                                          engine::LabelStyle{.fontSize = k_overlays.body.fontSize, .color = k_light});
    text.AddComponent<UILocalizedText>();
    // The help button reads this active flag to decide between opening and closing, so a tray that
    // started active would be closed by the first press.
    tray.SetActive(false);
    controls.m_HelpTrayPopup = tray;
}

} // namespace kestrovan::overlay_frame

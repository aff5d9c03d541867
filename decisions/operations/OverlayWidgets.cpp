/*
 * Builds the interface objects of an operations overlay in code, from single labels and panels up
 * to the whole frame. CreateOverlayObject finds the canvas and the game and makes the object that
 * BuildFrame hangs its root and frame on; panels, button slots and the timer then go into the
 * frame that BuildFrame returns, while the help tray hangs on the overlay object itself. Handles
 * to the parts that change later are written into OperationsOverlayControls. The root, the panels,
 * the timer and the tray start hidden, so whoever drives the overlay has to activate them.
 */
#include "decisions/operations/OverlayWidgets.h"

#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/tokens/TokenTemplates.h"
#include "decisions/operations/OperationsDisplayProtocol.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Anchors.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/UILocalizedText.h"

namespace kestrovan::overlay_widgets {
namespace {

// Text that is not centred goes to the left but stays in the middle of its height, so captions and
// values of the same height line up. Wrapping is off, so a long text does not break into a second
// line.
engine::LabelStyle MakeStyle(float fontSize, engine::Color color, bool bCentered) {
    return {.fontSize = fontSize,
            .color = color,
            .alignment =
                bCentered ? engine::TextAlignment::Centered()
                          : engine::TextAlignment{engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle},
            .wrapping = engine::TextWrapping::None};
}

/// Keeps the object's place from the top edge and from the middle of the screen, where the map stands once the
/// screen is wider than the board; `position` is its top-left corner on a 1920 x 1080 screen.
void FollowMap(engine::SceneObject& object, engine::Vector2 position) {
    // Half the reference width turns a distance from the left edge into one from the middle: the
    // help tray's x of 456 becomes 456 - 960 = -504, and its y of 722 becomes -722, because
    // anchored positions count upward.
    constexpr float k_middle = 1920.0f / 2;
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    rect.SetAnchors(engine::anchor::k_top, engine::anchor::k_top);
    rect.SetPivot(engine::anchor::k_topLeft);
    rect.SetAnchoredPosition({position.x - k_middle, -position.y});
}

} // namespace

engine::SceneObject& AddPlace(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                              engine::Vector2 size) {
    engine::SceneObject& place = parent.CreateChild(std::move(name));
    // Callers give y downward while the anchored position counts upward, hence the sign change.
    // The other builders go through here, so they must not flip y themselves.
    engine::RectTransform::Of(place).Place(engine::anchor::k_topLeft, {position.x, -position.y}, size);
    return place;
}

engine::Image& AddPanel(engine::SceneObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size,
                        engine::Color color) {
    return AddPlace(parent, std::move(name), position, size).AddComponent<engine::Image>(color);
}

engine::RichLabel& AddLabel(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, float fontSize, engine::Color color, bool bCentered) {
    return AddPlace(parent, std::move(name), position, size)
        .AddComponent<engine::RichLabel>("", MakeStyle(fontSize, color, bCentered));
}

UILocalizedText& AddText(engine::SceneObject& parent, std::string name, std::string key, engine::Vector2 position,
                         engine::Vector2 size, float fontSize, engine::Color color, bool bCentered) {
    engine::SceneObject& label = AddPlace(parent, std::move(name), position, size);
    // The plain label starts empty; the localized text on the same object holds the key that
    // decides what it shows.
    label.AddComponent<engine::PlainLabel>("", MakeStyle(fontSize, color, bCentered));
    auto& text = label.AddComponent<UILocalizedText>();
    text.m_KeyText = std::move(key);
    return text;
}

engine::Button& AddButton(engine::SceneObject& parent, std::string name, std::string key, engine::Vector2 position,
                          engine::Vector2 size, engine::Color color) {
    engine::Image& panel = AddPanel(parent, std::move(name), position, size, color);
    engine::SceneObject& object = panel.GetObject();
    // The text is a child of the panel, inset by 2 on both sides, which is why the width shrinks
    // by 4. The button component goes on the panel's own object, beside the image, so the whole
    // panel is the button.
    AddText(object, "Text", std::move(key), {2, 0}, {size.x - 4, size.y}, k_buttonFontSize, engine::Color::White(),
            true);
    return object.AddComponent<engine::Button>();
}

void AddSlot(engine::SceneObject& row, engine::Vector2 position, engine::Vector2 size) {
    // A slot is mere background, so it takes no rays and cannot catch the pointer in place of what
    // lies under it.
    AddPanel(row, "Slot", position, size, k_ink.WithAlpha(0.12f)).SetTakesRays(false);
}

void AddNameLine(engine::SceneObject& row, engine::Vector2 position, engine::Vector2 size) {
    constexpr float k_thickness = 2;
    // The line ends 4 above the bottom of the given area: with y 0 and a height of 40 it starts at
    // 0 + 40 - 2 - 4 = 34 and ends at 36. It is 8 narrower than the area, which leaves a gap
    // before whatever follows on the right.
    AddPanel(row, "Name Line", {position.x, position.y + size.y - k_thickness - 4}, {size.x - 8, k_thickness},
             k_ink.WithAlpha(0.3f))
        .SetTakesRays(false);
}

KestrovanAnimationLocator& AddLocator(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                                      engine::Vector2 size) {
    engine::SceneObject& place = AddPlace(parent, std::move(name), position, size);
    // The grid sits on the same object as the locator, so pieces that become children of that
    // object, as the dice from MakeDie do, are arranged in cells of die size, 3 apart.
    place.AddComponent<engine::GridLayoutGroup>(
        engine::GridLayout{.cellSize = {TokenTemplates::k_dieSize, TokenTemplates::k_dieSize},
                           .spacing = {3, 3},
                           .padding = engine::Padding::All(2),
                           .alignment = engine::anchor::k_left});
    return place.AddComponent<KestrovanAnimationLocator>();
}

// Finds the canvas and the game, fills the wiring and adds an overlay object that stretches over
// the canvas. When either is missing it returns null before touching the wiring or creating
// anything, so the wiring may be used only after a non-null answer.
engine::SceneObject* CreateOverlayObject(engine::Scene& scene, std::string_view path, OverlayWiring& wiring) {
    engine::SceneObject* canvas = scene.Find(InGameScene::k_canvasPath);
    engine::SceneObject* controller = scene.Find(KestrovanGame::k_path);
    KestrovanGame* game = controller ? controller->GetComponent<KestrovanGame>() : nullptr;
    if (!canvas || !game)
        return nullptr;
    wiring = {.game = game, .countries = game->GetCountryManager(), .tokens = game->GetTokenManager()};
    // The path must be the canvas path, one separator and then the object's name; the + 1 drops
    // the separator. The prefix is not compared, and a path no longer than the canvas path makes
    // substr throw std::out_of_range.
    engine::SceneObject& object =
        canvas->CreateChild(std::string(path.substr(std::string_view(InGameScene::k_canvasPath).size() + 1)));
    engine::RectTransform::Of(object).Stretch();
    // Takes over the sibling index of the popup place, so the overlay does not stay last among the
    // canvas's children, behind the popups in that order. Without a popup place it keeps the
    // position it was created in.
    if (engine::SceneObject* popups = scene.Find(InGameScene::k_popupPlacePath))
        object.SetSiblingIndex(popups->GetSiblingIndex());
    return &object;
}

// Builds the root, the frame and the header row, and stores their handles in the controls and the
// banner. Sizes inside are unscaled, since the scale is set once on the root; the height passed
// here is therefore also the one that GetButtonSlot and BuildTimer need.
engine::SceneObject& BuildFrame(engine::SceneObject& object, float height, const OverlayLook& look,
                                OperationsOverlayControls& controls, engine::Handle<engine::SceneObject>& banner) {
    // The root holds the frame and what stands beside it, such as the switch of a tray that hides the frame alone.
    engine::SceneObject& root = AddPlace(object, "Overlay Root", k_overlayPosition, {k_overlayWidth, height});
    controls.m_OverlayRoot = root;
    // AddPlace has anchored the root to its parent's top-left corner, and FollowMap replaces that,
    // so it has to run afterwards. The top-left pivot it sets also keeps that corner still when
    // the root is scaled.
    FollowMap(root, k_overlayPosition);
    root.GetTransform().SetLocalScale({k_overlayScale, k_overlayScale, 1});
    engine::SceneObject& frame = AddPanel(root, "Frame", {0, 0}, {k_overlayWidth, height}, look.frame).GetObject();
    // At y -30 with a height of 30 the banner stands directly on the frame's top edge, outside the
    // frame's area but still its child, so it is hidden along with it.
    engine::SceneObject& bannerObject =
        AddPanel(frame, look.bannerName, {0, -30}, {k_overlayWidth, 30}, k_choiceColor).GetObject();
    AddText(bannerObject, "Text", look.bannerKey, {k_inset, 0}, {k_contentWidth, 30}, k_bodyFontSize, k_light);
    banner = bannerObject;
    controls.m_TextOperationType =
        AddText(frame, "Operation Type", "", {k_inset, 10}, {370, 44}, k_headingFontSize, k_light);
    // Placed from the right, so that the box ends k_inset before the frame's edge. Of its 120
    // units the caption takes 8 to 72 and the number 72 to 112.
    engine::SceneObject& ops =
        AddPanel(frame, "Ops Value", {k_overlayWidth - k_inset - 120, 10}, {120, 44}, look.button).GetObject();
    AddText(ops, "Caption", "OPS_Value", {8, 0}, {64, 44}, k_noteFontSize, k_light);
    controls.m_OpsValueDisplay = ops;
    controls.m_OpsValueText = AddLabel(ops, "Value", {72, 0}, {40, 44}, k_headingFontSize, k_light, true);
    engine::SceneObject& used = AddPanel(frame, "Used Reserves", {440, 10}, {136, 44}, k_choiceColor).GetObject();
    AddText(used, "Caption", "OPS_UsedReserves", {6, 0}, {90, 44}, k_noteFontSize, k_light);
    // The number gets a holder of its own, so the controls can switch the number or the whole box
    // separately.
    engine::SceneObject& usedText = AddPlace(used, "Text Holder", {96, 0}, {38, 44});
    controls.m_UsedReservesObject = used;
    controls.m_UsedReservesTextObject = usedText;
    controls.m_UsedReservesText = AddLabel(usedText, "Value", {0, 0}, {40, 44}, k_headingFontSize, k_light, true);
    root.SetActive(false);
    return frame;
}

// Panels made here share one place below the header, so two of them shown at once would overlap.
// Each starts hidden.
engine::SceneObject& BuildPanel(engine::SceneObject& frame, std::string name, float height) {
    engine::SceneObject& panel = AddPlace(frame, std::move(name), {k_inset, k_panelTop}, {k_contentWidth, height});
    panel.SetActive(false);
    return panel;
}

// Both handles are outputs: they receive the labels for the two amounts, which stay empty until a
// text is set.
void BuildReservesAmounts(engine::SceneObject& panel, engine::Handle<engine::RichLabel>& before,
                          engine::Handle<engine::RichLabel>& after) {
    engine::SceneObject& box =
        AddPanel(panel, "Amounts", {0, 0}, {k_contentWidth, 80}, engine::Color::White()).GetObject();
    AddText(box, "Before Caption", "OPS_ReservesBefore", {12, 0}, {200, 80}, k_bodyFontSize, k_ink);
    before = AddLabel(box, "Before", {212, 0}, {80, 80}, k_headingFontSize, k_ink);
    AddText(box, "After Caption", "OPS_ReservesAfter", {340, 0}, {200, 80}, k_bodyFontSize, k_ink);
    after = AddLabel(box, "After", {540, 0}, {80, 80}, k_headingFontSize, k_ink);
}

// Gives the top-left corner of a button in the bottom row, counted from the left. Index 2, for
// example, starts at k_inset plus two button widths plus 12, and the row ends k_inset above the
// frame's bottom. The index is not checked against the frame's width.
engine::Vector2 GetButtonSlot(float frameHeight, int index) {
    constexpr float k_gap = 6;
    return {k_inset + static_cast<float>(index) * (k_buttonSize.x + k_gap), frameHeight - k_inset - k_buttonSize.y};
}

void BuildTimer(engine::SceneObject& frame, float frameHeight, OperationsOverlayControls& controls) {
    // Slot 0 is used only for its y, which is the same for the whole row. Starting 14 above the
    // buttons with a height of 8, the bar leaves a gap of 6.
    engine::Image& timer =
        AddPanel(frame, "Timer", {k_inset, GetButtonSlot(frameHeight, 0).y - 14}, {k_contentWidth, 8}, k_warningInk);
    timer.SetFillMethod(engine::FillMethod::FromLeft);
    timer.GetObject().SetActive(false);
    controls.m_TimerImage = timer;
}

void BuildHelpTray(engine::SceneObject& object, const OverlayLook& look, OperationsOverlayControls& controls) {
    constexpr engine::Vector2 k_position{456, 722};
    // The width is chosen so that the tray ends at the frame's right edge. The tray is not a child
    // of the scaled root, so the frame's width has to be multiplied by the scale here.
    constexpr engine::Vector2 k_size{k_overlayPosition.x + k_overlayWidth * k_overlayScale - k_position.x, 110};
    engine::SceneObject& tray = AddPanel(object, "Help Tray", k_position, k_size, look.note).GetObject();
    // Root and tray are both tied to the middle of the screen, which keeps their right edges
    // aligned on wider screens.
    FollowMap(tray, k_position);
    // The help button finds the text in the tray's children and gives it the panel's key; the text is written into
    // the label on its own object.
    engine::SceneObject& text = AddPlace(tray, "Text", {16, 16}, {k_size.x - 32, k_size.y - 32});
    text.AddComponent<engine::PlainLabel>("", engine::LabelStyle{.fontSize = k_bodyFontSize, .color = k_light});
    text.AddComponent<UILocalizedText>();
    tray.SetActive(false);
    controls.m_HelpTrayPopup = tray;
}

} // namespace kestrovan::overlay_widgets

/*
 * Creates the scene objects of the two reassessment panels and the hot-seat screen in code, fills
 * their components' handles, and connects their buttons. Build finds the two parent objects by
 * path and hands each to its own helper, which assembles the children, wires the clicks and leaves
 * the result inactive. Panel buttons call back into the panel with a slot index, while the
 * hot-seat screen's tap goes straight to the controller. The finished components are stored in
 * BoardRefs, through which the controller shows them later. A parent that isn't found skips its
 * own part and leaves those references as they were.
 */
#include "decisions/panels/PanelsBuilder.h"

#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "board/tokens/BoardPalette.h"
#include "decisions/panels/ActionPopup_Reassessment.h"
#include "decisions/panels/HotseatOverlay.h"
#include "decisions/popups/PopupDice.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"
#include "framework/dragdrop/DragTargetZone.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/platform/PlatformManager.h"
#include "framework/widgets/ColorByFaction.h"
#include "shell/Avatar_UI.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;
using W = WidgetKit;
using build::Place;
constexpr const build::Theme& k_popups = build::Theme::k_popups;
namespace anchor = engine::anchor;

// The slot panel adds 20 to the width and 60 to the height, giving 220 by 340. The extra height
// makes room for the 32-high state text under the card, so a larger text needs a larger margin
// too.
constexpr Vector2 k_cardPlaceSize{200, 280};

/// The state texts of a card slot, one shown at a time.
ActionPopup_Reassessment::ReassessmentCardState AddCardStates(SceneObject& slot) {
    // Every state text is created at the same bottom place, so two active ones would be drawn over
    // each other. All start inactive, which leaves a new slot showing no state.
    const auto state = [&](const char* name, const char* key) -> SceneObject& {
        SceneObject& object =
            W::KeyText(slot, name, key, Place::At(anchor::k_bottom, {0, 0}, {220, 32}), k_popups.body).GetObject();
        object.SetActive(false);
        return object;
    };
    // Designated initializers have to follow the struct's declaration order, and that order is
    // also the state number: nonJihadEvent is 0 and resolved is 3, equal to k_stateResolved.
    // Inserting a state in the middle would shift the numbers after it.
    return {.nonJihadEvent = state("Non Jihad Event", "${Key_Reassess_NonJihadEvent}"),
            .willNotResolve = state("Will Not Resolve", "${Key_Reassess_WillNotResolve}"),
            .willResolve = state("Will Resolve", "${Key_Reassess_WillResolve}"),
            .resolved = state("Resolved", "${Key_Reassess_Resolved}")};
}

// Both sides share this layout and differ only in the object name, but each call makes a separate
// panel with its own cards, states and buttons. The returned reference is to the component on the
// frame object.
ActionPopup_Reassessment& BuildReassessmentPanel(SceneObject& canvas, KestrovanGame& game, std::string name) {
    SceneObject& frame = W::Frame(canvas, std::move(name), Place::Centered({760, 520}), k_popups).GetObject();
    auto& panel = frame.AddComponent<ActionPopup_Reassessment>();
    panel.m_gameController = game;
    W::KeyText(frame, "Title", "${AB_US_Reassessment}", Place::At(anchor::k_top, {0, -20}, {700, 40}),
               k_popups.heading);
    for (std::size_t slot = 0; slot < 2; ++slot) {
        // Three columns stand at x -240, 0 and 240, the third being the posture. With slot panels
        // 220 wide, the first card covers -350 to -130 and the second -110 to 110, and the
        // posture's 200 ends at 340, inside the frame's half width of 380.
        const float x = slot == 0 ? -240 : 0;
        SceneObject& place =
            W::Panel(frame, "Card " + std::to_string(slot + 1),
                     Place::At(anchor::k_center, {x, 10}, k_cardPlaceSize + Vector2{20, 60}), palette::k_slot)
                .GetObject();
        panel.m_cardLocators[slot] = W::Locator<AnimationLocator>(
            place, "Card Place", Place::At(anchor::k_top, {0, -10}, k_cardPlaceSize), PopupDice::k_row);
        // The drop zone is added to the locator's own object, so it belongs to the card place
        // itself and not to the larger slot panel around it.
        panel.m_cardDragTargets[slot] = panel.m_cardLocators[slot]->GetObject().AddComponent<DragTargetZone>();
        panel.m_cardStates[slot] = AddCardStates(place);
        engine::Button& resolve =
            W::Button(frame, "Button Resolve " + std::to_string(slot + 1), "${Key_Reassess_Resolve}",
                      Place::At(anchor::k_center, {x, -200}, {180, 48}), k_popups.button);
        // The slot is captured by value because the loop variable is gone by the time of a click.
        // Cards send 0 or 1, and the posture button below sends k_postureSlot, 2, so a single
        // handler can tell the three apart.
        resolve.GetClicked().Add(panel,
                                 [&panel, slot] { panel.OnSelectionButtonPressed(static_cast<std::int32_t>(slot)); });
        panel.m_cardButtons[slot] = resolve.GetObject();
    }
    SceneObject& posture =
        W::Panel(frame, "Posture", Place::At(anchor::k_center, {240, 10}, {200, 200}), palette::k_slot).GetObject();
    panel.m_postureTokenLocator = W::Locator<AnimationLocator>(
        posture, "Token", Place::At(anchor::k_center, {0, 20}, {120, 80}), PopupDice::k_row);
    // Index 0 is the pending text and index 1 the set text. They share one place, so code that
    // shows one has to hide the other.
    panel.m_postureStates[0] = W::KeyText(posture, "Pending", "${Key_Reassess_PosturePending}",
                                          Place::At(anchor::k_bottom, {0, 0}, {200, 32}), k_popups.body)
                                   .GetObject();
    panel.m_postureStates[1] = W::KeyText(posture, "Set", "${Key_Reassess_PostureSet}",
                                          Place::At(anchor::k_bottom, {0, 0}, {200, 32}), k_popups.body)
                                   .GetObject();
    engine::Button& postureButton = W::Button(frame, "Button Posture", "${Key_Reassess_Resolve}",
                                              Place::At(anchor::k_center, {240, -200}, {180, 48}), k_popups.button);
    postureButton.GetClicked().Add(
        panel, [&panel] { panel.OnSelectionButtonPressed(ActionPopup_Reassessment::k_postureSlot); });
    panel.m_postureButton = postureButton.GetObject();
    SceneObject& prompt = W::Group(frame, "Prompt", Place::At(anchor::k_top, {0, -64}, {700, 36}));
    panel.m_promptRoot = prompt;
    panel.m_promptText = W::KeyText(prompt, "Text", "", Place::At(anchor::k_center, {0, 0}, {700, 36}), k_popups.body);
    engine::Button& dismiss =
        W::Button(frame, "Button Dismiss", "${Key_Commit}", Place::At(anchor::k_bottom, {0, 16}), k_popups.button);
    dismiss.GetClicked().Add(panel, [&panel] { panel.OnButtonPressedDismiss(); });
    panel.m_ButtonDismiss = dismiss.GetObject();
    // IsPanelShown reads this same active flag, so a panel left active here would count as open
    // before ShowPanel is called.
    frame.SetActive(false);
    return panel;
}

/// A touch screen is tapped; a desktop's screen is clicked, and a tap would mislead there.
std::string GetPressKey(engine::Engine& engine) {
    const PlatformManager* platform = PlatformManager::Find(engine);
    // Without a platform manager the device counts as a desktop and the click wording is used.
    const bool bTouch = platform && platform->GetDeviceType() != PlatformManager::DeviceType::DESKTOP;
    return bTouch ? "${Key_HotseatTap}" : "${Key_HotseatClick}";
}

void BuildHotseat(SceneObject& place, KestrovanGame& game, BoardRefs& refs) {
    SceneObject& base =
        W::Panel(place, "Hotseat Screen", Place::At(anchor::k_center, {0, 0}, {1920, 1080}), palette::k_ink)
            .GetObject();
    engine::RectTransform::Of(base).Stretch();
    // The overlay sits on the parent and not on the sheet that SetIsVisible switches on and off,
    // so hiding the screen doesn't deactivate the component that has to show it again.
    auto& overlay = place.AddComponent<HotseatOverlay>();
    overlay.m_HotseatBase = base;
    // The popup theme's text colour is replaced by k_paper because this text stands on a k_ink
    // sheet. The component is used without a check, so KeyText must put a RichLabel on the object
    // it returns.
    W::KeyText(base, "Caption", "${Key_HotseatNextPlayer}", Place::At(anchor::k_center, {0, 160}, {900, 48}),
               k_popups.heading)
        .GetObject()
        .GetComponent<engine::RichLabel>()
        ->SetColor(palette::k_paper);
    SceneObject& avatar =
        W::Panel(base, "Avatar", Place::At(anchor::k_center, {0, 20}, {160, 160}), palette::k_paper).GetObject();
    auto& avatarUI = avatar.AddComponent<Avatar_UI>();
    avatarUI.m_number =
        W::Label(avatar, "Number", Place::At(anchor::k_center, {0, 0}, {160, 160}), k_popups.body.WithSize(64));
    avatarUI.m_avatarColors = {palette::k_neutral,       palette::k_jihadist,      palette::k_us,
                               palette::k_governance[1], palette::k_governance[2], palette::k_governance[3],
                               palette::k_alignment[1],  palette::k_alignment[3],  palette::k_posture[1]};
    overlay.m_PlayerAvatar = avatarUI;
    engine::RichLabel& name =
        W::Label(base, "Name", Place::At(anchor::k_center, {0, -120}, {900, 64}), k_popups.body.WithSize(44));
    overlay.m_PlayerNameText = name;
    // SetData passes the EPlayer value as a plain number to Colorize, so these three colours must
    // stay in EPlayer order. Only the name label is listed, which keeps the caption and the press
    // text in k_paper whichever side is next.
    auto& colorizer = base.AddComponent<ColorByFaction>();
    colorizer.m_RecolorImageTextEntries.push_back(
        {.Faction_colors = {palette::k_paper, palette::k_jihadist, palette::k_us}, .textFields = {name}});
    overlay.m_Colorizer = colorizer;
    W::KeyText(base, "Press", GetPressKey(game.GetEngine()), Place::At(anchor::k_center, {0, -220}, {900, 40}),
               k_popups.body)
        .GetObject()
        .GetComponent<engine::RichLabel>()
        ->SetColor(palette::k_paper);
    // The button is on the full sheet instead of a small child, so the player can press anywhere.
    // It goes inactive together with the sheet.
    engine::Button& tap = base.AddComponent<engine::Button>();
    tap.GetClicked().Add(game, [&game] { game.OnHotseatScreenPressed(); });
    base.SetActive(false);
    refs.m_HotseatScreen = overlay;
}

} // namespace

// The scene must already hold the objects at both paths. Nothing here looks for earlier results,
// so a second call would add a second set of objects and point the references at the new ones.
void PanelsBuilder::Build(engine::Scene& scene, KestrovanGame& game, BoardRefs& refs) {
    SceneObject* canvas = scene.Find(InGameScene::k_canvasPath);
    if (canvas) {
        refs.m_ReassessmetPopup_Usa = BuildReassessmentPanel(*canvas, game, "Reassessment US");
        refs.m_ReassessmetPopup_Jihadist = BuildReassessmentPanel(*canvas, game, "Reassessment Jihadist");
    }
    if (SceneObject* hotseat = scene.Find(InGameScene::k_hotseatPlacePath))
        BuildHotseat(*hotseat, game, refs);
}

} // namespace kestrovan

#pragma once

#include "board/Forward.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/TokenTemplates.h"
#include "decisions/operations/OperationsDisplayProtocol.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"
#include "framework/localization/UILocalizedText.h"

#include <string>
#include <string_view>

namespace engine {
class RichLabel;
class Scene;
class SceneObject;
} // namespace engine

namespace kestrovan {

struct OperationsOverlayControls;

/// The frame that both operations overlays share, its header, panels, timer and help tray, and the empty places of its
/// rows, built from the widget kit in the overlays' theme. Positions are from the parent's top-left corner, y downward,
/// at 1920 x 1080.
namespace overlay_frame {

/// Which of a row's places its operation fills, each drawn empty until it is, so that a row without its choice yet
/// shows where the choice goes: a recess where a counter or a die goes, a line where a country's name goes.
struct RowSlots {
    bool bSourceName = false;
    bool bCell = false;
    bool bTargetName = false;
    bool bTargetToken = false;
    bool bDie = false;
    bool bResultCell = false;
};
/// A recess in a row where a counter or a die goes, drawn under it.
void AddSlot(engine::SceneObject& row, engine::Vector2 position, engine::Vector2 size);
/// A line under the place of a name in a row, `size` being the name's place.
void AddNameLine(engine::SceneObject& row, engine::Vector2 position, engine::Vector2 size);

/// How a locator of a row puts its tokens and dice: side by side, from the left.
inline constexpr engine::GridLayout k_tokenRow{.cellSize = {TokenTemplates::k_dieSize, TokenTemplates::k_dieSize},
                                               .spacing = {3, 3},
                                               .padding = engine::Padding::All(2),
                                               .alignment = engine::anchor::k_left};

// The frame that both operations overlays share: over the open Atlantic of the whole map, between Canada and the
// United States on one side and Europe and Africa on the other, below the prompt and above the boxes of spare plots.
// An operation may take its targets in any country, and a board piece under the frame could be neither seen nor
// pressed, so the frame is drawn smaller than it is laid out, to fit the ocean, rather than over a country's box,
// the tray switches at the left edge or the tracks. The position is from the top-left corner of a 1920 x 1080
// screen; on a wider screen the frame keeps its distance from the middle, where the map then stands.
inline constexpr engine::Vector2 k_overlayPosition{306, 170};
inline constexpr float k_overlayScale = 0.78f;
inline constexpr float k_overlayWidth = 720;
inline constexpr float k_inset = 16;
inline constexpr float k_contentWidth = k_overlayWidth - 2 * k_inset;
inline constexpr float k_panelTop = 64;
inline constexpr engine::Vector2 k_buttonSize = build::Theme::k_overlays.button.size;
inline constexpr engine::Vector2 k_tokenSlot{40, 40};
inline constexpr engine::Color k_light = palette::k_paper;
inline constexpr engine::Color k_ink = palette::k_ink;
inline constexpr engine::Color k_choiceColor = engine::Color::FromBytes(0x8E, 0x1F, 0x1F);
inline constexpr engine::Color k_warningInk = engine::Color::FromBytes(0xF2, 0xC9, 0x4C);
inline constexpr engine::Color k_successInk = engine::Color::FromBytes(0x2E, 0x7D, 0x32);

/// A side's colours and the banner over its frame.
struct OverlayLook {
    engine::Color frame;
    engine::Color button;
    /// Notes and the help tray.
    engine::Color note;
    const char* bannerName;
    const char* bannerKey;
};

/// What an overlay is wired to: the controller and its country and token managers.
struct OverlayWiring {
    engine::Handle<KestrovanGame> game;
    engine::Handle<KestrovanCountryManager> countries;
    engine::Handle<KestrovanTokenManager> tokens;
};
/// The overlay's object under the in-game canvas and below the popups, which the player must see over it; null when
/// the scene has no canvas or controller.
engine::SceneObject* CreateOverlayObject(engine::Scene& scene, std::string_view path, OverlayWiring& wiring);
/// The overlay's component on its object, wired to the controller, its country and token managers and the side's
/// dice; null when the scene has no canvas or controller.
template <class Overlay>
Overlay* CreateOverlay(engine::Scene& scene, std::string_view path, EPlayer side) {
    OverlayWiring wiring;
    engine::SceneObject* object = CreateOverlayObject(scene, path, wiring);
    if (!object)
        return nullptr;
    auto& overlay = object->AddComponent<Overlay>();
    overlay.m_KestrovanGame = wiring.game;
    overlay.m_CountryManager = wiring.countries;
    overlay.m_TokenManager = wiring.tokens;
    overlay.GetControls().m_TemplateDisplayDice = TokenTemplates::Build().dice[static_cast<std::size_t>(side)];
    return &overlay;
}

/// The frame and its header: the side's banner above it, the title, the operations value and the used reserves.
/// The frame stands in the overlay's root, which starts hidden. Returns the frame; `banner` is the banner.
engine::SceneObject& BuildFrame(engine::SceneObject& object, float height, const OverlayLook& look,
                                OperationsOverlayControls& controls, engine::Handle<engine::SceneObject>& banner);
/// A panel of the frame, below the header, hidden until its operation shows.
engine::SceneObject& BuildPanel(engine::SceneObject& frame, std::string name, float height);
/// The reserves before and after, on the reserves panel.
void BuildReservesAmounts(engine::SceneObject& panel, engine::Handle<engine::RichLabel>& before,
                          engine::Handle<engine::RichLabel>& after);
/// The place of the n-th button of the bottom row.
engine::Vector2 GetButtonSlot(float frameHeight, int index);
/// The close timer's bar, over the bottom row of buttons.
void BuildTimer(engine::SceneObject& frame, float frameHeight, OperationsOverlayControls& controls);
/// The tray of help texts below the frame, over the ocean between the boxes of spare plots and the hand, where it
/// covers no country and none of the frame's rows and buttons.
void BuildHelpTray(engine::SceneObject& object, const OverlayLook& look, OperationsOverlayControls& controls);

/// A hidden button of the bottom row that calls the overlay's operation.
template <class Overlay>
engine::Handle<engine::SceneObject> BuildCommandButton(engine::SceneObject& frame, Overlay& overlay, const char* name,
                                                       const char* key, engine::Vector2 position,
                                                       void (Overlay::*press)(), engine::Color color) {
    engine::Button& made = WidgetKit::Button(frame, name, key, build::Place::FromTopLeft(position, k_buttonSize),
                                             build::Theme::k_overlays.button.WithColor(color));
    made.GetClicked().Add(overlay, [&overlay, press] { (overlay.*press)(); });
    made.GetObject().SetActive(false);
    return engine::Handle<engine::SceneObject>(made.GetObject());
}

/// The help button of a panel. It shows the panel's help text in the help tray, or closes the tray, and pauses the
/// close timer while the tray is open.
template <class Overlay>
engine::Handle<engine::SceneObject> BuildHelpButton(engine::SceneObject& panel, Overlay& overlay, std::string helpKey,
                                                    engine::Color color) {
    // Beside the title, in the header above the panel.
    constexpr engine::Vector2 k_position{384, 10 - k_panelTop};
    engine::Button& button =
        WidgetKit::Button(panel, "Help Button", "OPS_HelpButton", build::Place::FromTopLeft(k_position, {40, 44}),
                          build::Theme::k_overlays.button.WithColor(color));
    button.GetClicked().Add(overlay, [&overlay, helpKey = std::move(helpKey)] {
        const engine::Handle<engine::SceneObject>& tray = overlay.GetControls().m_HelpTrayPopup;
        if (!tray)
            return;
        const bool bOpen = !tray->IsActiveSelf();
        if (auto* text = tray->template FindInChildren<UILocalizedText>())
            text->SetKeyText(helpKey);
        tray->SetActive(bOpen);
        if (bOpen)
            overlay.SetPauseDismissOn();
        else
            overlay.SetPauseDismissOff();
    });
    return button.GetObject();
}

} // namespace overlay_frame
} // namespace kestrovan

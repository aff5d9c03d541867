/*
 * Creates the drag manager and the banner manager on the game's controller object, then two
 * canvases: one that holds what is being dragged and one for the banners. Four tables tie banner
 * members of ActionBannerManager to caption keys, and Build turns each table row into a scene
 * object whose handle it stores in that member. Main-row banners get a drop zone, a glow and an
 * ActionBannerLook; bottom-row banners have none of these. Banners and backdrop start hidden, and
 * the manager shows them later. Build has to fill the handles before SetLocalSuperpower runs,
 * because that call copies them.
 */
#include "board/banners/ActionBannerBuilder.h"

#include "board/KestrovanGame.h"
#include "board/banners/ActionBannerLook.h"
#include "board/banners/ActionBannerManager.h"
#include "board/tokens/BoardPalette.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragTargetZone.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/widgets/GlowColorAdjust.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;
using Banner = engine::Handle<SceneObject> ActionBannerManager::*;
using M = ActionBannerManager;

constexpr Vector2 k_referenceResolution{1920, 1080};
/// Above the board and its travelling pieces, below the decision bar and the popups.
constexpr int k_sortOrder = 5;
/// In front of the banners, the trays, the popups and the magnify: what the player holds stays in sight.
constexpr int k_dragSortOrder = 30;
// The heights of the main row and of the backdrop both derive from this, so a change here resizes
// them too.
constexpr Vector2 k_bannerSize{230, 150};
constexpr Vector2 k_bottomSize{230, 56};
// How far the glow reaches past each edge: around a 230 by 150 banner it measures 250 by 170.
constexpr float k_glowMargin = 10;
// Added to the glow's margin for the target ring, which thus reaches 16 past the banner and shows
// as a band 6 wide around the glow.
constexpr float k_targetMargin = 6;
constexpr engine::Color k_backdrop{0, 0, 0, 0.45f};

// One row of the tables below. The member pointer names a handle without needing a manager object,
// so the tables can be constexpr and Build can fill the handles in a loop.
struct BannerRow {
    Banner banner;
    const char* key;
};

// The order is that in which the banners become children of their row, not their slot order: the
// two last-card banners precede the discard banner here, while the discard has slot 16 and they
// have 17 and 18. The manager works through handles, so the two orders need not agree.
constexpr BannerRow k_us[] = {
    {&M::m_BannerGenericUS, "${Key_Take}"},
    {&M::m_BannerPlayEventUS, "${AB_PlayEvent}"},
    {&M::m_BannerOpponentEventUS, "${AB_OpponentEvent}"},
    {&M::m_BannerAutomaticEventUS, "${AB_AutomaticEvent}"},
    {&M::m_BannerPlayReassessmentUS, "${AB_US_Reassessment}"},
    {&M::m_BannerOpsWarOfIdeasUS, "${AB_US_WarOfIdeas}"},
    {&M::m_BannerOpsDeployUS, "${AB_US_Deploy}"},
    {&M::m_BannerOpsDisruptUS, "${AB_US_Disrupt}"},
    {&M::m_BannerOpsAlertUS, "${AB_US_Alert}"},
    {&M::m_BannerOpsReservesUS, "${AB_Reserves}"},
    {&M::m_BannerDiscardLastCardUS, "${Key_DiscardLastCard}"},
    {&M::m_BannerHoldLastCardUS, "${Key_HoldLastCard}"},
    {&M::m_BannerDiscardUS, "${AB_Discard}"},
};
constexpr BannerRow k_jihadist[] = {
    {&M::m_BannerGenericJihadist, "${Key_Take}"},
    {&M::m_BannerPlayEventJihadist, "${AB_PlayEvent}"},
    {&M::m_BannerOpponentEventJihadist, "${AB_OpponentEvent}"},
    {&M::m_BannerAutomaticEventJihadist, "${AB_AutomaticEvent}"},
    {&M::m_BannerOpsRecruitJihadist, "${AB_JH_Recruit}"},
    {&M::m_BannerOpsTravelJihadist, "${AB_JH_Travel}"},
    {&M::m_BannerOpsJihadJihadist, "${AB_JH_Jihad}"},
    {&M::m_BannerOpsPlotJihadist, "${AB_JH_Plot}"},
    {&M::m_BannerOpsPlotFirstJihadist, "${AB_JH_FirstPlot}"},
    {&M::m_BannerOpsReservesJihadist, "${AB_Reserves}"},
    {&M::m_BannerDiscardJihadist, "${AB_Discard}"},
};
// Repeats caption keys of the main US table with the bottom members, so both copies of a banner
// read the same.
constexpr BannerRow k_usBottom[] = {
    {&M::m_BannerPlayReassessmentUSBottom, "${AB_US_Reassessment}"},
    {&M::m_BannerOpsWarOfIdeasUSBottom, "${AB_US_WarOfIdeas}"},
    {&M::m_BannerOpsDeployUSBottom, "${AB_US_Deploy}"},
    {&M::m_BannerOpsDisruptUSBottom, "${AB_US_Disrupt}"},
    {&M::m_BannerOpsAlertUSBottom, "${AB_US_Alert}"},
    {&M::m_BannerOpsReservesUSBottom, "${AB_Reserves}"},
};
constexpr BannerRow k_jihadistBottom[] = {
    {&M::m_BannerOpsRecruitJihadistBottom, "${AB_JH_Recruit}"},
    {&M::m_BannerOpsTravelJihadistBottom, "${AB_JH_Travel}"},
    {&M::m_BannerOpsJihadJihadistBottom, "${AB_JH_Jihad}"},
    {&M::m_BannerOpsPlotJihadistBottom, "${AB_JH_Plot}"},
    {&M::m_BannerOpsPlotFirstJihadistBottom, "${AB_JH_FirstPlot}"},
    {&M::m_BannerOpsReservesJihadistBottom, "${AB_Reserves}"},
};

// Creates a strip of the full reference width, centred on the canvas and shifted by y, which lays
// out its children side by side around its middle.
SceneObject& AddRow(SceneObject& canvas, const char* name, float y, float height) {
    SceneObject& row = canvas.CreateChild(name);
    engine::RectTransform::Of(row).Place(engine::anchor::k_center, {0, y}, {k_referenceResolution.x, height});
    row.AddComponent<engine::LinearLayoutGroup>(
        engine::LinearLayout{.axis = engine::Axis::Horizontal, .spacing = 16, .alignment = engine::anchor::k_center});
    return row;
}

/// A banner: its faction's panel with the caption, and a glow around it that the drop zone lights.
SceneObject& AddBanner(SceneObject& row, const BannerRow& each, engine::Color color, Vector2 size, bool bZone) {
    // The key doubles as the object's name, and names repeat: "${Key_Take}" occurs twice in the
    // main row, once for each side. Only the manager's handles tell such banners apart.
    SceneObject& banner = row.CreateChild(std::string(each.key));
    engine::RectTransform::Of(banner).SetSize(size);
    banner.AddComponent<engine::LayoutElement>().SetPreferredSize(size);
    if (bZone) {
        // Behind the glow of the hint's colour, a white ring shows the banner under a dragged card.
        SceneObject& target = banner.CreateChild("Target");
        engine::RectTransform::Of(target).Stretch(-k_glowMargin - k_targetMargin);
        target.AddComponent<engine::Image>(palette::k_paper).SetTakesRays(false);
        // Off to match ActionBannerLook's initial Normal state. SetState returns early when the
        // state is unchanged, so it would not switch off a ring left on here.
        target.SetActive(false);
        auto& look = banner.AddComponent<ActionBannerLook>();
        // The group sits on the banner itself, so that dimming fades ring, glow, panel and caption
        // together.
        look.m_Group = banner.AddComponent<engine::CanvasGroup>();
        look.m_TargetMark = target;
        SceneObject& glow = banner.CreateChild("Glow");
        engine::RectTransform::Of(glow).Stretch(-k_glowMargin);
        auto& glowImage = glow.AddComponent<engine::Image>(engine::Color::White());
        glowImage.SetTakesRays(false);
        glow.AddComponent<GlowColorAdjust>().m_GlowGraphicList.emplace_back(&glowImage);
        glow.SetActive(false);
        banner.AddComponent<DragTargetZone>().SetTargetGlowObject(&glow);
    }
    // Created after the ring and the glow, so it is drawn over both and leaves just their margins
    // visible.
    SceneObject& panel = banner.CreateChild("Panel");
    engine::RectTransform::Of(panel).Stretch();
    // The panel is the one image of a banner that can take the pointer, and it does so only where
    // there is a drop zone; a bottom banner lets the pointer through.
    panel.AddComponent<engine::Image>(color).SetTakesRays(bZone);
    SceneObject& caption = panel.CreateChild("Caption");
    engine::RectTransform::Of(caption).Stretch(10);
    caption
        .AddComponent<engine::PlainLabel>("", engine::LabelStyle{.fontSize = 24,
                                                                 .color = palette::k_paper,
                                                                 .alignment = engine::TextAlignment::Centered()})
        .SetTakesRays(false);
    caption.AddComponent<UILocalizedText>().m_KeyText = each.key;
    banner.SetActive(false);
    return banner;
}

} // namespace

void ActionBannerBuilder::Build(engine::Scene& scene, KestrovanGame& game, BoardRefs& refs) {
    SceneObject& controller = game.GetObject();
    auto& drag = controller.AddComponent<DragManager>();
    auto& banners = controller.AddComponent<ActionBannerManager>();
    banners.m_DragManager = &drag;
    refs.m_DragManager = &drag;
    refs.m_ActionBannerManager = &banners;

    // The constant is a scene path; without its leading slash it is the object's name, "Drag
    // Canvas".
    SceneObject& dragCanvas = scene.CreateObject(std::string(std::string_view(k_dragCanvasPath).substr(1)));
    dragCanvas.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = k_dragSortOrder, .referenceResolution = k_referenceResolution});
    SceneObject& dragged = dragCanvas.CreateChild("Dragged");
    engine::RectTransform::Of(dragged).Stretch();
    // The pointer passes through what is dragged to the banner or the country under it.
    dragged.AddComponent<engine::CanvasGroup>().SetBlocksRays(false);
    drag.SetDraggingCardsLayer(&dragged);

    SceneObject& canvas = scene.CreateObject(std::string(std::string_view(k_canvasPath).substr(1)));
    canvas.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = k_sortOrder, .referenceResolution = k_referenceResolution});
    // Created before the two rows, so that it is drawn behind them.
    SceneObject& base = canvas.CreateChild("Banner Base");
    // The height is 150 + 2 * 56 + 80 = 342 around a centre of 40, so the backdrop spans -131 to
    // 211. The main row covers -25 to 145 and the bottom row -88 to -32, so both lie within it.
    engine::RectTransform::Of(base).Place(engine::anchor::k_center, {0, 40},
                                          {k_referenceResolution.x, k_bannerSize.y + 2 * k_bottomSize.y + 80});
    base.AddComponent<engine::Image>(k_backdrop).SetTakesRays(false);
    base.SetActive(false);
    banners.m_BannerBase = &base;

    SceneObject& main = AddRow(canvas, "Banners", 60, k_bannerSize.y + 2 * k_glowMargin);
    SceneObject& bottom = AddRow(canvas, "Bottom Banners", -60, k_bottomSize.y);
    for (const BannerRow& each : k_us)
        banners.*each.banner = &AddBanner(main, each, palette::k_us, k_bannerSize, true);
    for (const BannerRow& each : k_jihadist)
        banners.*each.banner = &AddBanner(main, each, palette::k_jihadist, k_bannerSize, true);
    for (const BannerRow& each : k_usBottom)
        banners.*each.banner = &AddBanner(bottom, each, palette::k_us, k_bottomSize, false);
    for (const BannerRow& each : k_jihadistBottom)
        banners.*each.banner = &AddBanner(bottom, each, palette::k_jihadist, k_bottomSize, false);
}

} // namespace kestrovan

#include "board/hud/UpperHUDBuilder.h"

#include "board/BoardRefs.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/hud/KestrovanTroopTrackGlows.h"
#include "board/hud/KestrovanUpperHUD.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/TokenTemplates.h"
#include "board/tracks/KestrovanAvailableUnitTrack.h"
#include "board/tracks/KestrovanTrack.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 k_referenceResolution{1920, 1080};
constexpr int k_sortOrder = 4;
/// A reserve pip is a counter, read at a glance: 16 pixels across at 1280 x 720.
constexpr Vector2 k_pipSize{24, 24};
constexpr int k_reservePips = 2;
constexpr float k_glowMargin = 3;
constexpr engine::Color k_troopGlow{0.95f, 0.8f, 0.3f, 0.55f};
/// The least type that stays 12 pixels high at 1280 x 720.
constexpr float k_captionSize = 18;
constexpr float k_valueSize = 20;
constexpr float k_nameSize = 22;
constexpr engine::Color k_captionColor = palette::k_slot;
/// Each value sits under or beside the caption that names it, the two rows filling the bar's height.
constexpr float k_captionTop = 4;
constexpr float k_rowHeight = 28;
constexpr float k_valueTop = k_captionTop + k_rowHeight;
constexpr float k_sideWidth = 290;
/// Between a side and the middle of the bar, and between the parts of the middle.
constexpr float k_sideGap = 2;
constexpr float k_partGap = 6;
/// The set-up's text takes two lines of this width.
constexpr float k_turnWidth = 104;

/// A group of cells of the action-phase track, in the colour of whose action they are and under the caption that says
/// so.
struct PhaseGroup {
    const char* name;
    const char* key;
    engine::Color color;
    int cells;
    /// As wide as the marker at least, and together as wide as the caption.
    float cellWidth;
};
/// The plot round takes the colour of the plots' counters, darkened to the bar's muted faction colours.
constexpr engine::Color k_plotRound = engine::Color::FromBytes(0x7A, 0x2A, 0x24);
/// The positions of the world's action round: before the first action, the Jihadist's two actions, the US's two and
/// the round in which the plots on the map are carried out.
constexpr PhaseGroup k_phaseGroups[] = {
    {.name = "Before", .key = nullptr, .color = palette::k_hidden, .cells = 1, .cellWidth = 26},
    {.name = "Jihadist", .key = "${Key_HUDPhaseJihadist}", .color = palette::k_jihadist, .cells = 2, .cellWidth = 32},
    {.name = "US", .key = "${Key_HUDPhaseUS}", .color = palette::k_us, .cells = 2, .cellWidth = 26},
    {.name = "Plots", .key = "${Key_HUDPhasePlots}", .color = k_plotRound, .cells = 1, .cellWidth = 44},
};
constexpr float k_cellHeight = 26;
constexpr float k_cellGap = 2;
constexpr float k_groupGap = 3;
constexpr float k_cellFrame = 4;
/// A thin line between the parts of the middle, so that each caption reads with its own values.
constexpr engine::Color k_dividerColor = palette::k_slot.WithAlpha(0.3f);

constexpr float GroupWidth(const PhaseGroup& group) {
    return static_cast<float>(group.cells) * (group.cellWidth + k_cellGap) - k_cellGap;
}

constexpr float TrackWidth() {
    float width = -k_groupGap;
    for (const PhaseGroup& group : k_phaseGroups)
        width += GroupWidth(group) + k_groupGap;
    return width;
}

/// The posture texts stand right of their captions, a row each.
constexpr float k_postureCaptionWidth = 128;
constexpr float k_postureValueWidth = 68;
constexpr float k_postureWidth = k_postureCaptionWidth + 3 + k_postureValueWidth;
/// The prestige's modifier stands in the caption row, right of its caption, and its value and level under them.
constexpr float k_prestigeCaptionWidth = 76;
constexpr float k_prestigeModifierWidth = 148;
constexpr float k_prestigeWidth = k_prestigeCaptionWidth + 3 + k_prestigeModifierWidth;
constexpr float k_fundingWidth = 74;
constexpr float k_middleWidth = k_turnWidth + k_partGap + TrackWidth() + k_partGap + k_postureWidth + k_partGap +
                                k_prestigeWidth + k_partGap + k_fundingWidth;
constexpr float k_barHeight = 64;
/// It takes the room between the Patriot Act's box at the top left and the pause button at the top right, in the
/// middle of that room.
constexpr Vector2 k_barSize{2 * (k_sideWidth + k_sideGap) + k_middleWidth, k_barHeight};
constexpr float k_barOffset = 5;

/// Light text on the bar, from the left of its place; the texts carry markup.
constexpr build::TextLook k_text = build::Theme::k_board.body.WithInk(palette::k_paper)
                                       .WithAlign(build::TextAlign::Left)
                                       .WithKind(engine::LabelKind::Rich);

/// A caption from the text tables in the upper row, naming what the lower row shows.
void AddCaption(SceneObject& parent, const char* name, const char* key, float x, float width, float y = k_captionTop) {
    WidgetKit::KeyText(parent, name, key, build::Place::FromTopLeft({x, y}, {width, k_rowHeight}),
                       k_text.WithSize(k_captionSize).WithInk(k_captionColor));
}

engine::RichLabel& AddValue(SceneObject& parent, const char* name, float x, float width, float fontSize = k_valueSize,
                            float y = k_valueTop) {
    return WidgetKit::Label(parent, name, build::Place::FromTopLeft({x, y}, {width, k_rowHeight}),
                            k_text.WithSize(fontSize));
}

/// A side's part of the bar, in its colour: the side and the player's name, the hand, the reserve pips and the phasing
/// mark.
void AddSide(SceneObject& bar, KestrovanUpperHUD& hud, bool bJihadist, float x) {
    SceneObject& side = WidgetKit::Panel(bar, bJihadist ? "Jihadist" : "US",
                                         build::Place::FromTopLeft({x, 0}, {k_sideWidth, k_barSize.y}),
                                         bJihadist ? palette::k_jihadist : palette::k_us)
                            .GetObject();
    SceneObject& phasing =
        WidgetKit::Panel(side, "Phasing", build::Place::At(engine::anchor::k_bottom, {0, 0}, {k_sideWidth, 5}),
                         palette::k_paper)
            .GetObject();
    (bJihadist ? hud.m_JihadistPhasingPlayer : hud.m_USPhasingPlayer) = phasing;
    // The reserves take the right end, the side and the player's name the left.
    constexpr float k_reservesX = k_sideWidth - 84;
    engine::RichLabel& sideName =
        WidgetKit::Label(side, "Side", build::Place::FromTopLeft({10, k_captionTop}, {k_reservesX - 12, k_rowHeight}),
                         k_text.WithSize(k_captionSize).WithInk(k_captionColor));
    (bJihadist ? hud.m_TextJihadistSide : hud.m_TextUSSide) = sideName;
    (bJihadist ? hud.m_PlayerJihadistName : hud.m_PlayerUSName) =
        AddValue(side, "Name", 10, k_reservesX - 96, k_nameSize);
    (bJihadist ? hud.m_TextJihadistHandCount : hud.m_TextUSHandCount) =
        WidgetKit::Label(side, "Hand", build::Place::FromTopLeft({k_reservesX - 84, k_valueTop}, {28, k_rowHeight}),
                         k_text.WithSize(k_valueSize).WithAlign(build::TextAlign::Right));
    AddCaption(side, "Hand Caption", "${Key_HUDCards}", k_reservesX - 52, 50, k_valueTop);
    AddCaption(side, "Reserves Caption", "${Key_HUDReserves}", k_reservesX, 82);
    auto& reserves = bJihadist ? hud.m_JihadistReserves : hud.m_USReserves;
    for (int i = 0; i < k_reservePips; ++i) {
        SceneObject& pip =
            WidgetKit::Panel(
                side, "Reserve",
                build::Place::FromTopLeft({k_reservesX + 2 + static_cast<float>(i) * (k_pipSize.x + 6), 34}, k_pipSize),
                palette::k_paper)
                .GetObject();
        reserves.emplace_back(pip);
    }
}

/// The action-phase track beside the turn: a cell for each position of the world's action round, in the colour of
/// whose action it is and under a caption that names it, the marker standing in the middle of its cell. Answers the
/// track's width.
float AddActionPhaseTrack(SceneObject& bar, KestrovanUpperHUD& hud, float x) {
    SceneObject& object = WidgetKit::Group(bar, "Action Phase Track", build::Place::Fill());
    auto& track = object.AddComponent<KestrovanTrack>();
    const float cellTop = k_valueTop + (k_rowHeight - k_cellHeight) / 2;
    float groupX = x;
    for (const PhaseGroup& group : k_phaseGroups) {
        for (int i = 0; i < group.cells; ++i) {
            const float cellX = groupX + static_cast<float>(i) * (group.cellWidth + k_cellGap);
            SceneObject& cell =
                WidgetKit::Panel(object, "Cell " + std::to_string(track.m_LocatorsTrack.size()),
                                 build::Place::FromTopLeft({cellX, cellTop}, {group.cellWidth, k_cellHeight}),
                                 group.color)
                    .GetObject();
            // A light slot in the side's frame, as the board's token slots are, on which the grey marker stands out.
            WidgetKit::Panel(cell, "Slot", build::Place::Fill(k_cellFrame), palette::k_slot).SetTakesRays(false);
            // A marker stands at its middle, so the cell's place for it is the cell's middle.
            track.m_LocatorsTrack.emplace_back(&WidgetKit::Locator<KestrovanAnimationLocator>(
                cell, "Marker", build::Place::Centered({TokenTemplates::k_tokenSize, TokenTemplates::k_tokenSize})));
        }
        if (group.key) {
            WidgetKit::KeyText(
                object, std::string(group.name) + " Caption", group.key,
                build::Place::FromTopLeft({groupX, k_captionTop}, {GroupWidth(group), k_rowHeight}),
                k_text.WithSize(k_captionSize).WithInk(k_captionColor).WithAlign(build::TextAlign::Center));
        }
        groupX += GroupWidth(group) + k_groupGap;
    }
    hud.m_TrackActionPhase = track;
    return TrackWidth();
}

/// A divider in the middle of the gap that ends at `x`.
void AddDivider(SceneObject& bar, float x) {
    WidgetKit::Panel(bar, "Divider", build::Place::FromTopLeft({x - k_partGap / 2 - 1, 8}, {2, k_barHeight - 16}),
                     k_dividerColor)
        .SetTakesRays(false);
}

/// A glow behind each of the first sections of the troop track, in the section's own rectangle, so that the tokens
/// stand on it and the pointer goes through it.
void AddTroopTrackGlows(const BoardRefs& refs) {
    KestrovanAvailableUnitTrack* track = refs.m_Tracks.m_AvailableTroopTrack.Get();
    if (!track || track->m_LocatorsTrackSections.size() < KestrovanTroopTrackGlows::k_count)
        return;
    auto& glows = track->GetObject().AddComponent<KestrovanTroopTrackGlows>();
    for (std::size_t i = 0; i < KestrovanTroopTrackGlows::k_count; ++i) {
        const engine::Handle<KestrovanAnimationLocator>& section = track->m_LocatorsTrackSections[i];
        if (!section)
            return;
        const auto& place = engine::RectTransform::Of(section->GetObject());
        SceneObject& glow = track->GetObject().CreateChild("Glow " + std::to_string(i));
        auto& rect = engine::RectTransform::Of(glow);
        rect.SetAnchors(place.GetAnchorMin(), place.GetAnchorMax());
        rect.SetPivot(place.GetPivot());
        rect.SetSizeDelta(place.GetSizeDelta() + Vector2{k_glowMargin, k_glowMargin} * 2);
        glow.GetTransform().SetLocalPosition(section->GetTransform().GetLocalPosition());
        glow.SetSiblingIndex(0);
        glow.AddComponent<engine::Image>(k_troopGlow).SetTakesRays(false);
        glow.SetActive(false);
        glows.m_troopTrackLocators[i] = section;
        glows.m_trackGlows[i] = glow;
    }
}

} // namespace

void UpperHUDBuilder::Build(engine::Scene& scene, BoardRefs& refs) {
    SceneObject& canvas = scene.CreateObject(std::string(std::string_view(k_canvasPath).substr(1)));
    canvas.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = k_sortOrder, .referenceResolution = k_referenceResolution});
    SceneObject& bar =
        WidgetKit::Panel(canvas, "Upper HUD", build::Place::At(engine::anchor::k_top, {k_barOffset, -8}, k_barSize),
                         build::Theme::k_board.panel)
            .GetObject();
    auto& hud = bar.AddComponent<KestrovanUpperHUD>();
    hud.m_TokenManager = refs.m_TokenManager;
    AddSide(bar, hud, true, 0);
    float x = k_sideWidth + k_sideGap;
    // The set-up's text is longer than a turn's, and takes two lines.
    hud.m_TextTurnNumber =
        WidgetKit::Label(bar, "Turn", build::Place::FromTopLeft({x, k_captionTop}, {k_turnWidth, 2 * k_rowHeight}),
                         k_text.WithSize(k_valueSize).WithAlign(build::TextAlign::Center));
    x += k_turnWidth + k_partGap;
    AddDivider(bar, x);
    x += AddActionPhaseTrack(bar, hud, x) + k_partGap;
    AddDivider(bar, x);
    const float postureValueX = x + k_postureCaptionWidth + 3;
    AddCaption(bar, "World Posture Caption", "${Key_HUDWorldPosture}", x, k_postureCaptionWidth);
    hud.m_TextGWOTWorldPosture =
        AddValue(bar, "World Posture", postureValueX, k_postureValueWidth, k_valueSize, k_captionTop);
    AddCaption(bar, "US Posture Caption", "${Key_HUDUSPosture}", x, k_postureCaptionWidth, k_valueTop);
    hud.m_TextGWOTUSPosture = AddValue(bar, "US Posture", postureValueX, k_postureValueWidth);
    x += k_postureWidth + k_partGap;
    AddDivider(bar, x);
    AddCaption(bar, "Prestige Caption", "${Key_HUDPrestige}", x, k_prestigeCaptionWidth);
    hud.m_TextPrestigeModifier = AddValue(bar, "Prestige Modifier", x + k_prestigeCaptionWidth + 3,
                                          k_prestigeModifierWidth, k_captionSize, k_captionTop);
    hud.m_TextPrestigeValue = AddValue(bar, "Prestige", x, 28);
    hud.m_TextPrestigeLevel = AddValue(bar, "Prestige Level", x + 31, 100);
    x += k_prestigeWidth + k_partGap;
    AddDivider(bar, x);
    AddCaption(bar, "Funding Caption", "${Key_HUDFunding}", x, k_fundingWidth);
    hud.m_TextFunding = AddValue(bar, "Funding", x, k_fundingWidth);
    AddSide(bar, hud, false, k_barSize.x - k_sideWidth);
    refs.m_KestrovanUpperHUD = hud;
    AddTroopTrackGlows(refs);
}

} // namespace kestrovan

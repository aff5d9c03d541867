#include "board/hud/UpperHUDBuilder.h"

#include "board/BoardRefs.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/hud/KestrovanTroopTrackGlows.h"
#include "board/hud/KestrovanUpperHUD.h"
#include "board/tokens/BoardPalette.h"
#include "board/tracks/KestrovanAvailableUnitTrack.h"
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
constexpr Vector2 k_barSize{1340, 64};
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
/// Each value sits under the caption that names it, the two rows filling the bar's height.
constexpr float k_captionTop = 4;
constexpr float k_rowHeight = 28;
constexpr float k_sideWidth = 310;

/// Light text on the bar, from the left of its place; the texts carry markup.
constexpr build::TextLook k_text = build::Theme::k_board.body.WithInk(palette::k_paper)
                                       .WithAlign(build::TextAlign::Left)
                                       .WithKind(engine::LabelKind::Rich);

/// A caption from the text tables in the upper row, naming what the lower row shows.
void AddCaption(SceneObject& parent, const char* name, const char* key, float x, float width, float y = k_captionTop) {
    WidgetKit::KeyText(parent, name, key, build::Place::FromTopLeft({x, y}, {width, k_rowHeight}),
                       k_text.WithSize(k_captionSize).WithInk(k_captionColor));
}

engine::RichLabel& AddValue(SceneObject& parent, const char* name, float x, float width, float fontSize = k_valueSize) {
    return WidgetKit::Label(parent, name,
                            build::Place::FromTopLeft({x, k_captionTop + k_rowHeight}, {width, k_rowHeight}),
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
    engine::RichLabel& sideName =
        WidgetKit::Label(side, "Side", build::Place::FromTopLeft({10, k_captionTop}, {212, k_rowHeight}),
                         k_text.WithSize(k_captionSize).WithInk(k_captionColor));
    (bJihadist ? hud.m_TextJihadistSide : hud.m_TextUSSide) = sideName;
    (bJihadist ? hud.m_PlayerJihadistName : hud.m_PlayerUSName) = AddValue(side, "Name", 10, 130, k_nameSize);
    (bJihadist ? hud.m_TextJihadistHandCount : hud.m_TextUSHandCount) =
        WidgetKit::Label(side, "Hand", build::Place::FromTopLeft({140, k_captionTop + k_rowHeight}, {28, k_rowHeight}),
                         k_text.WithSize(k_valueSize).WithAlign(build::TextAlign::Right));
    AddCaption(side, "Hand Caption", "${Key_HUDCards}", 172, 50, k_captionTop + k_rowHeight);
    AddCaption(side, "Reserves Caption", "${Key_HUDReserves}", 224, 84);
    auto& reserves = bJihadist ? hud.m_JihadistReserves : hud.m_USReserves;
    for (int i = 0; i < k_reservePips; ++i) {
        SceneObject& pip = WidgetKit::Panel(side, "Reserve",
                                            build::Place::FromTopLeft(
                                                {226 + static_cast<float>(i) * (k_pipSize.x + 6), 34}, k_pipSize),
                                            palette::k_paper)
                               .GetObject();
        reserves.emplace_back(pip);
    }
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
        WidgetKit::Panel(canvas, "Upper HUD", build::Place::At(engine::anchor::k_top, {0, -8}, k_barSize),
                         build::Theme::k_board.panel)
            .GetObject();
    auto& hud = bar.AddComponent<KestrovanUpperHUD>();
    hud.m_TokenManager = refs.m_TokenManager;
    AddSide(bar, hud, true, 0);
    // The set-up's text is longer than a turn's, and takes two lines.
    hud.m_TextTurnNumber = WidgetKit::Label(bar, "Turn", build::Place::FromTopLeft({312, 4}, {108, 56}),
                                            k_text.WithSize(k_valueSize).WithAlign(build::TextAlign::Center));
    AddCaption(bar, "World Posture Caption", "${Key_HUDWorldPosture}", 424, 130);
    hud.m_TextGWOTWorldPosture = AddValue(bar, "World Posture", 424, 130);
    AddCaption(bar, "US Posture Caption", "${Key_HUDUSPosture}", 558, 102);
    hud.m_TextGWOTUSPosture = AddValue(bar, "US Posture", 558, 102);
    AddCaption(bar, "Prestige Caption", "${Key_HUDPrestige}", 664, 282);
    hud.m_TextPrestigeValue = AddValue(bar, "Prestige", 664, 28);
    hud.m_TextPrestigeLevel = AddValue(bar, "Prestige Level", 695, 100);
    hud.m_TextPrestigeModifier = AddValue(bar, "Prestige Modifier", 798, 148, k_captionSize);
    AddCaption(bar, "Funding Caption", "${Key_HUDFunding}", 950, 78);
    hud.m_TextFunding = AddValue(bar, "Funding", 950, 78);
    AddSide(bar, hud, false, k_barSize.x - k_sideWidth);
    refs.m_KestrovanUpperHUD = hud;
    AddTroopTrackGlows(refs);
}

} // namespace kestrovan

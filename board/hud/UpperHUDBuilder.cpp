#include "board/hud/UpperHUDBuilder.h"

#include "board/KestrovanGame.h"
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

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 k_referenceResolution{1920, 1080};
constexpr int k_sortOrder = 4;
constexpr Vector2 k_barSize{1340, 64};
constexpr Vector2 k_pipSize{14, 14};
constexpr int k_reservePips = 2;
constexpr float k_glowMargin = 3;
constexpr engine::Color k_troopGlow{0.95f, 0.8f, 0.3f, 0.55f};

engine::RichLabel& AddLabel(SceneObject& parent, const char* name, float x, float width, float fontSize = 20) {
    SceneObject& object = parent.CreateChild(name);
    engine::RectTransform::Of(object).Place(engine::anchor::k_left, {x, 0}, {width, k_barSize.y - 8});
    return object.AddComponent<engine::RichLabel>(
        "", engine::LabelStyle{
                .fontSize = fontSize, .color = palette::k_paper, .alignment = engine::TextAlignment::Centered()});
}

/// A side's part of the bar: its colour, its name, its hand, its reserve pips and its phasing mark.
void AddSide(SceneObject& bar, KestrovanUpperHUD& hud, bool bJihadist, float x) {
    SceneObject& side = bar.CreateChild(bJihadist ? "Jihadist" : "US");
    engine::RectTransform::Of(side).Place(engine::anchor::k_left, {x, 0}, {360, k_barSize.y});
    side.AddComponent<engine::Image>(bJihadist ? palette::k_jihadist : palette::k_us);
    SceneObject& phasing = side.CreateChild("Phasing");
    engine::RectTransform::Of(phasing).Place(engine::anchor::k_bottom, {0, 0}, {360, 5});
    phasing.AddComponent<engine::Image>(palette::k_paper);
    (bJihadist ? hud.m_JihadistPhasingPlayer : hud.m_USPhasingPlayer) = phasing;
    (bJihadist ? hud.m_PlayerJihadistName : hud.m_PlayerUSName) = AddLabel(side, "Name", 10, 220, 22);
    (bJihadist ? hud.m_TextJihadistHandCount : hud.m_TextUSHandCount) = AddLabel(side, "Hand", 240, 60);
    auto& reserves = bJihadist ? hud.m_JihadistReserves : hud.m_USReserves;
    for (int i = 0; i < k_reservePips; ++i) {
        SceneObject& pip = side.CreateChild("Reserve");
        engine::RectTransform::Of(pip).Place(engine::anchor::k_left, {310 + static_cast<float>(i) * 20, 0}, k_pipSize);
        pip.AddComponent<engine::Image>(palette::k_paper);
        reserves.emplace_back(pip);
    }
}

/// A glow behind each of the first sections of the troop track, in the section's own rectangle, so that the tokens
/// stand on it and the pointer goes through it.
void AddTroopTrackGlows(KestrovanGame& game) {
    KestrovanAvailableUnitTrack* track = game.m_AvailableTroopTrack.Get();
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

void UpperHUDBuilder::Build(engine::Scene& scene, KestrovanGame& game) {
    SceneObject& canvas = scene.CreateObject(std::string(std::string_view(k_canvasPath).substr(1)));
    canvas.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = k_sortOrder, .referenceResolution = k_referenceResolution});
    SceneObject& bar = canvas.CreateChild("Upper HUD");
    engine::RectTransform::Of(bar).Place(engine::anchor::k_top, {0, -8}, k_barSize);
    bar.AddComponent<engine::Image>(engine::Color{0.08f, 0.09f, 0.12f, 0.92f});
    auto& hud = bar.AddComponent<KestrovanUpperHUD>();
    hud.m_TokenManager = game.m_TokenManager;
    AddSide(bar, hud, true, 0);
    hud.m_TextTurnNumber = AddLabel(bar, "Turn", 370, 200);
    hud.m_TextGWOTWorldPosture = AddLabel(bar, "World Posture", 570, 110);
    hud.m_TextPrestigeValue = AddLabel(bar, "Prestige", 680, 40);
    hud.m_TextPrestigeLevel = AddLabel(bar, "Prestige Level", 720, 100);
    hud.m_TextPrestigeModifier = AddLabel(bar, "Prestige Modifier", 820, 160, 16);
    AddSide(bar, hud, false, 980);
    game.m_KestrovanUpperHUD = hud;
    AddTroopTrackGlows(game);
}

} // namespace kestrovan

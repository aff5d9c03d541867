#include "decisions/popups/ActionPopupsBuilder.h"

#include "board/KestrovanGame.h"
#include "board/map/WorldMap.h"
#include "board/tokens/BoardPalette.h"
#include "decisions/popups/ActionPopup_CountryTest.h"
#include "decisions/popups/ActionPopup_CovertAction.h"
#include "decisions/popups/ActionPopup_EndTurn.h"
#include "decisions/popups/ActionPopup_EndTurn_Cell.h"
#include "decisions/popups/ActionPopup_Leak.h"
#include "decisions/popups/ActionPopup_MissionAcomplished.h"
#include "decisions/popups/ActionPopup_Prestige.h"
#include "decisions/popups/ActionPopup_SelectPosture.h"
#include "decisions/popups/AnnouncePopup_Reshuffle.h"
#include "decisions/popups/PopupWidgets.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "framework/widgets/ColorByFaction.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;
using W = PopupWidgets;
namespace anchor = engine::anchor;

constexpr float k_titleY = -24;
constexpr float k_endTurnLineHeight = 56;
/// A whole card at its own size.
constexpr Vector2 k_cardSize{240, 336};

/// Recolours a popup's heading by a side (1 Jihadist, 2 US).
ColorByFaction& AddSideColors(SceneObject& object, engine::RichLabel& text) {
    auto& colorizer = object.AddComponent<ColorByFaction>();
    colorizer.m_RecolorImageTextEntries.push_back(
        {.Faction_colors = {palette::k_ink, palette::k_jihadist, palette::k_us}, .textFields = {text}});
    return colorizer;
}

/// The colouriser of a popup's country picture, set to the country's arriving travel colour. It recolours nothing: the
/// picture is the map's own outline of the country in the map's colours, and the name keeps the popup's ink, since a
/// travel colour index is no side index and the arriving one (2) would show the name in the US colour.
ColorByFaction& AddPictureColors(SceneObject& picture) {
    return picture.AddComponent<ColorByFaction>();
}

template <class Popup>
Popup& AddPopup(SceneObject& place, PopupManager& host, EPopups slot, std::string name, Vector2 size) {
    SceneObject& frame = W::AddFrame(place, std::move(name), size);
    auto& popup = frame.AddComponent<Popup>();
    host.m_Popups[static_cast<std::size_t>(slot)] = popup;
    return popup;
}

template <class Popup>
engine::Button& AddCloseButton(SceneObject& frame, Popup& popup, std::string key = "${Key_OK}") {
    engine::Button& close = W::AddButton(frame, "Button Close", std::move(key), anchor::k_bottom, {0, 24});
    close.GetClicked().Add(popup, [&popup] { popup.OnActionButtonCheck(); });
    return close;
}

/// The country's name under the title, and its outline at the left of the name.
popup::CountryBlock AddCountryBlock(SceneObject& frame, const std::shared_ptr<const WorldMap>& map) {
    engine::RichLabel& name =
        W::AddLabel(frame, "Country Name", anchor::k_top, {0, -68}, {400, 40}, PopupWidgets::k_headingSize);
    SceneObject& outline = W::AddPlace(frame, "Country Outline", anchor::k_topLeft, {24, -56}, {96, 64});
    return {.m_Name = name, .m_Colorizer = AddPictureColors(outline), .m_Image = outline, .m_Map = map};
}

void BuildCountryTest(SceneObject& place, PopupManager& host, const std::shared_ptr<const WorldMap>& map) {
    auto& popup = AddPopup<ActionPopup_CountryTest>(place, host, EPopups::COUNTRY_TEST, "Country Test", {640, 440});
    SceneObject& frame = popup.GetObject();
    popup.m_TitleLabel = W::AddKeyLabel(frame, "Title", "${OPS_GovernanceTest}", anchor::k_top, {0, k_titleY},
                                        {560, 40}, PopupWidgets::k_headingSize);
    popup.m_Country = AddCountryBlock(frame, map);
    popup.m_TemplateDisplayDiceUS = W::MakeDieFaces(palette::k_us);
    popup.m_TemplateDisplayDiceJihadist = W::MakeDieFaces(palette::k_jihadist);
    popup.m_ResultDiceLocator = W::AddLocator(frame, "Die", anchor::k_center, {-120, 30}, {120, 90});
    SceneObject& result = W::AddPlace(frame, "Result", anchor::k_center, {120, 30}, {240, 140});
    popup.m_GovernanceRoot = result;
    popup.m_ResultLabel = W::AddKeyLabel(result, "Caption", "${UI_NewGovernance}", anchor::k_top, {0, 0}, {240, 36});
    popup.m_ResultTokenLocator = W::AddLocator(result, "Token", anchor::k_bottom, {0, 10}, {120, 80});
    popup.m_ResultWords = W::AddKeyLabel(frame, "Result Words", "", anchor::k_center, {0, -62}, {580, 36});
    SceneObject& help = W::AddPlace(frame, "Help", anchor::k_bottom, {0, 80}, {580, 60});
    popup.m_HelpGovernance =
        W::AddKeyLabel(help, "Help Governance", "${OPS_HelpGovernanceTest}", anchor::k_center, {0, 0}, {580, 60})
            .GetObject();
    popup.m_HelpPosture =
        W::AddKeyLabel(help, "Help Posture", "${OPS_HelpPostureTest}", anchor::k_center, {0, 0}, {580, 60}).GetObject();
    popup.m_CloseButton = AddCloseButton(frame, popup).GetObject();
}

void BuildPrestige(SceneObject& place, PopupManager& host) {
    auto& popup = AddPopup<ActionPopup_Prestige>(place, host, EPopups::PRESTIGE_ROLL, "Prestige Roll", {760, 520});
    SceneObject& frame = popup.GetObject();
    W::AddKeyLabel(frame, "Title", "${Key_PrestigeRoll}", anchor::k_top, {0, k_titleY}, {680, 40},
                   PopupWidgets::k_headingSize);
    popup.m_TemplateDisplayDice = W::MakeDieFaces(palette::k_us);
    popup.m_FailDiceLocator = W::AddLocator(frame, "Lowering Faces", anchor::k_top, {-170, -76}, {320, 56});
    popup.m_SuccessDiceLocator = W::AddLocator(frame, "Raising Faces", anchor::k_top, {170, -76}, {320, 56});
    popup.m_ResultDiceLocator = W::AddLocator(frame, "Direction Die", anchor::k_center, {-220, 30}, {120, 70});
    popup.m_ChangeArrowUp =
        W::AddKeyLabel(frame, "Arrow Up", "${Key_PrestigeUp}", anchor::k_center, {-220, -30}, {200, 36}).GetObject();
    popup.m_ChangeArrowDown =
        W::AddKeyLabel(frame, "Arrow Down", "${Key_PrestigeDown}", anchor::k_center, {-220, -30}, {200, 36})
            .GetObject();
    popup.m_GwotDisplay =
        W::AddKeyLabel(frame, "GWOT", "${Key_GWOTPenalty}", anchor::k_center, {-220, -70}, {220, 36}).GetObject();
    popup.m_ChangeDiceLocator1 = W::AddLocator(frame, "Amount Die 1", anchor::k_center, {60, 30}, {100, 70});
    popup.m_ChangeDiceLocator2 = W::AddLocator(frame, "Amount Die 2", anchor::k_center, {200, 30}, {100, 70});
    const auto mark = [&](const char* name, const char* key, float x) -> SceneObject& {
        return W::AddKeyLabel(frame, name, key, anchor::k_center, {x, -20}, {130, 30}).GetObject();
    };
    popup.m_DieResult1Lower = mark("Die 1 Lower", "${Key_Lower}", 60);
    popup.m_DieResult1Higher = mark("Die 1 Higher", "${Key_Higher}", 60);
    popup.m_DieResult2Lower = mark("Die 2 Lower", "${Key_Lower}", 200);
    popup.m_DieResult2Higher = mark("Die 2 Higher", "${Key_Higher}", 200);
    SceneObject& values = W::AddPlace(frame, "Values", anchor::k_bottom, {0, 96}, {680, 40});
    W::AddKeyLabel(values, "Change Caption", "${Key_PrestigeChange}", anchor::k_left, {0, 0}, {220, 40});
    popup.m_ChangeAmountText = W::AddLabel(values, "Change", anchor::k_left, {220, 0}, {60, 40});
    popup.m_OldPrestigeText = W::AddLabel(values, "Old", anchor::k_right, {-140, 0}, {60, 40});
    W::AddLabel(values, "Arrow", anchor::k_right, {-80, 0}, {60, 40}).SetText("→");
    popup.m_NewPrestigeText = W::AddLabel(values, "New", anchor::k_right, {-20, 0}, {60, 40});
    popup.m_CloseButton = AddCloseButton(frame, popup).GetObject();
}

engine::ObjectTemplate MakeEndTurnLine() {
    return [](engine::Engine& engine) {
        auto line = std::make_unique<SceneObject>(engine, "Line");
        // Room for a text of two rows, as the prestige line with both of its causes has.
        engine::RectTransform::Of(*line).Place(anchor::k_top, {0, 0}, {640, k_endTurnLineHeight});
        auto& cell = line->AddComponent<ActionPopup_EndTurn_Cell>();
        SceneObject& icon = W::AddPlace(*line, "Icon", anchor::k_left, {0, 0}, {44, 44});
        icon.SetActive(false);
        cell.m_tokenRoot = icon;
        cell.m_tokenLocator = W::AddLocator(icon, "Icon Place", anchor::k_center, {0, 0}, {40, 40});
        engine::RichLabel& text = W::AddLabel(*line, "Text", anchor::k_left, {52, 0}, {588, k_endTurnLineHeight});
        cell.m_text = text;
        cell.m_colorizer = AddSideColors(*line, text);
        return line;
    };
}

void BuildEndTurn(SceneObject& place, PopupManager& host) {
    auto& popup = AddPopup<ActionPopup_EndTurn>(place, host, EPopups::END_TURN, "End Turn", {720, 560});
    SceneObject& frame = popup.GetObject();
    W::AddKeyLabel(frame, "Title", "${Key_EndTurnSummary}", anchor::k_top, {0, k_titleY}, {640, 40},
                   PopupWidgets::k_headingSize);
    SceneObject& lines = W::AddPlace(frame, "Lines", anchor::k_top, {0, -76}, {640, 370});
    lines.AddComponent<engine::LinearLayoutGroup>(engine::LinearLayout{.axis = engine::Axis::Vertical,
                                                                       .spacing = 4,
                                                                       .widths = engine::ChildSizing::Keep,
                                                                       .heights = engine::ChildSizing::Keep});
    popup.m_CellLocator = lines;
    popup.m_cellTemplate = MakeEndTurnLine();
    engine::Button& close = AddCloseButton(frame, popup);
    close.GetObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-110, 24});
    popup.m_ButtonDismiss = close.GetObject();
    engine::Button& pause = W::AddButton(frame, "Button Pause", "${Key_Pause}", anchor::k_bottom, {110, 24});
    pause.GetClicked().Add(popup, [&popup] { popup.OnButtonPressedPauseDismiss(); });
    popup.m_ButtonPauseDismiss = pause.GetObject();
    popup.m_PauseLabel = W::GetButtonLabel(pause);
    engine::Image* timer = W::AddPanel(frame, "Timer", anchor::k_bottomRight, {-24, 24}, {48, 48}, palette::k_us)
                               .GetComponent<engine::Image>();
    timer->SetFillMethod(engine::FillMethod::Clockwise);
    popup.m_TimerImage = *timer;
    engine::Button& hide = W::AddButton(frame, "Button Hide", "${Key_Hide}", anchor::k_topRight, {-16, -16}, {96, 40});
    hide.GetClicked().Add(popup, [&popup] { popup.ToggleHideValue(); });
    popup.m_HideTabLabel = W::GetButtonLabel(hide);
}

void BuildCovertAction(SceneObject& place, PopupManager& host, const std::shared_ptr<const WorldMap>& map) {
    auto& popup = AddPopup<ActionPopup_CovertAction>(place, host, EPopups::COVERT_ACTION, "Covert Action", {640, 420});
    SceneObject& frame = popup.GetObject();
    W::AddKeyLabel(frame, "Title", "${Key_CovertAction}", anchor::k_top, {0, k_titleY}, {560, 40},
                   PopupWidgets::k_headingSize);
    popup.m_Country = AddCountryBlock(frame, map);
    popup.m_TemplateDisplayDiceUS = W::MakeDieFaces(palette::k_us);
    popup.m_ResultDiceLocator = W::AddLocator(frame, "Die", anchor::k_center, {-120, 0}, {120, 90});
    popup.m_ResultTokenLocator = W::AddLocator(frame, "Token", anchor::k_center, {120, 0}, {120, 90});
    popup.m_SuccessRoot =
        W::AddKeyLabel(frame, "Success", "${Key_CovertSuccess}", anchor::k_bottom, {0, 96}, {560, 40}).GetObject();
    popup.m_FailureRoot =
        W::AddKeyLabel(frame, "Failure", "${Key_CovertFailure}", anchor::k_bottom, {0, 96}, {560, 40}).GetObject();
    AddCloseButton(frame, popup);
}

void BuildSelectPosture(SceneObject& place, PopupManager& host, KestrovanGame* game,
                        const std::shared_ptr<const WorldMap>& map) {
    auto& popup =
        AddPopup<ActionPopup_SelectPosture>(place, host, EPopups::POSTURE_SELECT, "Select Posture", {640, 380});
    SceneObject& frame = popup.GetObject();
    popup.m_GameManager = game;
    W::AddKeyLabel(frame, "Title", "${Map_Posture}", anchor::k_top, {0, k_titleY}, {560, 40},
                   PopupWidgets::k_headingSize);
    popup.m_Country = AddCountryBlock(frame, map);
    SceneObject& choose = W::AddPlace(frame, "Choose", anchor::k_center, {0, -20}, {560, 120});
    engine::Button& soft = W::AddButton(choose, "Button Soft", "${Map_Soft}", anchor::k_center, {-120, 0});
    soft.GetClicked().Add(popup, [&popup] { popup.OnSoftPostureSelected(); });
    engine::Button& hard = W::AddButton(choose, "Button Hard", "${Map_Hard}", anchor::k_center, {120, 0});
    hard.GetClicked().Add(popup, [&popup] { popup.OnHardPostureSelected(); });
    popup.m_SelectRoot = choose;
    SceneObject& results = W::AddPlace(frame, "Results", anchor::k_center, {0, -20}, {560, 120});
    popup.m_ResultsText =
        W::AddKeyLabel(results, "Result", "", anchor::k_center, {0, 0}, {560, 60}, PopupWidgets::k_headingSize);
    popup.m_ResultsRoot = results;
    popup.m_ResultsClose = AddCloseButton(frame, popup).GetObject();
}

void BuildReshuffle(SceneObject& place, PopupManager& host) {
    auto& popup = AddPopup<AnnouncePopup_Reshuffle>(place, host, EPopups::ANNOUNCE_RESHUFFLE, "Reshuffle", {640, 200});
    SceneObject& frame = popup.GetObject();
    W::AddKeyLabel(frame, "Title", "${Key_Reshuffle}", anchor::k_top, {0, k_titleY}, {560, 40},
                   PopupWidgets::k_headingSize);
    popup.m_reshuffleCount = W::AddLabel(frame, "Count", anchor::k_bottom, {0, 30}, {560, 80});
}

void BuildLeak(SceneObject& place, PopupManager& host) {
    auto& popup = AddPopup<ActionPopup_Leak>(place, host, EPopups::LEAK, "Leak", {860, 560});
    SceneObject& frame = popup.GetObject();
    W::AddKeyLabel(frame, "Title", "${Key_LeakTitle}", anchor::k_top, {0, k_titleY}, {780, 40},
                   PopupWidgets::k_headingSize);
    popup.m_EffectCardLocator = W::AddLocator(frame, "Effect Card", anchor::k_left, {24, 10}, k_cardSize);
    popup.m_TargetCardLocator = W::AddLocator(frame, "Target Card", anchor::k_right, {-24, 10}, k_cardSize);
    // The most markers that one side can hold at once: four events of its own and two neutral ones. They stand in two
    // columns of three between the two cards.
    constexpr int k_leakSlots = 6;
    for (int k = 0; k < k_leakSlots; ++k) {
        const Vector2 position{k < 3 ? -80.0f : 80.0f, 120 - 90.0f * static_cast<float>(k % 3)};
        SceneObject& root =
            W::AddPanel(frame, "Slot " + std::to_string(k + 1), anchor::k_center, position, {150, 72}, palette::k_slot);
        auto& toggle = root.AddComponent<engine::Toggle>();
        toggle.GetValueChanged().Add(popup, [&popup](bool) { popup.OnToggle(); });
        SceneObject& marker = W::AddPlace(root, "Marker", anchor::k_left, {8, 0}, {60, 60});
        root.SetActive(false);
        popup.m_leakEffectSlots.push_back({.root = root, .toggleSlot = toggle, .tokenLocator = marker});
    }
    engine::Button& confirm = W::AddButton(frame, "Button Confirm", "${Key_Commit}", anchor::k_bottom, {0, 24});
    confirm.GetClicked().Add(popup, [&popup] { popup.OnActionButtonCommit(); });
    popup.m_confirmButton = confirm;
}

void BuildMissionAccomplished(SceneObject& place, PopupManager& host, const std::shared_ptr<const WorldMap>& map) {
    auto& popup = AddPopup<ActionPopup_MissionAcomplished>(place, host, EPopups::SETUP_MISSION_ACCOMPLISHED,
                                                           "Mission Accomplished", {900, 560});
    SceneObject& frame = popup.GetObject();
    W::AddKeyLabel(frame, "Title", "${Key_MissionAccomplishedTitle}", anchor::k_top, {0, k_titleY}, {820, 40},
                   PopupWidgets::k_headingSize);
    popup.m_TemplateDisplayDiceJihadist = W::MakeDieFaces(palette::k_jihadist);
    for (int k = 0; k < 4; ++k) {
        const Vector2 position{k % 2 == 0 ? -210.0f : 210.0f, k < 2 ? 90.0f : -80.0f};
        SceneObject& root = W::AddPanel(frame, "Node " + std::to_string(k + 1), anchor::k_center, position, {400, 150},
                                        palette::k_slot);
        engine::RichLabel& name = W::AddLabel(root, "Country Name", anchor::k_top, {0, -6}, {260, 36});
        SceneObject& outline = W::AddPlace(root, "Country Outline", anchor::k_topLeft, {8, -6}, {60, 40});
        auto& node = popup.m_countryNodes.emplace_back();
        node.root = root;
        node.block = {.m_Name = name, .m_Colorizer = AddPictureColors(outline), .m_Image = outline, .m_Map = map};
        node.resultDiceLocator = W::AddLocator(root, "Die", anchor::k_left, {16, -10}, {120, 70});
        node.resultTokenLocator = W::AddLocator(root, "Token", anchor::k_center, {0, -10}, {120, 70});
        engine::Button& reroll =
            W::AddButton(root, "Button Reroll", "${Key_Reroll}", anchor::k_right, {-10, -10}, {110, 48});
        reroll.GetClicked().Add(popup, [&popup, k] { popup.OnRerollButtonPressed(k); });
        node.rerollButton = reroll.GetObject();
        root.SetActive(false);
    }
    popup.m_CloseButton = AddCloseButton(frame, popup).GetObject();
}

} // namespace

void ActionPopupsBuilder::Build(SceneObject& place, PopupManager& host) {
    // The outlines come from the board's map, which is already loaded when there is a board.
    auto* resources = place.GetEngine().GetServices().Find<engine::Resources>();
    const std::shared_ptr<const WorldMap> map =
        resources ? resources->Load<WorldMap>(WorldMap::k_resourcePath) : nullptr;
    BuildCountryTest(place, host, map);
    BuildPrestige(place, host);
    BuildEndTurn(place, host);
    BuildCovertAction(place, host, map);
    BuildSelectPosture(place, host, host.GetObject().GetComponent<KestrovanGame>(), map);
    BuildReshuffle(place, host);
    BuildLeak(place, host);
    BuildMissionAccomplished(place, host, map);
}

} // namespace kestrovan

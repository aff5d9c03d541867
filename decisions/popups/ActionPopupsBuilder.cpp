/*
 * Builds the action popups in code and hands each one the objects that it works with. Build loads
 * the world map once and calls one function for each popup. Each of these starts with AddPopup,
 * which makes the frame, puts the popup component on it and enters it in the manager's table; the
 * rest adds texts, locators and buttons and stores handles to them in the popup's scene fields.
 * Places are given as an anchor, an offset from it and a size, with y growing upwards, so offsets
 * from the top are negative and those from the bottom positive.
 */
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
#include "decisions/popups/PopupDice.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "framework/widgets/ColorByFaction.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;
using W = WidgetKit;
using build::Place;
constexpr const build::Theme& k_popups = build::Theme::k_popups;
namespace anchor = engine::anchor;

constexpr float k_titleY = -24;
// Lines of this height are stacked in the end-of-turn popup, so a change here also changes how
// many of them fit in its group.
constexpr float k_endTurnLineHeight = 56;
/// A whole card at its own size.
constexpr Vector2 k_cardSize{240, 336};

/// Recolours a popup's heading by a side (1 Jihadist, 2 US).
ColorByFaction& AddSideColors(SceneObject& object, engine::RichLabel& text) {
    // The colours stand in the order of the index: 0 is the plain ink, 1 the Jihadist colour and 2
    // the US colour. Putting them in another order would give the summary lines the wrong side's
    // colour.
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

// The component sits on the frame itself, so a builder gets the frame back from popup.GetObject().
// The slot's number is the index into m_Popups, so a second popup built for the same slot would
// take the first one's place in the table.
template <class Popup>
Popup& AddPopup(SceneObject& place, PopupManager& host, EPopups slot, std::string name, Vector2 size) {
    SceneObject& frame = W::Frame(place, std::move(name), Place::Centered(size), k_popups).GetObject();
    auto& popup = frame.AddComponent<Popup>();
    host.m_Popups[static_cast<std::size_t>(slot)] = popup;
    return popup;
}

// The callback holds the popup by reference. That works because the button is a child of the frame
// that carries the popup, so the two belong to the same object tree. The button is returned so
// that a caller can keep its object or move it.
template <class Popup>
engine::Button& AddCloseButton(SceneObject& frame, Popup& popup, std::string key = "${Key_OK}") {
    engine::Button& close =
        W::Button(frame, "Button Close", std::move(key), Place::At(anchor::k_bottom, {0, 24}), k_popups.button);
    close.GetClicked().Add(popup, [&popup] { popup.OnActionButtonCheck(); });
    return close;
}

/// The country's name under the title, and its outline at the left of the name.
popup::CountryBlock AddCountryBlock(SceneObject& frame, const std::shared_ptr<const WorldMap>& map) {
    // The outline object serves twice, as the picture and as the carrier of its colouriser. The
    // name is a separate label that no colouriser knows of. The map pointer is shared by all the
    // blocks and may be null, when there were no resources to load it from.
    engine::RichLabel& name =
        W::Label(frame, "Country Name", Place::At(anchor::k_top, {0, -68}, {400, 40}), k_popups.heading);
    SceneObject& outline = W::Group(frame, "Country Outline", Place::At(anchor::k_topLeft, {24, -56}, {96, 64}));
    return {.m_Name = name, .m_Colorizer = AddPictureColors(outline), .m_Image = outline, .m_Map = map};
}

void BuildCountryTest(SceneObject& place, PopupManager& host, const std::shared_ptr<const WorldMap>& map) {
    auto& popup = AddPopup<ActionPopup_CountryTest>(place, host, EPopups::COUNTRY_TEST, "Country Test", {640, 440});
    SceneObject& frame = popup.GetObject();
    popup.m_TitleLabel = W::KeyText(frame, "Title", "${OPS_GovernanceTest}",
                                    Place::At(anchor::k_top, {0, k_titleY}, {560, 40}), k_popups.heading);
    popup.m_Country = AddCountryBlock(frame, map);
    popup.m_TemplateDisplayDiceUS = PopupDice::MakeFaces(palette::k_us);
    popup.m_TemplateDisplayDiceJihadist = PopupDice::MakeFaces(palette::k_jihadist);
    popup.m_ResultDiceLocator = W::Locator<AnimationLocator>(
        frame, "Die", Place::At(anchor::k_center, {-120, 30}, {120, 90}), PopupDice::k_row);
    // The caption and the token place are children of this group, so hiding m_GovernanceRoot takes
    // both away at once, while the die and the result words stay on the frame.
    SceneObject& result = W::Group(frame, "Result", Place::At(anchor::k_center, {120, 30}, {240, 140}));
    popup.m_GovernanceRoot = result;
    popup.m_ResultLabel = W::KeyText(result, "Caption", "${UI_NewGovernance}",
                                     Place::At(anchor::k_top, {0, 0}, {240, 36}), k_popups.body);
    popup.m_ResultTokenLocator = W::Locator<AnimationLocator>(
        result, "Token", Place::At(anchor::k_bottom, {0, 10}, {120, 80}), PopupDice::k_row);
    popup.m_ResultWords =
        W::KeyText(frame, "Result Words", "", Place::At(anchor::k_center, {0, -62}, {580, 36}), k_popups.body);
    SceneObject& help = W::Group(frame, "Help", Place::At(anchor::k_bottom, {0, 80}, {580, 60}));
    // The two help texts have the same place and size and would cover each other, so the popup
    // gets a handle to each one's object and at most one should show.
    popup.m_HelpGovernance = W::KeyText(help, "Help Governance", "${OPS_HelpGovernanceTest}",
                                        Place::At(anchor::k_center, {0, 0}, {580, 60}), k_popups.body)
                                 .GetObject();
    popup.m_HelpPosture = W::KeyText(help, "Help Posture", "${OPS_HelpPostureTest}",
                                     Place::At(anchor::k_center, {0, 0}, {580, 60}), k_popups.body)
                              .GetObject();
    popup.m_CloseButton = AddCloseButton(frame, popup).GetObject();
}

void BuildPrestige(SceneObject& place, PopupManager& host) {
    auto& popup = AddPopup<ActionPopup_Prestige>(place, host, EPopups::PRESTIGE_ROLL, "Prestige Roll", {760, 520});
    SceneObject& frame = popup.GetObject();
    W::KeyText(frame, "Title", "${Key_PrestigeRoll}", Place::At(anchor::k_top, {0, k_titleY}, {680, 40}),
               k_popups.heading);
    popup.m_TemplateDisplayDice = PopupDice::MakeFaces(palette::k_us);
    // The two rows stand side by side under the title: 320 wide and centred at -170 and 170, they
    // cover -330 to -10 and 10 to 330, inside the frame's half width of 380. The threshold decides
    // how the six faces are shared between them.
    popup.m_FailDiceLocator = W::Locator<AnimationLocator>(
        frame, "Lowering Faces", Place::At(anchor::k_top, {-170, -76}, {320, 56}), PopupDice::k_row);
    popup.m_SuccessDiceLocator = W::Locator<AnimationLocator>(
        frame, "Raising Faces", Place::At(anchor::k_top, {170, -76}, {320, 56}), PopupDice::k_row);
    popup.m_ResultDiceLocator = W::Locator<AnimationLocator>(
        frame, "Direction Die", Place::At(anchor::k_center, {-220, 30}, {120, 70}), PopupDice::k_row);
    // Both arrow texts share one place under the direction die; UpdateDisplay shows exactly one of
    // them.
    popup.m_ChangeArrowUp = W::KeyText(frame, "Arrow Up", "${Key_PrestigeUp}",
                                       Place::At(anchor::k_center, {-220, -30}, {200, 36}), k_popups.body)
                                .GetObject();
    popup.m_ChangeArrowDown = W::KeyText(frame, "Arrow Down", "${Key_PrestigeDown}",
                                         Place::At(anchor::k_center, {-220, -30}, {200, 36}), k_popups.body)
                                  .GetObject();
    popup.m_GwotDisplay = W::KeyText(frame, "GWOT", "${Key_GWOTPenalty}",
                                     Place::At(anchor::k_center, {-220, -70}, {220, 36}), k_popups.body)
                              .GetObject();
    popup.m_ChangeDiceLocator1 = W::Locator<AnimationLocator>(
        frame, "Amount Die 1", Place::At(anchor::k_center, {60, 30}, {100, 70}), PopupDice::k_row);
    popup.m_ChangeDiceLocator2 = W::Locator<AnimationLocator>(
        frame, "Amount Die 2", Place::At(anchor::k_center, {200, 30}, {100, 70}), PopupDice::k_row);
    // Each amount die has a Lower and a Higher text in the same place, of which UpdateDisplay
    // shows one. The x given here must match the die's locator above, 60 for the first and 200 for
    // the second, or the mark would stand under the wrong die.
    const auto mark = [&](const char* name, const char* key, float x) -> SceneObject& {
        return W::KeyText(frame, name, key, Place::At(anchor::k_center, {x, -20}, {130, 30}), k_popups.body)
            .GetObject();
    };
    popup.m_DieResult1Lower = mark("Die 1 Lower", "${Key_Lower}", 60);
    popup.m_DieResult1Higher = mark("Die 1 Higher", "${Key_Higher}", 60);
    popup.m_DieResult2Lower = mark("Die 2 Lower", "${Key_Lower}", 200);
    popup.m_DieResult2Higher = mark("Die 2 Higher", "${Key_Higher}", 200);
    // The row is filled from both ends of its 680: the caption takes 0 to 220 and the change 220
    // to 280, while the old value, the arrow and the new value take 480 to 540, 540 to 600 and 600
    // to 660.
    SceneObject& values = W::Group(frame, "Values", Place::At(anchor::k_bottom, {0, 96}, {680, 40}));
    W::KeyText(values, "Change Caption", "${Key_PrestigeChange}", Place::At(anchor::k_left, {0, 0}, {220, 40}),
               k_popups.body);
    popup.m_ChangeAmountText = W::Label(values, "Change", Place::At(anchor::k_left, {220, 0}, {60, 40}), k_popups.body);
    popup.m_OldPrestigeText = W::Label(values, "Old", Place::At(anchor::k_right, {-140, 0}, {60, 40}), k_popups.body);
    W::Label(values, "Arrow", Place::At(anchor::k_right, {-80, 0}, {60, 40}), k_popups.body).SetText("→");
    popup.m_NewPrestigeText = W::Label(values, "New", Place::At(anchor::k_right, {-20, 0}, {60, 40}), k_popups.body);
    popup.m_CloseButton = AddCloseButton(frame, popup).GetObject();
}

// Returns a maker and not a line: each call builds a new line with its own cell, icon and text.
// The maker captures nothing from this function, so the popup can keep it in m_cellTemplate and
// use it after the build is over.
engine::ObjectTemplate MakeEndTurnLine() {
    return [](engine::Engine& engine) {
        auto line = std::make_unique<SceneObject>(engine, "Line");
        // Room for a text of two rows, as the prestige line with both of its causes has.
        engine::RectTransform::Of(*line).Place(anchor::k_top, {0, 0}, {640, k_endTurnLineHeight});
        auto& cell = line->AddComponent<ActionPopup_EndTurn_Cell>();
        SceneObject& icon = W::Group(*line, "Icon", Place::At(anchor::k_left, {0, 0}, {44, 44}));
        // The icon starts hidden, and ActionPopup_EndTurn_Cell::AddToken shows it. A line that
        // gets no token therefore needs no further step.
        icon.SetActive(false);
        cell.m_tokenRoot = icon;
        cell.m_tokenLocator = W::Locator<AnimationLocator>(
            icon, "Icon Place", Place::At(anchor::k_center, {0, 0}, {40, 40}), PopupDice::k_row);
        // The text starts at 52, which is the icon's 44 and a gap of 8, and its 588 fill the
        // line's 640. It stays there without an icon too, so the texts of all lines begin at the
        // same x.
        engine::RichLabel& text =
            W::Label(*line, "Text", Place::At(anchor::k_left, {52, 0}, {588, k_endTurnLineHeight}), k_popups.body);
        cell.m_text = text;
        cell.m_colorizer = AddSideColors(*line, text);
        return line;
    };
}

void BuildEndTurn(SceneObject& place, PopupManager& host) {
    auto& popup = AddPopup<ActionPopup_EndTurn>(place, host, EPopups::END_TURN, "End Turn", {720, 560});
    SceneObject& frame = popup.GetObject();
    W::KeyText(frame, "Title", "${Key_EndTurnSummary}", Place::At(anchor::k_top, {0, k_titleY}, {640, 40}),
               k_popups.heading);
    SceneObject& lines = W::Group(frame, "Lines", Place::At(anchor::k_top, {0, -76}, {640, 370}));
    // Both sizings are Keep, so the height that the template sets is the one that counts. Six
    // lines take 6 * 56 + 5 * 4 = 356 of the group's 370; a seventh would need 416 and run past
    // its end.
    lines.AddComponent<engine::LinearLayoutGroup>(engine::LinearLayout{.axis = engine::Axis::Vertical,
                                                                       .spacing = 4,
                                                                       .widths = engine::ChildSizing::Keep,
                                                                       .heights = engine::ChildSizing::Keep});
    popup.m_CellLocator = lines;
    popup.m_cellTemplate = MakeEndTurnLine();
    engine::Button& close = AddCloseButton(frame, popup);
    // AddCloseButton centres the button. Here it moves to -110 to make room for the pause button
    // at 110, so that the pair is centred instead.
    close.GetObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-110, 24});
    popup.m_ButtonDismiss = close.GetObject();
    engine::Button& pause =
        W::Button(frame, "Button Pause", "${Key_Pause}", Place::At(anchor::k_bottom, {110, 24}), k_popups.button);
    pause.GetClicked().Add(popup, [&popup] { popup.OnButtonPressedPauseDismiss(); });
    popup.m_ButtonPauseDismiss = pause.GetObject();
    popup.m_PauseLabel = W::GetButtonText(pause);
    // The popup needs the panel's Image and not just its object, because the remaining time is
    // shown by how much of the image is filled. This relies on W::Panel giving its object an
    // Image.
    engine::Image* timer =
        W::Panel(frame, "Timer", Place::At(anchor::k_bottomRight, {-24, 24}, {48, 48}), palette::k_us)
            .GetObject()
            .GetComponent<engine::Image>();
    timer->SetFillMethod(engine::FillMethod::Clockwise);
    popup.m_TimerImage = *timer;
    engine::Button& hide = W::Button(frame, "Button Hide", "${Key_Hide}",
                                     Place::At(anchor::k_topRight, {-16, -16}, {96, 40}), k_popups.button);
    hide.GetClicked().Add(popup, [&popup] { popup.ToggleHideValue(); });
    // The hide and pause buttons each switch between two states, so the popup keeps the label of
    // each as well, to be able to change its wording.
    popup.m_HideTabLabel = W::GetButtonText(hide);
}

void BuildCovertAction(SceneObject& place, PopupManager& host, const std::shared_ptr<const WorldMap>& map) {
    auto& popup = AddPopup<ActionPopup_CovertAction>(place, host, EPopups::COVERT_ACTION, "Covert Action", {640, 420});
    SceneObject& frame = popup.GetObject();
    W::KeyText(frame, "Title", "${Key_CovertAction}", Place::At(anchor::k_top, {0, k_titleY}, {560, 40}),
               k_popups.heading);
    popup.m_Country = AddCountryBlock(frame, map);
    popup.m_TemplateDisplayDiceUS = PopupDice::MakeFaces(palette::k_us);
    popup.m_ResultDiceLocator =
        W::Locator<AnimationLocator>(frame, "Die", Place::At(anchor::k_center, {-120, 0}, {120, 90}), PopupDice::k_row);
    popup.m_ResultTokenLocator = W::Locator<AnimationLocator>(
        frame, "Token", Place::At(anchor::k_center, {120, 0}, {120, 90}), PopupDice::k_row);
    // Success and failure share one place at the bottom, so at most one of the two roots should
    // show at a time.
    popup.m_SuccessRoot = W::KeyText(frame, "Success", "${Key_CovertSuccess}",
                                     Place::At(anchor::k_bottom, {0, 96}, {560, 40}), k_popups.body)
                              .GetObject();
    popup.m_FailureRoot = W::KeyText(frame, "Failure", "${Key_CovertFailure}",
                                     Place::At(anchor::k_bottom, {0, 96}, {560, 40}), k_popups.body)
                              .GetObject();
    // The returned button is not kept, unlike in most of the other popups: it shows whenever the
    // frame does, and the popup is given no handle to hide it by.
    AddCloseButton(frame, popup);
}

void BuildSelectPosture(SceneObject& place, PopupManager& host, KestrovanGame* game,
                        const std::shared_ptr<const WorldMap>& map) {
    auto& popup =
        AddPopup<ActionPopup_SelectPosture>(place, host, EPopups::POSTURE_SELECT, "Select Posture", {640, 380});
    SceneObject& frame = popup.GetObject();
    // The game may be null here, when the manager's object carries none. The popup then ignores
    // UpdateDisplay, so its country and its two groups stay as they were built.
    popup.m_GameManager = game;
    W::KeyText(frame, "Title", "${Map_Posture}", Place::At(anchor::k_top, {0, k_titleY}, {560, 40}), k_popups.heading);
    popup.m_Country = AddCountryBlock(frame, map);
    // This group and Results below cover the same area. UpdateDisplay shows this one for country
    // data 0, when the player is to choose, and the other for any other value.
    SceneObject& choose = W::Group(frame, "Choose", Place::At(anchor::k_center, {0, -20}, {560, 120}));
    engine::Button& soft =
        W::Button(choose, "Button Soft", "${Map_Soft}", Place::At(anchor::k_center, {-120, 0}), k_popups.button);
    soft.GetClicked().Add(popup, [&popup] { popup.OnSoftPostureSelected(); });
    engine::Button& hard =
        W::Button(choose, "Button Hard", "${Map_Hard}", Place::At(anchor::k_center, {120, 0}), k_popups.button);
    hard.GetClicked().Add(popup, [&popup] { popup.OnHardPostureSelected(); });
    popup.m_SelectRoot = choose;
    SceneObject& results = W::Group(frame, "Results", Place::At(anchor::k_center, {0, -20}, {560, 120}));
    popup.m_ResultsText =
        W::KeyText(results, "Result", "", Place::At(anchor::k_center, {0, 0}, {560, 60}), k_popups.heading);
    popup.m_ResultsRoot = results;
    // The close button is a child of the frame and not of Results, so hiding Results does not hide
    // it. It has a handle of its own, which UpdateDisplay switches along with the group.
    popup.m_ResultsClose = AddCloseButton(frame, popup).GetObject();
}

// The only popup here without a button: it has a title and one label, which is handed to the
// popup.
void BuildReshuffle(SceneObject& place, PopupManager& host) {
    auto& popup = AddPopup<AnnouncePopup_Reshuffle>(place, host, EPopups::ANNOUNCE_RESHUFFLE, "Reshuffle", {640, 200});
    SceneObject& frame = popup.GetObject();
    W::KeyText(frame, "Title", "${Key_Reshuffle}", Place::At(anchor::k_top, {0, k_titleY}, {560, 40}),
               k_popups.heading);
    popup.m_reshuffleCount = W::Label(frame, "Count", Place::At(anchor::k_bottom, {0, 30}, {560, 80}), k_popups.body);
}

void BuildLeak(SceneObject& place, PopupManager& host) {
    auto& popup = AddPopup<ActionPopup_Leak>(place, host, EPopups::LEAK, "Leak", {860, 560});
    SceneObject& frame = popup.GetObject();
    W::KeyText(frame, "Title", "${Key_LeakTitle}", Place::At(anchor::k_top, {0, k_titleY}, {780, 40}),
               k_popups.heading);
    // The two cards stand at the sides of the 860 frame, 24 from its edges, and cover 24 to 264
    // and 596 to 836. The 332 between them is left for the slots.
    popup.m_EffectCardLocator = W::Locator<AnimationLocator>(
        frame, "Effect Card", Place::At(anchor::k_left, {24, 10}, k_cardSize), PopupDice::k_row);
    popup.m_TargetCardLocator = W::Locator<AnimationLocator>(
        frame, "Target Card", Place::At(anchor::k_right, {-24, 10}, k_cardSize), PopupDice::k_row);
    // The most markers that one side can hold at once: four events of its own and two neutral ones. They stand in two
    // columns of three between the two cards.
    constexpr int k_leakSlots = 6;
    for (int k = 0; k < k_leakSlots; ++k) {
        // The first three slots go down the left column and the rest down the right, with rows at
        // 120, 30 and -60. Slot 4, for example, has 4 % 3 = 1 and stands at (80, 30). At 150 wide
        // the columns reach from -155 to 155, which just clears the cards at -166 and 166.
        const Vector2 position{k < 3 ? -80.0f : 80.0f, 120 - 90.0f * static_cast<float>(k % 3)};
        SceneObject& root = W::Panel(frame, "Slot " + std::to_string(k + 1),
                                     Place::At(anchor::k_center, position, {150, 72}), palette::k_slot)
                                .GetObject();
        auto& toggle = root.AddComponent<engine::Toggle>();
        // The new value is not passed on, because OnToggle reads the toggles of all the slots
        // itself.
        toggle.GetValueChanged().Add(popup, [&popup](bool) { popup.OnToggle(); });
        SceneObject& marker = W::Group(root, "Marker", Place::At(anchor::k_left, {8, 0}, {60, 60}));
        root.SetActive(false);
        // The order matters: UpdateDisplay gives the k-th offered marker to the k-th slot and logs
        // an error when there are more markers than slots. The card handle and the instance id
        // keep their defaults, which mean an empty slot, and the root stays hidden until a marker
        // arrives.
        popup.m_leakEffectSlots.push_back({.root = root, .toggleSlot = toggle, .tokenLocator = marker});
    }
    engine::Button& confirm =
        W::Button(frame, "Button Confirm", "${Key_Commit}", Place::At(anchor::k_bottom, {0, 24}), k_popups.button);
    // This button commits the pick instead of closing the popup; OnActionButtonCommit closes it
    // only once the library has taken the choice.
    confirm.GetClicked().Add(popup, [&popup] { popup.OnActionButtonCommit(); });
    popup.m_confirmButton = confirm;
}

void BuildMissionAccomplished(SceneObject& place, PopupManager& host, const std::shared_ptr<const WorldMap>& map) {
    auto& popup = AddPopup<ActionPopup_MissionAcomplished>(place, host, EPopups::SETUP_MISSION_ACCOMPLISHED,
                                                           "Mission Accomplished", {900, 560});
    SceneObject& frame = popup.GetObject();
    W::KeyText(frame, "Title", "${Key_MissionAccomplishedTitle}", Place::At(anchor::k_top, {0, k_titleY}, {820, 40}),
               k_popups.heading);
    popup.m_TemplateDisplayDiceJihadist = PopupDice::MakeFaces(palette::k_jihadist);
    // Four nodes are all that HandleCountryTest can hand out; a further country finds none free
    // and is logged as an error.
    for (int k = 0; k < 4; ++k) {
        // The nodes fill row by row: 0 and 1 at the top, 2 and 3 below. At 400 by 150 they leave a
        // gap of 20 between the columns and of 20 between the rows.
        const Vector2 position{k % 2 == 0 ? -210.0f : 210.0f, k < 2 ? 90.0f : -80.0f};
        SceneObject& root = W::Panel(frame, "Node " + std::to_string(k + 1),
                                     Place::At(anchor::k_center, position, {400, 150}), palette::k_slot)
                                .GetObject();
        engine::RichLabel& name =
            W::Label(root, "Country Name", Place::At(anchor::k_top, {0, -6}, {260, 36}), k_popups.body);
        SceneObject& outline = W::Group(root, "Country Outline", Place::At(anchor::k_topLeft, {8, -6}, {60, 40}));
        // The reference holds only until the next emplace_back, which may move the nodes, so it is
        // used within this pass alone.
        auto& node = popup.m_countryNodes.emplace_back();
        node.root = root;
        node.block = {.m_Name = name, .m_Colorizer = AddPictureColors(outline), .m_Image = outline, .m_Map = map};
        node.resultDiceLocator = W::Locator<AnimationLocator>(
            root, "Die", Place::At(anchor::k_left, {16, -10}, {120, 70}), PopupDice::k_row);
        node.resultTokenLocator = W::Locator<AnimationLocator>(
            root, "Token", Place::At(anchor::k_center, {0, -10}, {120, 70}), PopupDice::k_row);
        engine::Button& reroll = W::Button(root, "Button Reroll", "${Key_Reroll}",
                                           Place::At(anchor::k_right, {-10, -10}, {110, 48}), k_popups.button);
        // The callback keeps the index by value and not the node, whose address may change as the
        // vector grows. The index equals the node's position because one node is added in each
        // pass.
        reroll.GetClicked().Add(popup, [&popup, k] { popup.OnRerollButtonPressed(k); });
        node.rerollButton = reroll.GetObject();
        // The node shows once HandleCountryTest claims it. Its reroll button is a child, so it is
        // out of sight as well until then.
        root.SetActive(false);
    }
    popup.m_CloseButton = AddCloseButton(frame, popup).GetObject();
}

} // namespace

// Needs the manager's table to be ready for the slots. Each popup is built whether or not a map or
// a game is found, so those two may be null in the builders.
void ActionPopupsBuilder::Build(SceneObject& place, PopupManager& host) {
    // The outlines come from the board's map, which is already loaded when there is a board.
    auto* resources = place.GetEngine().GetServices().Find<engine::Resources>();
    // Without a resources service the map is null and the popups are still built; their country
    // blocks then hold no map to draw an outline from.
    const std::shared_ptr<const WorldMap> map =
        resources ? resources->Load<WorldMap>(WorldMap::k_resourcePath) : nullptr;
    BuildCountryTest(place, host, map);
    BuildPrestige(place, host);
    BuildEndTurn(place, host);
    BuildCovertAction(place, host, map);
    // The game is looked up on the object that carries the popup manager, so it must already be a
    // component there when this runs; the popup keeps what is found now and is not told of a later
    // one.
    BuildSelectPosture(place, host, host.GetObject().GetComponent<KestrovanGame>(), map);
    BuildReshuffle(place, host);
    BuildLeak(place, host);
    BuildMissionAccomplished(place, host, map);
}

} // namespace kestrovan

/*
 * Builds the US operations overlay once per scene: Build creates the overlay component, makes the
 * frame, then fills it with one panel per operation, the shared buttons, the hide switch and the
 * help tray. Each panel function creates its scene objects at fixed positions and stores handles
 * to them in the overlay, which is how its display code later reaches them. Parts that depend on a
 * reported step are mostly made inactive here. The order in the overlay's vectors is a contract,
 * because rows are addressed by index. Sizes come from the constants at the top and from Stack, so
 * changing one shifts what is placed after it.
 */
#include "decisions/operations/OperationsOverlayUSBuilder.h"

#include "board/BoardRefs.h"
#include "board/InGameScene.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/TokenTemplates.h"
#include "decisions/operations/OperationsOverlayTray.h"
#include "decisions/operations/OperationsOverlayUS.h"
#include "decisions/operations/OverlayFrame.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"
#include "framework/localization/UILocalizedText.h"

#include <string>

namespace kestrovan {
namespace {

using namespace overlay_frame;
using W = WidgetKit;
using build::Place;
// Bound by reference to the shared theme, so each WithInk, WithAlign or WithColor call below
// shapes the style of a single widget and leaves the theme as it is.
constexpr const build::Theme& k_overlays = build::Theme::k_overlays;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using Overlay = OperationsOverlayUS;
using Row = Overlay::OperationsTargetDisplay;
using Result = Overlay::OperationsResultDisplay;

// The frame is 700 high and a panel inside it 500; the button row is placed from the frame's
// height by GetButtonSlot. A panel's content therefore has to end before 500: the lowest War of
// Ideas part ends at 438 and the lowest Deploy part at 448.
constexpr float k_overlayHeight = 700;
constexpr float k_panelHeight = 500;
constexpr float k_rowHeight = 48;
// Stack adds this gap between any two stacked rows, whatever their height, so changing it moves
// nearly every row in every panel.
constexpr float k_rowGap = 6;
// Card rows are 12 higher than this, which leaves 6 above and 6 below the card: 6 + 126 + 6 = 138.
constexpr Vector2 k_cardSlot{90, 126};
constexpr float k_columnGap = 14;
// Width of the modifier column in War of Ideas. With the column gap, the results beside it start
// at 330 + 14 = 344, and the Disrupt markers use the same split.
constexpr float k_leftColumn = 330;

// The frame takes the US palette colour, while notes and buttons share one darker tone. The
// helpers from overlay_frame receive this look or one of its colours, which keeps the styling of
// the US overlay in one place.
constexpr OverlayLook k_look{.frame = palette::k_us,
                             .button = Color::FromBytes(0x1A, 0x26, 0x40),
                             .note = Color::FromBytes(0x1A, 0x26, 0x40, 0xF0),
                             .bannerName = "Banner Homeland Security",
                             .bannerKey = "OPS_US_HomelandSecurity"};
constexpr Color k_glow = Color::FromBytes(0xF2, 0xC9, 0x4C, 0x90);

// Gives the top of a row in a column of equal rows. With height 34 and top 60, slot 0 is at 60,
// slot 1 at 100 and slot 5 at 60 + 5 * 40 = 260. Passing the row count as the slot gives the first
// free position below the column, which is how the parts under a list are placed.
float Stack(int slot, float height, float top = 0) {
    return top + static_cast<float>(slot) * (height + k_rowGap);
}

// Switches the object off and hands the same object back, so a widget can be built, hidden and
// stored in one expression. Whatever is built this way stays invisible until display code
// activates it.
SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

/// One target row: the source, the cell, plot or card, the target with its token and roll label, the die, and the
/// outcome.
Row BuildRow(SceneObject& panel, std::string name, float top, const RowSlots& slots, float height = k_rowHeight) {
    // Every row gets all of its parts and handles, whichever slots are asked for. The slots only
    // decide which empty places are drawn, so display code finds the same handles in each panel's
    // rows.
    Row row;
    SceneObject& root =
        W::Panel(panel, std::move(name), Place::FromTopLeft({0, top}, {k_contentWidth, height}), Color::White())
            .GetObject();
    row.m_TargetRoot = root;
    // Centres the parts vertically. A card row of 138 puts them 45 lower than a normal row of 48,
    // since (138 - 48) / 2 = 45.
    const float middle = (height - k_tokenSlot.y) / 2;
    // Drawn first, under the parts that fill them.
    if (slots.bSourceName)
        AddNameLine(root, {8, middle}, {150, 40});
    if (slots.bCell)
        AddSlot(root, {162, middle}, k_tokenSlot);
    if (slots.bTargetName)
        AddNameLine(root, {206, middle}, {150, 40});
    if (slots.bTargetToken)
        AddSlot(root, {360, middle}, k_tokenSlot);
    if (slots.bDie)
        AddSlot(root, {514, middle}, k_tokenSlot);
    row.m_SourceCountryName =
        W::Label(root, "Source Name", Place::FromTopLeft({8, middle}, {150, 40}), k_overlays.body);
    // The group is hidden, not the locator. A token placed in the locator shows only once the
    // group is active, and hiding the group again takes the token away with it.
    SceneObject& cell = Hidden(W::Group(root, "Display Cell", Place::FromTopLeft({162, middle}, k_tokenSlot)));
    row.m_DisplayCell = cell;
    row.m_LocatorCellToken =
        W::Locator<KestrovanAnimationLocator>(cell, "Locator", Place::FromTopLeft({0, 0}, k_tokenSlot), k_tokenRow);
    row.m_TargetCountryName =
        W::Label(root, "Target Name", Place::FromTopLeft({206, middle}, {150, 40}), k_overlays.body);
    // Holds both a token and a number for the target. The token gets 80 and the value starts at
    // 82, which fits the group's 150: 82 + 66 = 148.
    SceneObject& roll = Hidden(W::Group(root, "Target Roll", Place::FromTopLeft({360, middle}, {150, 40})));
    row.m_TargetRoll = roll;
    row.m_LocatorTargetRollToken =
        W::Locator<KestrovanAnimationLocator>(roll, "Locator", Place::FromTopLeft({0, 0}, {80, 40}), k_tokenRow);
    row.m_TargetRollValue = W::Label(roll, "Roll Value", Place::FromTopLeft({82, 0}, {66, 40}), k_overlays.body);
    SceneObject& die = Hidden(W::Group(root, "Roll Result", Place::FromTopLeft({514, middle}, k_tokenSlot)));
    row.m_RollResult = die;
    row.m_LocatorDieRollToken =
        W::Locator<KestrovanAnimationLocator>(die, "Locator", Place::FromTopLeft({0, 0}, k_tokenSlot), k_tokenRow);
    // Placed to the right of the die's slot, with the caption first and the icon label at 82, so
    // that a success reads as a result of the roll beside it.
    SceneObject& success = Hidden(W::Group(root, "Success Result", Place::FromTopLeft({558, middle}, {122, 40})));
    row.m_SuccessResult = success;
    W::KeyText(success, "Caption", "Map_USPrestige", Place::FromTopLeft({0, 0}, {80, 40}),
               k_overlays.note.WithInk(k_successInk));
    row.m_TextResultIcon =
        W::Label(success, "Result Icon", Place::FromTopLeft({82, 0}, {40, 40}), k_overlays.body.WithInk(k_successInk));
    // Fills the handle with an inactive object of size 1 by 1. Nothing in this builder attaches a
    // click handler to it.
    row.m_RemoveButton = Hidden(W::Group(root, "Remove Button", Place::FromTopLeft({0, 0}, {1, 1})));
    return row;
}

/// The places that each panel's rows fill.
constexpr RowSlots k_targetSlots{.bTargetName = true, .bTargetToken = true};
// Needs both names, because a deployment goes from a source country to a target country.
constexpr RowSlots k_deploySlots{.bSourceName = true, .bTargetName = true, .bTargetToken = true};
// Used by the two Disrupt rows and by the first two Alert rows, where a cell or plot stands left
// of the country it is in.
constexpr RowSlots k_cellTargetSlots{.bCell = true, .bTargetName = true, .bTargetToken = true};
constexpr RowSlots k_plotSlots{.bCell = true};
// Each row of the card test names its country on the left, then shows the token and the die
// rolled; no second country name is marked out.
constexpr RowSlots k_cardTestSlots{.bSourceName = true, .bTargetToken = true, .bDie = true};

// The first parameter shifts both name and position, so a second call can continue an earlier
// column. With first 2 and count 4 it makes Row 2 to Row 5 at 108, 162, 216 and 270, straight
// below two rows made with first 0.
std::vector<Row> BuildRows(SceneObject& panel, int count, const RowSlots& slots, float top = 0, int first = 0) {
    std::vector<Row> rows;
    for (int slot = first; slot < first + count; ++slot)
        rows.push_back(BuildRow(panel, "Row " + std::to_string(slot), Stack(slot, k_rowHeight, top), slots));
    return rows;
}

/// One outcome row: its token, the die faces that give it, the die rolled, and a glow when the die landed here.
Result BuildResult(SceneObject& panel, std::string name, Vector2 position, float width) {
    // The die range keeps its default of -1 for both ends, so a freshly built row matches no die
    // until an outcome is assigned to it.
    Result row;
    SceneObject& root =
        Hidden(W::Panel(panel, std::move(name), Place::FromTopLeft(position, {width, 46}), k_look.note).GetObject());
    row.m_ResultRoot = root;
    // Created before the other children, so it is drawn under the token and dice and does not
    // cover them.
    row.m_RolledResultGlow =
        Hidden(W::Panel(root, "Glow", Place::FromTopLeft({0, 0}, {width, 46}), k_glow).GetObject());
    // Positions count back from the right edge, so only the token area grows with the width. At
    // width 400 the token runs from 4 to 214, the bonus from 214 to 258, the dice from 260 to 356,
    // and the rolled die starts at 358.
    row.m_ResultTokenLocator =
        W::Locator<KestrovanAnimationLocator>(root, "Token", Place::FromTopLeft({4, 3}, {width - 190, 40}), k_tokenRow);
    row.m_ResultPrestigeBonus =
        Hidden(W::KeyText(root, "Prestige Bonus", "OPS_US_PrestigeBonus",
                          Place::FromTopLeft({width - 186, 3}, {44, 40}), k_overlays.note.WithInk(k_warningInk))
                   .GetObject());
    row.m_ResultDiceLocator =
        W::Locator<KestrovanAnimationLocator>(root, "Dice", Place::FromTopLeft({width - 140, 3}, {96, 40}), k_tokenRow);
    row.m_RolledDiceLocator = W::Locator<KestrovanAnimationLocator>(
        root, "Rolled", Place::FromTopLeft({width - 42, 3}, k_tokenSlot), k_tokenRow);
    // The locator itself is hidden here, as it has no group around it. A die put into it stays
    // unseen until this object is activated.
    row.m_RolledDiceLocator->GetObject().SetActive(false);
    return row;
}

// Shared by War of Ideas and Deploy. The handles for the die and result token stay unset, because
// no token is made here; only the locators that will hold them exist.
Overlay::OperationsGovernanceTestDisplay BuildGovernanceDisplay(SceneObject& panel, float top) {
    Overlay::OperationsGovernanceTestDisplay display;
    SceneObject& root =
        Hidden(W::Panel(panel, "Test", Place::FromTopLeft({0, top}, {k_contentWidth, 46}), Color::White()).GetObject());
    display.m_GovernanceRoot = root;
    display.m_TitleLabel =
        W::KeyText(root, "Title", "OPS_GovernanceTest", Place::FromTopLeft({8, 3}, {190, 40}), k_overlays.body);
    display.m_ResultDiceLocator =
        W::Locator<KestrovanAnimationLocator>(root, "Die", Place::FromTopLeft({200, 3}, k_tokenSlot), k_tokenRow);
    display.m_ResultLabel = W::KeyText(root, "Result", "", Place::FromTopLeft({246, 3}, {150, 40}), k_overlays.body);
    display.m_ResultTokenLocator =
        W::Locator<KestrovanAnimationLocator>(root, "Token", Place::FromTopLeft({400, 3}, k_tokenSlot), k_tokenRow);
    // A separate hidden panel within the row, so that the result of a test can show without a
    // change of prestige.
    SceneObject& banner =
        Hidden(W::Panel(root, "New Prestige", Place::FromTopLeft({460, 3}, {220, 40}), k_look.frame).GetObject());
    display.m_NewPrestigeBanner = banner;
    W::KeyText(banner, "Caption", "Map_USPrestige", Place::FromTopLeft({8, 0}, {140, 40}),
               k_overlays.body.WithInk(k_light));
    display.m_NewPrestigeValue = W::Label(banner, "Value", Place::FromTopLeft({150, 0}, {62, 40}),
                                          k_overlays.heading.WithInk(k_light).WithAlign(build::TextAlign::Center));
    return display;
}

engine::Handle<SceneObject> BuildNote(SceneObject& panel, const char* name, const char* key, Vector2 position,
                                      Vector2 size, Color ink = k_warningInk) {
    // The text is inset by 10 on each side, which is why its width is 20 less than the panel's.
    // The returned handle is that of the panel, so activating it shows background and text
    // together.
    SceneObject& note = Hidden(W::Panel(panel, name, Place::FromTopLeft(position, size), k_look.note).GetObject());
    W::KeyText(note, "Text", key, Place::FromTopLeft({10, 0}, {size.x - 20, size.y}), k_overlays.note.WithInk(ink));
    return note;
}

engine::Handle<SceneObject> BuildHelpButton(SceneObject& panel, Overlay& overlay, std::string helpKey) {
    // The qualified name is needed: this function hides the shared helper of the same name, and an
    // unqualified call would look for the version with three parameters.
    return overlay_frame::BuildHelpButton(panel, overlay, std::move(helpKey), k_look.button);
}

SceneObject& BuildPanel(SceneObject& frame, std::string name) {
    // Fixes the height for all seven panels, so each operation has the same room above the
    // buttons. The qualifier selects the shared helper, as in the function above.
    return overlay_frame::BuildPanel(frame, std::move(name), k_panelHeight);
}

void BuildWarOfIdeasPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "War Of Ideas");
    overlay.m_WarOfIdeasRoot = panel;
    overlay.m_WarOfIdeasTargetDisplays = BuildRows(panel, 1, k_targetSlots);
    overlay.m_WarOfIdeasHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_WarOfIdeas");
    // Modifiers on the left and results on the right both start at 60, below the single target
    // row, so the two columns line up at the top.
    const float top = k_rowHeight + 12;
    // These five rows set the limit of modifiers that can be listed. Adding one also means moving
    // the total, which takes slot 5, and the test display, which is placed from slot 6.
    for (int slot = 0; slot < 5; ++slot) {
        Overlay::OperationsModifierDisplay modifier;
        SceneObject& row =
            Hidden(W::Panel(panel, "Modifier " + std::to_string(slot),
                            Place::FromTopLeft({0, Stack(slot, 34, top)}, {k_leftColumn, 34}), Color::White())
                       .GetObject());
        modifier.m_ModifierRoot = row;
        modifier.m_ModifierLabel = W::Label(row, "Label", Place::FromTopLeft({8, 0}, {250, 34}), k_overlays.body);
        modifier.m_ModifierValue = W::Label(row, "Value", Place::FromTopLeft({262, 0}, {60, 34}),
                                            k_overlays.body.WithAlign(build::TextAlign::Center));
        overlay.m_WarOfIdeasModifierDisplays.push_back(modifier);
    }
    SceneObject& total = Hidden(
        W::Panel(panel, "Total Modifier", Place::FromTopLeft({0, Stack(5, 34, top)}, {k_leftColumn, 34}), k_look.frame)
            .GetObject());
    overlay.m_WarOfIdeasTotalModifier = total;
    W::KeyText(total, "Caption", "OPS_US_WoI_Total", Place::FromTopLeft({8, 0}, {250, 34}),
               k_overlays.body.WithInk(k_light));
    overlay.m_WarOfIdeasTotalModifierText =
        W::Label(total, "Value", Place::FromTopLeft({262, 0}, {60, 34}),
                 k_overlays.body.WithInk(k_light).WithAlign(build::TextAlign::Center));
    const float resultsLeft = k_leftColumn + k_columnGap;
    // Three outcome rows at 60, 112 and 164. They end at 210, above the test display that spans
    // the full width further down.
    for (int slot = 0; slot < 3; ++slot)
        overlay.m_WarOfIdeasResultDisplays.push_back(BuildResult(panel, "Result " + std::to_string(slot),
                                                                 {resultsLeft, Stack(slot, 46, top)},
                                                                 k_contentWidth - resultsLeft));
    // Clears the total row, which ends at 294: 60 + 6 * 40 + 6 = 306. The untested note follows at
    // 358 and the refusal note at 398. They have separate places, so any of the three can show
    // without covering another.
    const float testTop = Stack(6, 34, top) + 6;
    overlay.m_WarOfIdeasGovernanceDisplay = BuildGovernanceDisplay(panel, testTop);
    overlay.m_WarOfIdeasUntestedGovernanceObject =
        BuildNote(panel, "Untested Governance", "OPS_US_WoI_Untested", {0, testTop + 52}, {k_contentWidth, 34});
    SceneObject& invalid = Hidden(
        W::Panel(panel, "Invalid Country", Place::FromTopLeft({0, testTop + 92}, {k_contentWidth, 40}), k_look.note)
            .GetObject());
    overlay.m_WarOfIdeasInvalidCountryObject = invalid;
    overlay.m_WarOfIdeasInvalidCountryText =
        W::KeyText(invalid, "Text", "", Place::FromTopLeft({10, 0}, {k_contentWidth - 20, 40}),
                   k_overlays.note.WithInk(k_warningInk));
}

void BuildDeployPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Deploy");
    overlay.m_DeployRoot = panel;
    overlay.m_DeployTargetDisplays = BuildRows(panel, 1, k_deploySlots);
    overlay.m_DeployHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_Deploy");
    const float top = k_rowHeight + 8;
    // The colon stands outside the braces, so only the part within them is a text key.
    overlay.m_DeployRegimeChangeResultsText =
        W::KeyText(panel, "Results Heading", "${OPS_WillCause}:", Place::FromTopLeft({0, top}, {k_leftColumn, 30}),
                   k_overlays.body.WithInk(k_light));
    const float rowsTop = top + 34;
    const float width = 400;
    // Six rows at 90, 142, 194, 246, 298 and 350, ending at 396. They use a width of 400 and leave
    // the right column, from 414 on, for the consequences.
    for (int slot = 0; slot < 6; ++slot)
        overlay.m_DeployTroopDisplays.push_back(
            BuildResult(panel, "Result " + std::to_string(slot), {0, Stack(slot, 46, rowsTop)}, width));
    const float right = width + k_columnGap;
    const float rightWidth = k_contentWidth - right;
    // The line number is both the index in the vector and the suffix of the text key, so the order
    // of the OPS_US_WillCause keys must match the order in which display code picks the lines.
    for (int line = 0; line < 5; ++line)
        overlay.m_DeployWillCauseObjects.push_back(
            Hidden(W::KeyText(panel, "Will Cause " + std::to_string(line), "OPS_US_WillCause" + std::to_string(line),
                              Place::FromTopLeft({right, Stack(line, 30, rowsTop)}, {rightWidth, 30}),
                              k_overlays.note.WithInk(k_light))
                       .GetObject()));
    // Takes the place after the five lines, at 90 + 5 * 36 = 270. The prestige panel is 52 lower
    // at 322, which leaves a gap of 6 under this one.
    SceneObject& posture = Hidden(
        W::Panel(panel, "US Posture", Place::FromTopLeft({right, Stack(5, 30, rowsTop)}, {rightWidth, 46}), k_look.note)
            .GetObject());
    overlay.m_DeployUsPostureDisplay = posture;
    W::KeyText(posture, "Caption", "OPS_US_Posture", Place::FromTopLeft({8, 3}, {rightWidth - 60, 40}),
               k_overlays.note.WithInk(k_light));
    overlay.m_DeployUsPostureTokenLocator = W::Locator<KestrovanAnimationLocator>(
        posture, "Token", Place::FromTopLeft({rightWidth - 46, 3}, k_tokenSlot), k_tokenRow);
    SceneObject& prestige =
        W::Panel(panel, "Regime Change Prestige",
                 Place::FromTopLeft({right, Stack(5, 30, rowsTop) + 52}, {rightWidth, 46}), k_look.note)
            .GetObject();
    overlay.m_DeployRegimeChangePrestige = prestige;
    W::KeyText(prestige, "Caption", "Map_USPrestige", Place::FromTopLeft({8, 3}, {rightWidth - 80, 40}),
               k_overlays.note.WithInk(k_light));
    overlay.m_DeployRegimeChangePrestigeValue =
        W::Label(prestige, "Value", Place::FromTopLeft({rightWidth - 70, 3}, {62, 40}),
                 k_overlays.body.WithInk(k_light).WithAlign(build::TextAlign::Center));
    // Starts at 402, below both columns, as it needs the full width: the troop rows end at 396 and
    // the prestige panel at 368.
    overlay.m_DeployGovernanceDisplay = BuildGovernanceDisplay(panel, Stack(6, 46, rowsTop));
}

void BuildDisruptPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Disrupt");
    overlay.m_DisruptRoot = panel;
    overlay.m_DisruptHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_Disrupt");
    overlay.m_DisruptTargetText =
        W::KeyText(panel, "Target Heading", "OPS_US_TargetCells", Place::FromTopLeft({0, 0}, {k_contentWidth, 30}),
                   k_overlays.body.WithInk(k_light));
    overlay.m_DisruptTargetDisplays = BuildRows(panel, 2, k_cellTargetSlots, 34);
    const float top = Stack(2, k_rowHeight, 34) + 6;
    // Must be the first entry added to the cell results, because index 0 stands for the revealed
    // cells.
    SceneObject& revealed =
        Hidden(W::Panel(panel, "Revealed", Place::FromTopLeft({0, top}, {k_leftColumn, 46}), k_look.note).GetObject());
    W::KeyText(revealed, "Caption", "OPS_US_Revealed", Place::FromTopLeft({8, 3}, {120, 40}),
               k_overlays.note.WithInk(k_light));
    // No handle to this locator is kept. It can be reached only through the children of the
    // revealed panel, so that panel has to keep it.
    W::Locator<KestrovanAnimationLocator>(revealed, "Cells", Place::FromTopLeft({130, 3}, {k_leftColumn - 134, 40}),
                                          k_tokenRow);
    overlay.m_DisruptCellResults.push_back(revealed);
    const float right = k_leftColumn + k_columnGap;
    // Starts at 1 so that the marker number, its index in the vector and the suffix of its text
    // key agree. The joined key is a temporary that lives to the end of the statement, so its
    // pointer is valid during the call to BuildNote but not afterwards.
    for (int marker = 1; marker <= 3; ++marker)
        overlay.m_DisruptCellResults.push_back(
            BuildNote(panel, "Cell Result", ("OPS_US_CellResult" + std::to_string(marker)).c_str(),
                      {right, Stack(marker - 1, 30, top)}, {k_contentWidth - right, 30}, k_light));
    // The markers are the taller column: they end at 250 against 194 for the revealed cells. The
    // rewards therefore start from them, at 148 + 3 * 36 + 6 = 262.
    const float rewardsTop = Stack(3, 30, top) + 6;
    Result prestige = BuildResult(panel, "Reward Prestige", {0, rewardsTop}, k_contentWidth);
    // Caption, change and new prestige are laid over the wide token area of a normal outcome row,
    // from 200 on, so a token has only the space left of that before it runs into the caption.
    SceneObject& prestigeRoot = *prestige.m_ResultRoot;
    W::KeyText(prestigeRoot, "Caption", "Map_USPrestige", Place::FromTopLeft({200, 3}, {120, 40}),
               k_overlays.body.WithInk(k_light));
    overlay.m_DisruptPrestigeChangeText =
        W::Label(prestigeRoot, "Change", Place::FromTopLeft({320, 3}, {60, 40}),
                 k_overlays.body.WithInk(k_warningInk).WithAlign(build::TextAlign::Center));
    overlay.m_DisruptPrestigeText = W::Label(prestigeRoot, "Prestige", Place::FromTopLeft({384, 3}, {60, 40}),
                                             k_overlays.heading.WithInk(k_light).WithAlign(build::TextAlign::Center));
    // The troops that earned the reward stand where a War of Ideas row shows its dice.
    prestige.m_ResultDiceLocator = W::Locator<KestrovanAnimationLocator>(
        prestigeRoot, "Troops", Place::FromTopLeft({450, 3}, {k_contentWidth - 500, 40}), k_tokenRow);
    Result cadre = BuildResult(panel, "Reward Cadre", {0, Stack(1, 46, rewardsTop)}, k_contentWidth);
    W::KeyText(*cadre.m_ResultRoot, "Caption", "OPS_US_CadreRemoved", Place::FromTopLeft({200, 3}, {300, 40}),
               k_overlays.body.WithInk(k_light));
    // The rows are copied here, so the troop locator has to be swapped in beforehand. Index 0 is
    // the prestige reward and index 1 the cadre.
    overlay.m_DisruptRewardDisplays = {prestige, cadre};
}

void BuildAlertPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Alert");
    overlay.m_AlertRoot = panel;
    overlay.m_AlertHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_Alert");
    // Rows 0 and 1 are the targets, 2 and 3 their plots (3 also the backlash), 4 and 5 a WMD plot.
    overlay.m_AlertTargetDisplays = BuildRows(panel, 2, k_cellTargetSlots);
    // Two calls are needed because plot rows mark out only a cell, while target rows also mark out
    // a country and token. Appending them keeps each row's index equal to the number in its name.
    for (Row& row : BuildRows(panel, 4, k_plotSlots, 0, 2))
        overlay.m_AlertTargetDisplays.push_back(row);
    // Placed after the sixth row, at 6 * 54 + 4 = 328, so the prompt does not overlap any row.
    overlay.m_AlertStartingText =
        BuildNote(panel, "Starting Text", "OPS_US_AlertChoose", {0, Stack(6, k_rowHeight) + 4}, {k_contentWidth, 40});
}

void BuildReassessmentPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Reassessment");
    overlay.m_ReassessmentRoot = panel;
    overlay.m_ReassessmentHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_Reassessment");
    for (int index = 0; index < 3; ++index) {
        const float height = index < 2 ? k_cardSlot.y + 12 : k_rowHeight + 12;
        // All three rows are stacked with the card height, although the posture row is only 60
        // high. That puts them at 0, 144 and 288; stacking the last one with its own height would
        // give 132 and lay it over the second card. Empty slots are passed, so no places for
        // tokens are drawn.
        Row row = BuildRow(panel, "Choice " + std::to_string(index), Stack(index, k_cardSlot.y + 12), {}, height);
        SceneObject& rowRoot = *row.m_TargetRoot;
        if (index < 2) {
            // A card row shows the card and, beside it, a copy that does not magnify.
            SceneObject& card = W::Group(rowRoot, "Card", Place::FromTopLeft({162, 6}, k_cardSlot));
            // Replaces the handles that BuildRow made, so code that fills the cell of a row puts
            // the card here. Unlike the group made there, this one starts active, and the hidden
            // root alone keeps it from showing.
            row.m_DisplayCell = card;
            row.m_LocatorCellToken = W::Locator<KestrovanAnimationLocator>(
                card, "Locator", Place::FromTopLeft({0, 0}, k_cardSlot), k_tokenRow);
            row.m_LocatorDieRollToken = W::Locator<KestrovanAnimationLocator>(
                rowRoot, "Card Copy", Place::FromTopLeft({300, 6}, k_cardSlot), k_tokenRow);
        } else {
            W::KeyText(rowRoot, "Caption", "OPS_US_ChoosePosture", Place::FromTopLeft({8, 4}, {150, 40}),
                       k_overlays.body);
            // The root is hidden already, so the die's group can be active from the start and
            // whatever is placed in its locator appears together with the row.
            row.m_RollResult->SetActive(true);
        }
        engine::Button& button = rowRoot.AddComponent<engine::Button>();
        // The index is captured by value because the loop variable is gone by the time of a click.
        // The overlay is captured by reference to the component itself, which must exist for as
        // long as the button can be pressed.
        button.GetClicked().Add(overlay, [&overlay, index] { overlay.OnButtonPressesdReassessment(index); });
        // Done after the button is added, and before the row is copied into the vector. The copy
        // holds handles to the same objects, including the ones replaced above.
        rowRoot.SetActive(false);
        overlay.m_ReassessmentTargetDisplays.push_back(row);
    }
}

void BuildCardTestPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Card Test");
    overlay.m_CorvanthRoot = panel;
    overlay.m_CorvanthHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_CardTest");
    overlay.m_CorvanthTargetDisplays = BuildRows(panel, 3, k_cardTestSlots);
}

void BuildReservesPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Reserves");
    overlay.m_ReservesRoot = panel;
    overlay.m_ReservesHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_Reserves");
    // Passes both amount handles by name, so the shared helper can create the labels and fill them
    // in directly.
    BuildReservesAmounts(panel, overlay.m_ReservesBeforeAmount, overlay.m_ReservesAfterAmount);
}

void BuildButtons(SceneObject& frame, Overlay& overlay) {
    OperationsOverlayControls& controls = overlay.GetControls();
    // Binds what the command buttons have in common, leaving name, key, slot and handler to each
    // call. The handler is a member function of the overlay without parameters, which is why the
    // Reassessment rows need their own lambda.
    const auto button = [&](const char* name, const char* key, int index, void (Overlay::*press)()) {
        return BuildCommandButton(frame, overlay, name, key, GetButtonSlot(k_overlayHeight, index), press,
                                  k_look.button);
    };
    controls.m_ButtonUseReserves =
        button("Button Use Reserves", "Key_UseReserves", 0, &Overlay::OnButtonPressedUseReserves);
    overlay.m_ButtonNone = button("Button None", "Key_NoAction", 1, &Overlay::OnButtonPressedNone);
    controls.m_ButtonUndo = button("Button Undo", "Key_Undo", 2, &Overlay::OnButtonPressedUndo);
    controls.m_ButtonPauseDismiss = button("Button Pause", "Key_Pause", 3, &Overlay::OnButtonPressedPauseDismiss);
    // Keeps the label inside the button, because its text changes while the button stays the same.
    // The button has to exist first, so this line follows its creation.
    controls.m_TextPauseDismiss = controls.m_ButtonPauseDismiss->FindInChildren<UILocalizedText>();
    controls.m_ButtonCommitOperation =
        button("Button Commit", "Key_Commit", 4, &Overlay::OnButtonPressedCommitOperation);
    // Shares slot 4 with the commit button, so the two lie on top of each other and only one of
    // them should be active at a time.
    controls.m_ButtonDismiss = button("Button Dismiss", "Key_Dismiss", 4, &Overlay::OnButtonPressedDismiss);
    BuildTimer(frame, k_overlayHeight, controls);
    const float top = GetButtonSlot(k_overlayHeight, 0).y;
    // Sits 60 above the button row and is 40 high, which leaves 20 between the note and the
    // buttons.
    overlay.m_ButtonInvalidTarget =
        BuildNote(frame, "Button Invalid Target", "OPS_US_InvalidTarget", {k_inset, top - 60}, {k_contentWidth, 40});
}

/// The tray that holds the frame, and its switch above the frame's top-left corner, left of the prompt, where it shows
/// while an operation does, with the frame hidden or not.
void BuildTray(SceneObject& object, SceneObject& frame, Overlay& overlay) {
    // The tray is a child of the overlay's object and not of the frame, because the frame is the
    // content it shows and hides; it would otherwise be switched off with it.
    auto& tray = object.CreateChild("Overlay Tray").AddComponent<OperationsOverlayTray>();
    tray.m_Content = frame;
    tray.m_startTrayHidden = false;
    // Dereferences the root from the controls, so the tray can only be built once the overlay and
    // its frame have been set up.
    SceneObject& root = *overlay.GetControls().m_OverlayRoot;
    engine::Button& button =
        W::Button(root, std::string(OperationsOverlayTray::k_switchName), "${Key_Hide}",
                  Place::FromTopLeft({0, -84}, {120, 44}), k_overlays.button.WithColor(k_look.button));
    // The tray keeps the label of its switch, so that the text can follow its state.
    tray.m_SwitchLabel = button.GetObject().FindInChildren<UILocalizedText>();
    button.GetClicked().Add(tray, [&tray] { tray.TrayState(); });
    overlay.m_TrayToggle = tray;
}

} // namespace

void OperationsOverlayUSBuilder::Build(engine::Scene& scene) {
    auto* made = CreateOverlay<Overlay>(scene, k_path, EPlayer::US);
    // Without a created overlay nothing else is built and the board references stay as they were.
    if (!made)
        return;
    auto& overlay = *made;
    SceneObject& object = overlay.GetObject();
    // Comes before the panels because they are all children of this frame. It also fills the
    // controls and the banner handle from the US look.
    SceneObject& frame =
        BuildFrame(object, k_overlayHeight, k_look, overlay.GetControls(), overlay.m_BannerHomelandSecurity);
    BuildWarOfIdeasPanel(frame, overlay);
    BuildDeployPanel(frame, overlay);
    BuildDisruptPanel(frame, overlay);
    BuildAlertPanel(frame, overlay);
    BuildReassessmentPanel(frame, overlay);
    BuildCardTestPanel(frame, overlay);
    BuildReservesPanel(frame, overlay);
    BuildButtons(frame, overlay);
    BuildTray(object, frame, overlay);
    BuildHelpTray(object, k_look, overlay.GetControls());
    // Registers the finished overlay where the rest of the board can find it. A scene without
    // board references still gets a complete overlay; only this registration is left out.
    if (BoardRefs* refs = InGameScene::FindRefs(scene))
        refs->m_OperationsOverlayUS = overlay;
}

} // namespace kestrovan

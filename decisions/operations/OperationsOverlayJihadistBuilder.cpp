/*
 * Builds the Jihadist operations overlay as a tree of scene objects and stores handles to its
 * parts in the overlay component. Build creates the component, then the frame, the panels, the
 * buttons and the help tray, and at the end registers the finished overlay in the board's
 * references. Target rows come from one function, which reads positions from a layout table and
 * empty places from a slot table, so panels differ by data rather than by code. The frame has to
 * come first, since panels and buttons are its children. Nothing here decides what to show:
 * optional parts start hidden, and button presses go to the overlay's methods.
 */
#include "decisions/operations/OperationsOverlayJihadistBuilder.h"

#include "board/BoardRefs.h"
#include "board/InGameScene.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/TokenTemplates.h"
#include "decisions/operations/OperationsOverlayJihadist.h"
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
// A reference to the shared theme, not a copy. It is const, so the WithInk and WithColor calls
// below yield separate styles and leave the theme as it is.
constexpr const build::Theme& k_overlays = build::Theme::k_overlays;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using Row = OperationsOverlayJihadist::OperationsTargetDisplay;

// The frame, the button slots and the timer are all placed from this height, so a change here
// moves them together.
constexpr float k_overlayHeight = 660;
// Holds four rows at most: the fourth starts at 3 * (84 + 8) = 276 and ends at 360, which leaves
// 60 free below it. A fifth would end at 452, outside the panel.
constexpr float k_panelHeight = 420;
constexpr Vector2 k_rowSize{k_contentWidth, 84};
constexpr float k_rowGap = 8;

// The note colour is the button colour with alpha 0xF0, slightly see-through; change both together
// to keep them matched. The frame, help buttons, command buttons and help tray take their look
// from here.
constexpr OverlayLook k_look{.frame = palette::k_jihadist,
                             .button = Color::FromBytes(0x33, 0x39, 0x1B),
                             .note = Color::FromBytes(0x33, 0x39, 0x1B, 0xF0),
                             .bannerName = "Banner Radicalization",
                             .bannerKey = "OPS_JH_Radicalization"};
// Used for the failure mark and also for the notes on the second line of a row, the initial test
// and the insufficient result.
constexpr Color k_failureInk = Color::FromBytes(0xB7, 0x1C, 0x1C);

// Slots count from 0 at the top of the panel, and y grows downwards. With a height of 84 and a gap
// of 8, slot 1 starts at 92, slot 2 at 184 and slot 3 at 276. Slots beyond the rows of a panel
// also serve to place boxes below them.
Vector2 RowPosition(int slot) {
    return {0, static_cast<float>(slot) * (k_rowSize.y + k_rowGap)};
}

/// A part's place, from the top-left corner of what holds it.
struct Part {
    // What the corner belongs to depends on the parent the part is built under, so moving a part
    // to another parent means converting its position.
    Vector2 position;
    Vector2 size;
};

/// Where a row's parts stand, from the row's top-left corner; the result's icon and mark stand in the result's place.
struct RowLayout {
    Part sourceName, displayCell, targetName, targetRoll, rollValue, rollResult, successResult, resultIcon, resultMark,
        resultCell, initialTest;
    /// The roll's label stands in the target's roll, and hides with it; else it stands in the row.
    bool bRollValueInTargetRoll = true;
    // Text key of the note on the second line. A layout that names no key gets the governance
    // test.
    const char* initialTestKey = "OPS_GovernanceTest";
};

/// A target row: the source, the cell, the target with its roll, the die, the outcome and its token on one line; the
/// notes on a second.
constexpr RowLayout k_targetRow{.sourceName = {{8, 4}, {120, 40}},
                                .displayCell = {{132, 4}, k_tokenSlot},
                                .targetName = {{176, 4}, {140, 40}},
                                .targetRoll = {{320, 4}, {110, 40}},
                                .rollValue = {{42, 0}, {66, 40}},
                                .rollResult = {{434, 4}, k_tokenSlot},
                                .successResult = {{478, 4}, {200, 40}},
                                .resultIcon = {{0, 0}, {150, 40}},
                                .resultMark = {{150, 0}, {50, 40}},
                                .resultCell = {{530, 4}, {150, 40}},
                                .initialTest = {{176, 52}, {250, 28}}};

/// The plots' row of a plot resolution: what they are, then the plots, the whole line wide for as many as a country
/// can hold.
constexpr RowLayout k_plotsRow = [] {
    // Starts from the common row, so the parts not set here keep their places there. The mark gets
    // no width, as plots have no success or failure. The result cell starts at 132 and is the
    // row's width less 140, so it ends 8 short of the right edge, the same margin as on the left.
    RowLayout layout = k_targetRow;
    layout.successResult = {{8, 4}, {120, 40}};
    layout.resultIcon = {{0, 0}, {120, 40}};
    layout.resultMark = {{0, 0}, {0, 40}};
    layout.resultCell = {{132, 4}, {k_rowSize.x - 140, 40}};
    return layout;
}();

/// The hit country's row of a plot resolution: up to three dice side by side and the country's new governance or
/// posture, the backlash and, for the United States, its prestige before and after; the funding and the prestige,
/// each a sentence, on the second line, whatever the dice show.
constexpr RowLayout k_plotResultRow{.sourceName = {{260, 4}, {60, 40}},
                                    .displayCell = {{8, 4}, k_tokenSlot},
                                    .targetName = {{330, 4}, {60, 40}},
                                    .targetRoll = {{52, 4}, k_tokenSlot},
                                    .rollValue = {{8, 48}, {292, 32}},
                                    .rollResult = {{96, 4}, k_tokenSlot},
                                    .successResult = {{0, 0}, k_rowSize},
                                    .resultIcon = {{310, 48}, {370, 32}},
                                    .resultMark = {{190, 4}, {60, 40}},
                                    .resultCell = {{140, 4}, {44, 40}},
                                    .initialTest = {{400, 12}, {280, 28}},
                                    .bRollValueInTargetRoll = false,
                                    .initialTestKey = "OPS_JH_PlotTroops"};

/// The places that each panel's rows fill.
constexpr RowSlots k_recruitSlots{.bCell = true, .bTargetName = true, .bTargetToken = true, .bDie = true};
// Serves two panels, the operations and the travel, since both move a cell from a source to a
// target. Recruiting has no source and no result token, so its slots leave those two out.
constexpr RowSlots k_moveSlots{
    .bSourceName = true, .bCell = true, .bTargetName = true, .bTargetToken = true, .bDie = true, .bResultCell = true};
// Used by the Anaconda panel, whose rows test a target without a source or a cell of their own.
constexpr RowSlots k_testSlots{.bTargetName = true, .bTargetToken = true, .bDie = true, .bResultCell = true};

// Draws the empty look of the chosen places. BuildRow calls it before it adds the real parts, so
// those come later among the row's children and stand over the empty look.
void AddSlots(SceneObject& root, const RowLayout& layout, const RowSlots& slots) {
    if (slots.bSourceName)
        AddNameLine(root, layout.sourceName.position, layout.sourceName.size);
    if (slots.bCell)
        AddSlot(root, layout.displayCell.position, k_tokenSlot);
    if (slots.bTargetName)
        AddNameLine(root, layout.targetName.position, layout.targetName.size);
    // The slot has the size of one token, although the roll's part may be wider: in the common row
    // it is 110 wide, and the rest is for the roll's label.
    if (slots.bTargetToken)
        AddSlot(root, layout.targetRoll.position, k_tokenSlot);
    if (slots.bDie)
        AddSlot(root, layout.rollResult.position, k_tokenSlot);
    // Here too a single token place is drawn, at the left end of a result cell that may be 150
    // wide and hold a row of tokens.
    if (slots.bResultCell)
        AddSlot(root, layout.resultCell.position, k_tokenSlot);
}

/// One target row, its parts where the layout puts them, over the empty look of the places that its panel fills; the
/// jihad choice below the outcome.
Row BuildRow(SceneObject& panel, OperationsOverlayJihadist& overlay, int slot, std::string name, const RowSlots& slots,
             const RowLayout& layout = k_targetRow) {
    // Collects handles to the parts and is returned by value; the scene objects belong to the
    // panel's tree, so copying or moving the row does not affect them.
    Row row;
    // White is also the default of the overlay's m_recruitBackgroundBaseColor, so a new recruit
    // row starts in the same colour that it has without a warning.
    engine::Image& background =
        W::Panel(panel, std::move(name), Place::FromTopLeft(RowPosition(slot), k_rowSize), Color::White());
    SceneObject& root = background.GetObject();
    row.m_TargetRoot = root;
    row.m_TargetBackground = background;
    AddSlots(root, layout, slots);
    // Both helpers take the parent as an argument because a part's position counts from its
    // parent, and some parts stand inside others.
    const auto label = [](SceneObject& parent, const char* partName, const Part& part) -> engine::RichLabel& {
        return W::Label(parent, partName, Place::FromTopLeft(part.position, part.size), k_overlays.body);
    };
    const auto place = [](SceneObject& parent, const char* partName, const Part& part) -> SceneObject& {
        return W::Group(parent, partName, Place::FromTopLeft(part.position, part.size));
    };
    row.m_SourceCountryName = label(root, "Source Name", layout.sourceName);

    SceneObject& cell = place(root, "Display Cell", layout.displayCell);
    row.m_DisplayCell = cell;
    row.m_LocatorCellToken =
        W::Locator<KestrovanAnimationLocator>(cell, "Locator", Place::FromTopLeft({0, 0}, k_tokenSlot), k_tokenRow);

    row.m_TargetCountryName = label(root, "Target Name", layout.targetName);
    SceneObject& roll = place(root, "Target Roll", layout.targetRoll);
    row.m_TargetRoll = roll;
    row.m_LocatorTargetRollToken =
        W::Locator<KestrovanAnimationLocator>(roll, "Locator", Place::FromTopLeft({0, 0}, k_tokenSlot), k_tokenRow);
    // The flag and the layout's position must agree. In the common row {42, 0} counts from the
    // roll at 320, so the label stands at 362 in the row. In the plot result row {8, 48} counts
    // from the row itself, and the label stays visible when the roll's group is hidden.
    row.m_TargetRollValue = label(layout.bRollValueInTargetRoll ? roll : root, "Roll Value", layout.rollValue);

    SceneObject& die = place(root, "Roll Result", layout.rollResult);
    row.m_RollResult = die;
    row.m_LocatorDieRollToken =
        W::Locator<KestrovanAnimationLocator>(die, "Locator", Place::FromTopLeft({0, 0}, k_tokenSlot), k_tokenRow);

    // Groups the icon and both marks, so hiding it hides all three. A mark shows when both the
    // group and the mark itself are active.
    SceneObject& success = place(root, "Success Result", layout.successResult);
    row.m_SuccessResult = success;
    row.m_TextResultIcon = label(success, "Result Icon", layout.resultIcon);
    const Part& mark = layout.resultMark;
    // The success and failure marks take the same place, so they are meant to show one at a time;
    // both start hidden.
    row.m_ResultSuccessObj =
        W::KeyText(success, "Success", "OPS_JH_Success", Place::FromTopLeft(mark.position, mark.size),
                   k_overlays.body.WithInk(k_successInk))
            .GetObject();
    row.m_ResultFailureObj =
        W::KeyText(success, "Failure", "OPS_JH_Failure", Place::FromTopLeft(mark.position, mark.size),
                   k_overlays.body.WithInk(k_failureInk))
            .GetObject();
    // A child of the row and not of the outcome's group, so it does not hide with that group and
    // its position counts from the row.
    row.m_LocatorResultCellToken = W::Locator<KestrovanAnimationLocator>(
        root, "Result Cell", Place::FromTopLeft(layout.resultCell.position, layout.resultCell.size), k_tokenRow);

    // The two jihad buttons share one place, at the right end of the second line. The notes beside
    // them end earlier: insufficient at 172, initial test at 426 and automatic success at 554,
    // while the buttons start at 560.
    engine::Button& minor =
        W::Button(root, "Button Minor Jihad", "OPS_JH_MinorJihad", Place::FromTopLeft({560, 48}, {120, 32}),
                  k_overlays.button.WithColor(k_choiceColor));
    engine::Button& major =
        W::Button(root, "Button Major Jihad", "OPS_JH_MajorJihad", Place::FromTopLeft({560, 48}, {120, 32}),
                  k_overlays.button.WithColor(k_choiceColor));
    // Each button selects the option that made it interactable: the major button the major hint, and the other way
    // round, through the crosswise names of the overlay.
    const engine::Handle<engine::Button> minorHandle = minor, majorHandle = major;
    // The callback runs long after this function has returned, so it holds a copy of the button's
    // handle and resolves it at the press. It captures no reference to the row, which is still to
    // be moved into a vector.
    major.GetClicked().Add(overlay,
                           [&overlay, majorHandle] { overlay.OnButtonPressedSelectMinorJihad(majorHandle.Get()); });
    minor.GetClicked().Add(overlay,
                           [&overlay, minorHandle] { overlay.OnButtonPressedSelectMajorJihad(minorHandle.Get()); });
    // Both start hidden, outside the loop at the end, which handles scene objects and not button
    // components.
    minor.GetObject().SetActive(false);
    major.GetObject().SetActive(false);
    row.m_ButtonMinorJihad = minor;
    row.m_ButtonMajorJihad = major;
    // An empty group of one by one rather than a button; it gives the handle an object, which the
    // hiding loop below dereferences like the others.
    row.m_RemoveButton = W::Group(root, "Remove Button", Place::FromTopLeft({0, 0}, {1, 1}));

    const Part& test = layout.initialTest;
    // Two handles are kept: the object to show or hide the note, and the text component to reach
    // its wording.
    UILocalizedText& initialTest =
        W::KeyText(root, "Initial Test", layout.initialTestKey, Place::FromTopLeft(test.position, test.size),
                   k_overlays.note.WithInk(k_failureInk));
    row.m_initialTestObj = initialTest.GetObject();
    row.m_initialTestLabel = initialTest;
    row.m_resultInsufficentObj =
        W::KeyText(root, "Insufficient", "OPS_JH_Insufficient", Place::FromTopLeft({8, 52}, {164, 28}),
                   k_overlays.note.WithInk(k_failureInk))
            .GetObject();
    row.m_autoSuccessLabel = W::KeyText(root, "Auto Success", "OPS_AutoSuccess",
                                        Place::FromTopLeft({434, 52}, {120, 28}), k_overlays.note.WithInk(k_successInk))
                                 .GetObject();
    // Must stay after the assignments above, since it dereferences each handle. It hides what
    // depends on a result or a special case; the names, the cell and the target's roll stay
    // active.
    for (const auto* part :
         {&row.m_initialTestObj, &row.m_resultInsufficentObj, &row.m_autoSuccessLabel, &row.m_ResultSuccessObj,
          &row.m_ResultFailureObj, &row.m_SuccessResult, &row.m_RollResult, &row.m_RemoveButton})
        (*part)->SetActive(false);
    return row;
}

// The index in the result equals the slot on screen, counted from the top, and a count of 0 gives
// an empty vector. The plot resolution does not use this function, because some of its rows share
// a slot.
std::vector<Row> BuildRows(SceneObject& panel, OperationsOverlayJihadist& overlay, int count, const RowSlots& slots) {
    std::vector<Row> rows;
    for (int slot = 0; slot < count; ++slot)
        rows.push_back(BuildRow(panel, overlay, slot, "Row " + std::to_string(slot), slots));
    return rows;
}

// The qualifier in the body is needed: inside this namespace the function's own name hides the
// shared one that the using directive brings in.
engine::Handle<SceneObject> BuildHelpButton(SceneObject& panel, OperationsOverlayJihadist& overlay,
                                            std::string helpKey) {
    return overlay_frame::BuildHelpButton(panel, overlay, std::move(helpKey), k_look.button);
}

// Fixes one height for the panels, so they can take turns in the same area of the frame. The
// qualified call is needed here for the same reason as in BuildHelpButton.
SceneObject& BuildPanel(SceneObject& frame, std::string name) {
    return overlay_frame::BuildPanel(frame, std::move(name), k_panelHeight);
}

/// The frame with its header; returns the frame.
SceneObject& BuildHeader(SceneObject& object, OperationsOverlayJihadist& overlay) {
    // Takes the overlay's controls and banner handle along with the look, so the shared frame code
    // can work without knowing this overlay's type.
    SceneObject& frame =
        BuildFrame(object, k_overlayHeight, k_look, overlay.GetControls(), overlay.m_BannerRadicalization);
    // Aligned to the right: the group is 120 wide and starts 120 plus the inset before the
    // overlay's right edge, so it ends exactly at the inset.
    SceneObject& reserveValue =
        W::Group(frame, "Reserve Value", Place::FromTopLeft({k_overlayWidth - k_inset - 120, 10}, {120, 44}));
    overlay.m_ReserveValueDisplay = reserveValue;
    reserveValue.SetActive(false);
    return frame;
}

// Serves jihads as well as the placing of plots, which is why it has two help buttons on one panel
// and the result boxes of a major jihad below its rows.
void BuildOperationsPanel(SceneObject& root, OperationsOverlayJihadist& overlay) {
    SceneObject& panel = BuildPanel(root, "Operations");
    overlay.m_OperationsRoot = panel;
    overlay.m_OperationsTargetDisplays = BuildRows(panel, overlay, 3, k_moveSlots);
    overlay.m_JihadHelpButton = BuildHelpButton(panel, overlay, "OPS_JH_Help_Jihad");
    overlay.m_PlotHelpButton = BuildHelpButton(panel, overlay, "OPS_JH_Help_Plot");

    // The three rows fill slots 0 to 2, so the boxes take the free place of slot 3, a further 8
    // down. They run from 284 to 356, within the panel's 420.
    const Vector2 resultPosition = RowPosition(3) + Vector2{0, 8};
    const Vector2 resultSize{k_contentWidth, 72};
    // Makes a hidden box with its caption. All three boxes get the same place, and the caption
    // ends at 312, which leaves the space from 320 on for tokens and amounts.
    const auto result = [&](const char* name, const char* key) -> SceneObject& {
        SceneObject& object =
            W::Panel(panel, name, Place::FromTopLeft(resultPosition, resultSize), k_look.note).GetObject();
        W::KeyText(object, "Text", key, Place::FromTopLeft({12, 0}, {300, resultSize.y}),
                   k_overlays.body.WithInk(k_light));
        object.SetActive(false);
        return object;
    };
    SceneObject& failure = result("Major Jihad Failure", "OPS_JH_MajorJihadFailure");
    overlay.m_MajorJihadFailure = failure;
    overlay.m_MajorJihadFailureToken =
        W::Locator<KestrovanAnimationLocator>(failure, "Token", Place::FromTopLeft({320, 16}, k_tokenSlot), k_tokenRow);
    SceneObject& success = result("Major Jihad Success", "OPS_JH_MajorJihadSuccess");
    overlay.m_MajorJihadSuccess = success;
    overlay.m_MajorJihaSuccessToken =
        W::Locator<KestrovanAnimationLocator>(success, "Token", Place::FromTopLeft({320, 16}, k_tokenSlot), k_tokenRow);
    // Inside the success box, so it hides with it. Its children count from the group: the change
    // at 150 stands at 380 + 150 = 530 in the box.
    SceneObject& funding = W::Group(success, "Funding", Place::FromTopLeft({380, 0}, {300, resultSize.y}));
    overlay.m_MajorJihadSuccessFunding = funding;
    W::KeyText(funding, "Caption", "Map_JHFunding", Place::FromTopLeft({0, 0}, {150, resultSize.y}),
               k_overlays.body.WithInk(k_light));
    overlay.m_MajorJihadSuccessFundingChange =
        W::Label(funding, "Change", Place::FromTopLeft({150, 0}, {60, resultSize.y}), k_overlays.body.WithInk(k_light));
    overlay.m_MajorJihadSuccessFundingResult =
        W::Label(funding, "Result", Place::FromTopLeft({220, 0}, {60, resultSize.y}), k_overlays.body.WithInk(k_light));
    overlay.m_MajorJihadPakistanArsenal = result("Major Jihad Pakistan Arsenal", "OPS_JH_PakistanArsenal");
}

// The plots and the hit country fill the two upper slots, and the notes and the Schengen box use
// the space below them.
void BuildPlotResolvePanel(SceneObject& root, OperationsOverlayJihadist& overlay) {
    SceneObject& panel = BuildPanel(root, "Plot Resolve");
    overlay.m_PlotResolveRoot = panel;
    // Row 0 holds the plots; rows 1 to 3 share the place below it, since only the hit country's kind shows.
    // They show only with the plots and the outcome, and need no empty look.
    std::vector<Row> rows{BuildRow(panel, overlay, 0, "Row 0", {}, k_plotsRow)};
    // The position in the vector tells the kind of country, not the place on screen: the three
    // rows are all built in slot 1. Reordering them would change which row a kind finds.
    for (int type = 1; type <= 3; ++type)
        rows.push_back(BuildRow(panel, overlay, 1, "Row " + std::to_string(type), {}, k_plotResultRow));
    overlay.m_PlotResolveTargetDisplays = std::move(rows);
    overlay.m_PlotResolveHelpButton = BuildHelpButton(panel, overlay, "OPS_JH_Help_PlotResolution");

    // Slot 2 is the first one free of rows, at 184. The notes run from there to 220, and the
    // Schengen box from 228 to 340.
    const float notesTop = RowPosition(2).y;
    const auto note = [&](const char* name, const char* key, float x) -> SceneObject& {
        SceneObject& object =
            W::Panel(panel, name, Place::FromTopLeft({x, notesTop}, {330, 36}), k_look.note).GetObject();
        W::KeyText(object, "Text", key, Place::FromTopLeft({10, 0}, {310, 36}), k_overlays.note.WithInk(k_warningInk));
        object.SetActive(false);
        return object;
    };
    // One note stands at the left edge and the other ends at the right edge, so both can be shown
    // at once.
    overlay.m_PlotResolveTroopsRoot = note("Troops", "OPS_JH_PlotTroops", 0);
    overlay.m_PlotResolveVelmoraRoot = note("Card Group", "OPS_JH_PlotGroup", k_contentWidth - 330);

    SceneObject& schengen =
        W::Panel(panel, "Schengen", Place::FromTopLeft({0, notesTop + 44}, {k_contentWidth, 112}), k_look.note)
            .GetObject();
    schengen.SetActive(false);
    overlay.m_PlotResolveSchengenRoot = schengen;
    W::KeyText(schengen, "Caption", "OPS_JH_Schengen", Place::FromTopLeft({10, 0}, {k_contentWidth - 20, 28}),
               k_overlays.note.WithInk(k_light));
    // Dice and postures are gathered apart, because the overlay's single token list needs all the
    // dice before the postures, while the loop makes them by neighbour.
    std::vector<engine::Handle<KestrovanAnimationLocator>> dice, postures;
    for (int neighbour = 0; neighbour < 2; ++neighbour) {
        const float top = 30 + static_cast<float>(neighbour) * 40;
        // Names are appended, not assigned, so the index matches the neighbour just because the
        // overlay's list starts out empty.
        overlay.m_PlotResolveSchengenNames.emplace_back(W::Label(schengen, "Name " + std::to_string(neighbour),
                                                                 Place::FromTopLeft({10, top}, {260, 38}),
                                                                 k_overlays.body.WithInk(k_light)));
        dice.emplace_back(W::Locator<KestrovanAnimationLocator>(
            schengen, "Die " + std::to_string(neighbour), Place::FromTopLeft({280, top}, k_tokenSlot), k_tokenRow));
        postures.emplace_back(W::Locator<KestrovanAnimationLocator>(
            schengen, "Posture " + std::to_string(neighbour), Place::FromTopLeft({330, top}, k_tokenSlot), k_tokenRow));
    }
    // The resulting order is die 0, die 1, posture 0, posture 1. The posture of neighbour n is
    // therefore at n + 2, and the order must hold for code that picks tokens by index.
    overlay.m_PlotResolveSchengenTokens = dice;
    overlay.m_PlotResolveSchengenTokens.insert(overlay.m_PlotResolveSchengenTokens.end(), postures.begin(),
                                               postures.end());
}

void BuildReservesPanel(SceneObject& root, OperationsOverlayJihadist& overlay) {
    SceneObject& panel = BuildPanel(root, "Reserves");
    overlay.m_ReservesRoot = panel;
    overlay.m_ReservesHelpButton = BuildHelpButton(panel, overlay, "OPS_JH_Help_Reserves");
    BuildReservesAmounts(panel, overlay.m_ReservesBeforeAmount, overlay.m_ReservesAfterAmount);
}

// Several buttons share a slot: pause and plot reroll stand in 3, and commit, dismiss and plot
// continue in 4. Those of one slot have to be shown in turn, or they cover each other.
void BuildButtons(SceneObject& frame, OperationsOverlayJihadist& overlay) {
    using Overlay = OperationsOverlayJihadist;
    OperationsOverlayControls& controls = overlay.GetControls();
    // Takes a pointer to a member function, so a handler must be a method of the overlay without
    // arguments and without a result.
    const auto button = [&](const char* name, const char* key, int index, void (Overlay::*press)()) {
        return BuildCommandButton(frame, overlay, name, key, GetButtonSlot(k_overlayHeight, index), press,
                                  k_look.button);
    };
    controls.m_ButtonUseReserves =
        button("Button Use Reserves", "Key_UseReserves", 0, &Overlay::OnButtonPressedUseReserves);
    controls.m_ButtonUndo = button("Button Undo", "Key_Undo", 1, &Overlay::OnButtonPressedUndo);
    controls.m_ButtonCommitOperation =
        button("Button Commit", "Key_Commit", 4, &Overlay::OnButtonPressedCommitOperation);
    controls.m_ButtonPauseDismiss = button("Button Pause", "Key_Pause", 3, &Overlay::OnButtonPressedPauseDismiss);
    // Looks up the text inside the pause button, so it has to follow the button's creation. The
    // handle lets the overlay change the label between pausing and going on.
    controls.m_TextPauseDismiss = controls.m_ButtonPauseDismiss->FindInChildren<UILocalizedText>();
    controls.m_ButtonDismiss = button("Button Dismiss", "Key_Dismiss", 4, &Overlay::OnButtonPressedDismiss);
    overlay.m_ButtonPlotReroll =
        button("Button Plot Reroll", "OPS_JH_PlotReroll", 3, &Overlay::OnButtonPressedPlotReroll);
    overlay.m_ButtonPlotContinue =
        button("Button Plot Continue", "Key_Continue", 4, &Overlay::OnButtonPressedPlotContinue);
    BuildTimer(frame, k_overlayHeight, controls);

    // The strip starts 60 above the buttons and is 40 high, which leaves 20 between them. It is a
    // child of the frame and not of the recruit panel, so hiding that panel does not hide the
    // warning.
    const float top = GetButtonSlot(k_overlayHeight, 0).y;
    SceneObject& warning =
        W::Panel(frame, "Recruit Warning", Place::FromTopLeft({k_inset, top - 60}, {k_contentWidth, 40}), k_look.note)
            .GetObject();
    W::KeyText(warning, "Text", "OPS_JH_RecruitWarning", Place::FromTopLeft({10, 0}, {k_contentWidth - 20, 40}),
               k_overlays.body.WithInk(k_warningInk));
    warning.SetActive(false);
    overlay.m_RecruitWarning = warning;
}

} // namespace

void OperationsOverlayJihadistBuilder::Build(engine::Scene& scene) {
    auto* made = CreateOverlay<OperationsOverlayJihadist>(scene, k_path, EPlayer::JIHADIST);
    // Without a new overlay there is nothing to fill, so nothing is built and the board's
    // references stay as they were.
    if (!made)
        return;
    auto& overlay = *made;
    SceneObject& object = overlay.GetObject();
    SceneObject& frame = BuildHeader(object, overlay);

    SceneObject& recruit = BuildPanel(frame, "Recruit");
    overlay.m_RecruitRoot = recruit;
    overlay.m_RecruitTargetDisplays = BuildRows(recruit, overlay, 3, k_recruitSlots);
    overlay.m_RecruitHelpButton = BuildHelpButton(recruit, overlay, "OPS_JH_Help_Recruit");

    SceneObject& travel = BuildPanel(frame, "Travel");
    overlay.m_TravelRoot = travel;
    overlay.m_TravelTargetDisplays = BuildRows(travel, overlay, 3, k_moveSlots);
    overlay.m_TravelHelpButton = BuildHelpButton(travel, overlay, "OPS_JH_Help_Travel");

    BuildOperationsPanel(frame, overlay);
    BuildPlotResolvePanel(frame, overlay);
    BuildReservesPanel(frame, overlay);

    // The one panel with four rows; they end at 360, within its height of 420.
    SceneObject& anaconda = BuildPanel(frame, "Anaconda");
    overlay.m_AnacondaRoot = anaconda;
    overlay.m_AnacondaTargetDisplays = BuildRows(anaconda, overlay, 4, k_testSlots);
    overlay.m_AnacondaHelpButton = BuildHelpButton(anaconda, overlay, "OPS_JH_Help_Anaconda");

    BuildButtons(frame, overlay);
    // The tray goes on the overlay's root object rather than on the frame, unlike the panels and
    // buttons.
    BuildHelpTray(object, k_look, overlay.GetControls());
    // Comes last, so whoever reaches the overlay through the references finds its handles filled.
    // A scene without such references still gets the overlay, just without this entry.
    if (BoardRefs* refs = InGameScene::FindRefs(scene))
        refs->m_OperationsOverlayJihadist = overlay;
}

} // namespace kestrovan

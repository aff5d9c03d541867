/*
 * Holds the table that ties a callout's type number to the scene element it marks. Three small
 * helpers build the rows: one for an element's own rectangle, one for a track measured by its
 * children, and one for a part of the magnified card. The scene builder makes a ring for each row
 * and files it under the row's type, and the ring then keeps a reference to its row. The table is
 * therefore built once, on first use, and stays unchanged afterwards. A type must be unique, not
 * negative and below TutorialPanelRefs::k_calloutTypeCount, because it serves as an index there.
 */
#include "board/tutorial/TutorialCalloutTargets.h"

namespace kestrovan {
namespace {

using Extent = TutorialCalloutTarget::Extent;

// The parts of a card's face, as the card's template lays them out.
constexpr engine::Rect k_cardWhole{0, 0, 1, 1};
// Fractions count from the card's top-left corner, x and y first, then width and height. On a card
// 500 wide and 700 high with its lower left corner at the screen's origin, this part covers x 0 to
// 100 and y 609 to 700.
constexpr engine::Rect k_cardOperations{0, 0, 0.2f, 0.13f};
// Starts at 0.17 of the width while the operations part ends at 0.2, so the two parts share a
// narrow strip.
constexpr engine::Rect k_cardNumber{0.17f, 0.01f, 0.4f, 0.11f};
constexpr engine::Rect k_cardTitle{0.03f, 0.13f, 0.94f, 0.17f};
// Spans 0.29 to 0.85 of the height: it begins just above the title part's lower end at 0.3 and
// stops where the mark's part begins. When the card's template changes, these fractions have to be
// adjusted by hand.
constexpr engine::Rect k_cardEvent{0.05f, 0.29f, 0.9f, 0.56f};
constexpr engine::Rect k_cardMark{0.03f, 0.85f, 0.94f, 0.14f};

// These prefixes are macros because adjacent string literals are joined at compile time, which a
// string_view constant would not allow. The joined literal lives as long as the program, so the
// rows can hold plain views of it. Each prefix ends in a slash: KESTROVAN_HUD "Turn" becomes "/HUD
// Canvas/Upper HUD/Turn".
#define KESTROVAN_HUD "/HUD Canvas/Upper HUD/"
#define KESTROVAN_JIHADIST "/Game Canvas/Operations Overlay Jihadist/Overlay Root/Frame/"
#define KESTROVAN_US "/Game Canvas/Operations Overlay US/Overlay Root/Frame/"
#define KESTROVAN_BOARD "/Board Canvas/"

// Shared by the card rows, which differ only in type, part and description. While nothing shows at
// this path, their rings stay invisible.
constexpr std::string_view k_magnified = "/Magnify Canvas/Tutorial Magnify Place";

// Leaves `extent` and `part` at their defaults, the element's own rectangle and the whole of it.
// The order of the paths matters to the caller, since the first one that shows wins even when a
// later one shows too.
TutorialCalloutTarget Own(int type, std::vector<std::string_view> paths, std::string_view what) {
    return {.type = type, .paths = std::move(paths), .what = what};
}

// Takes a single path and measures the shown children, so the ring grows or shrinks with them from
// frame to frame. An element without children would never get a visible ring from such a row.
TutorialCalloutTarget Track(int type, std::string_view path, std::string_view what) {
    return {.type = type, .paths = {path}, .extent = Extent::Children, .what = what};
}

// The part is cut from the magnify place's own rectangle, so its fractions hold at whatever size
// the card is shown.
TutorialCalloutTarget Card(int type, const engine::Rect& part, std::string_view what) {
    return {.type = type, .paths = {k_magnified}, .part = part, .what = what};
}

// The rows stand in ascending order of type for the reader; the lookup goes by the number and not
// by the position, so gaps are fine and leave an empty slot. Two types may mark the same element,
// as 9 and 39 do with the funding track, and each still needs its own row because each gets its
// own ring. A new type above 95 also needs a higher k_calloutTypeCount.
std::vector<TutorialCalloutTarget> BuildTargets() {
    return {
        Own(0, {KESTROVAN_US "War Of Ideas/Row 0"}, "the US overlay's War of Ideas target row"),
        Track(2, KESTROVAN_BOARD "Track Victory", "the victory track"),
        Track(3, KESTROVAN_BOARD "Track Prestige", "the prestige track"),
        Own(4,
            {"/Game Canvas/Popups/Country Test", "/Game Canvas/Popups/End Turn", "/Game Canvas/Popups/Prestige Roll",
             "/Game Canvas/Popups/Covert Action", "/Game Canvas/Popups/Select Posture"},
            "the open popup: a country test, the end of the turn, a prestige roll"),
        Own(5, {KESTROVAN_BOARD "Available Plots"}, "the box of plots that are not placed"),
        Own(7, {KESTROVAN_HUD "Turn"}, "the status bar's turn and action round"),
        Own(8, {KESTROVAN_BOARD "Event Markers"}, "the event markers' box"),
        Track(9, KESTROVAN_BOARD "Track Funding", "the funding track"),
        Track(10, KESTROVAN_BOARD "Track AvailableCells", "the track of the cells not yet on the map"),
        Own(11, {KESTROVAN_JIHADIST "Button Commit"}, "the Jihadist overlay's Commit button"),
        Own(12, {KESTROVAN_JIHADIST "Travel"}, "the Jihadist overlay's travel rows"),
        // Shown while cells are sent far and before any test opens, so they mark the rows that will roll.
        Own(13, {KESTROVAN_JIHADIST "Travel/Row 1"}, "the Jihadist overlay's second travel row"),
        Own(14, {KESTROVAN_JIHADIST "Travel/Row 2"}, "the Jihadist overlay's third travel row"),
        Own(15, {KESTROVAN_JIHADIST "Travel/Row 0"}, "the Jihadist overlay's first travel row"),
        Track(16, KESTROVAN_BOARD "Track WorldPosture", "the world posture track"),
        Own(17, {KESTROVAN_HUD "US Posture"}, "the status bar's US posture"),
        Own(18, {KESTROVAN_JIHADIST "Recruit"}, "the Jihadist overlay's recruit rows"),
        Own(19, {KESTROVAN_JIHADIST "Recruit/Row 0"}, "the first recruit row: its die and result"),
        Own(20, {KESTROVAN_JIHADIST "Recruit/Row 1"}, "the second recruit row"),
        Own(21, {KESTROVAN_JIHADIST "Operations/Row 0"}, "the first jihad row"),
        Own(22, {KESTROVAN_JIHADIST "Operations/Row 1"}, "the second jihad row"),
        Own(23, {KESTROVAN_JIHADIST "Operations/Row 2"}, "the third jihad row"),
        Own(24, {KESTROVAN_JIHADIST "Operation Type"}, "the Jihadist overlay's operation"),
        Own(25, {KESTROVAN_JIHADIST "Ops Value"}, "the Jihadist overlay's operations points"),
        Own(26,
            {KESTROVAN_JIHADIST "Operations/Major Jihad Success", KESTROVAN_JIHADIST "Operations/Major Jihad Failure",
             KESTROVAN_JIHADIST "Operations/Major Jihad Pakistan Arsenal"},
            "the major jihad's line in the Jihadist overlay"),
        Own(27, {KESTROVAN_US "War Of Ideas"}, "the US overlay's War of Ideas"),
        Own(28, {KESTROVAN_US "War Of Ideas/Result 0"}, "the War of Ideas result"),
        Track(30, "/Map Regions", "the region buttons beside the map"),
        Own(31, {"/HUD Canvas/Upper HUD"}, "the status bar"),
        Track(32, KESTROVAN_BOARD "Track AvailableCells", "the track of the cells not yet on the map"),
        Track(33, KESTROVAN_BOARD "Track USPosture", "the US posture track"),
        Track(34, KESTROVAN_BOARD "Track WorldPosture", "the world posture track"),
        Own(35, {KESTROVAN_HUD "US Posture"}, "the status bar's US posture"),
        Own(36, {"/Map Regions/Region ${Key_Region_MiddleEast}"}, "the Middle East's region button"),
        Track(37, KESTROVAN_BOARD "Track AvailableTroops", "the troop track"),
        Track(39, KESTROVAN_BOARD "Track Funding", "the funding track"),
        Track(41, KESTROVAN_BOARD "Track Victory", "the victory track"),
        Track(43, KESTROVAN_BOARD "Track AvailableCells", "the track of the cells not yet on the map"),
        Track(44, KESTROVAN_BOARD "Track AvailableCells", "the track of the cells not yet on the map"),
        Track(45, KESTROVAN_BOARD "Track Funding", "the funding track"),
        Own(46, {KESTROVAN_HUD "Jihadist"}, "the status bar's Jihadist side: hand and reserves"),
        Own(48, {KESTROVAN_HUD "World Posture"}, "the status bar's world posture"),
        Own(49, {KESTROVAN_US "War Of Ideas/Test"}, "the War of Ideas test line"),
        Own(50, {KESTROVAN_US "Button Commit"}, "the US overlay's Commit button"),
        Own(51, {KESTROVAN_HUD "Prestige Level"}, "the status bar's prestige"),
        Own(52, {KESTROVAN_HUD "Jihadist"}, "the status bar's Jihadist side: hand and reserves"),
        Own(53, {KESTROVAN_BOARD "Hand"}, "the hand"),
        Track(54, KESTROVAN_BOARD "Track ReservesUS", "the US reserves track"),
        Own(55, {KESTROVAN_BOARD "Hand"}, "the hand"),
        // The first troop of a deployment is picked on the track, as the later ones are.
        Track(57, KESTROVAN_BOARD "Track AvailableTroops", "the troop track"),
        Track(58, KESTROVAN_BOARD "Track AvailableTroops", "the troop track"),
        Own(59, {"/Game Canvas/Decision Bar/Button Deploy Complete"}, "the Deploy Complete button"),
        Own(60, {KESTROVAN_US "Disrupt"}, "the US overlay's disrupt"),
        // A regime change rolls for prestige in the overlay's third result row, and opens no popup for it.
        Own(62, {"/Game Canvas/Popups/Prestige Roll", KESTROVAN_US "Deploy/Result 2"},
            "the prestige roll: its popup, or the regime change's row in the US overlay"),
        Own(63, {"/Banner Canvas/Banners"}, "the action banners"),
        Own(73, {KESTROVAN_BOARD "Hand"}, "the hand"),
        Card(74, k_cardOperations, "the magnified card's operations value"),
        Track(75, KESTROVAN_BOARD "Track AvailableCells", "the track of the cells not yet on the map"),
        Card(76, k_cardWhole, "the magnified card"),
        Track(77, KESTROVAN_BOARD "Track AvailableTroops", "the troop track"),
        Own(78, {KESTROVAN_US "War Of Ideas/Total Modifier"}, "the War of Ideas modifiers' total"),
        Own(79, {KESTROVAN_US "War Of Ideas/Result 0"}, "the War of Ideas result"),
        Own(80, {KESTROVAN_HUD "Jihadist"}, "the status bar's Jihadist side: hand and reserves"),
        Own(81, {KESTROVAN_BOARD "Resolving"}, "the card being resolved"),
        Track(82, KESTROVAN_BOARD "Track Victory", "the victory track"),
        Card(83, k_cardEvent, "the magnified card's event text"),
        Card(84, k_cardOperations, "the magnified card's operations value"),
        Own(85, {KESTROVAN_BOARD "Event Markers/markers-jihadist-permanent"}, "the Jihadist's lasting event markers"),
        Own(86, {KESTROVAN_BOARD "Event Markers/markers-jihadist-lapsing"}, "the Jihadist's lapsing event markers"),
        Own(87, {KESTROVAN_HUD "Prestige Modifier"}, "the status bar's prestige modifier"),
        Own(88, {KESTROVAN_BOARD "Removed Pile"}, "the removed cards' pile"),
        Track(89, KESTROVAN_BOARD "Track Victory", "the victory track"),
        Card(90, k_cardOperations, "the magnified card's operations value"),
        Card(91, k_cardTitle, "the magnified card's title"),
        Card(92, k_cardEvent, "the magnified card's event text"),
        Card(93, k_cardNumber, "the magnified card's number"),
        Card(94, k_cardMark, "the magnified card's removal or lapsing mark"),
        Track(95, KESTROVAN_BOARD "Track ReservesJihadist", "the Jihadist reserves track"),
    };
}

#undef KESTROVAN_HUD
#undef KESTROVAN_JIHADIST
#undef KESTROVAN_US
#undef KESTROVAN_BOARD

} // namespace

// The static is filled on the first call, and later calls return a view of the same rows. The
// callout frames store references into it, so the vector must not be changed or rebuilt while they
// live.
std::span<const TutorialCalloutTarget> GetTutorialCalloutTargets() {
    static const std::vector<TutorialCalloutTarget> s_targets = BuildTargets();
    return s_targets;
}

} // namespace kestrovan

/*
 * Draws the operations overlays in many states and checks the layout by measuring it. The first
 * suite fills every row of an operation at two screen sizes and looks for parts outside the
 * window, texts wider than their place and rows that overlap. The second opens operations without
 * any target and reads the saved picture back to see that their rows are not blank. Each case
 * builds a fixture of its own and saves a screenshot under the working directory, so a failure can
 * also be looked at.
 */
#include "board/tokens/KestrovanToken.h"
#include "engine/backend/sdl/images/Png.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "tests/decisions/operations/OverlayFixture.h"

#include <filesystem>
#include <map>

namespace kestrovan {
namespace {

using enum SelectionHint;
using enum OperationStep;

// The name becomes part of both the screenshot's file name and the test's name, so it has to suit
// both.
struct PictureCase {
    engine::Vector2 screen;
    const char* name;
};

/// An operation as it stands before its commit, with every row it can fill; a plot resolution in a country of each
/// kind, with the most dice that each shows.
struct OperationCase {
    SelectionHint operation;
    const char* name;
    // Both stay 0 for operations other than a plot resolution. A type above 0 turns on the checks
    // of the hit country and is also the index of its row.
    std::int32_t plotCountry = 0;
    std::int32_t plotCountryType = 0;
};

// The names must differ, since each one names a screenshot and an equal name would overwrite the
// earlier picture. The three resolutions have types 2, 1 and 3, so each fills another row.
constexpr OperationCase k_operations[] = {
    {Recruit, "recruit"},
    {Travel, "travel"},
    {Jihad, "jihad"},
    {Plot, "plot"},
    {PlotToken, "wmd"},
    {ResolvePlot, "resolution", OverlayFixture::k_france, 2},
    {ResolvePlot, "resolution-muslim", OverlayFixture::k_iraq, 1},
    {ResolvePlot, "resolution-us", OverlayFixture::k_unitedStates, 3},
    {ScenarioSetup, "anaconda"},
    {PlayForReserves, "reserves"},
};

// Type 1 gets a value of 3 and a backlash, and the other types get 4 and none. Only three of the
// four rolls are filled; the last has 0 for both its die and its country. Funding falls by 2 to 7
// and prestige from 6 to 5, so both changes have something to show.
GameData::PlayerPlotResolveState MakeResolveState(const OperationCase& operation) {
    return {.plotCountryInstanceID = operation.plotCountry,
            .plotCountryType = operation.plotCountryType,
            .plotValue = operation.plotCountryType == 1 ? 3 : 4,
            .fundingChange = -2,
            .newFunding = 7,
            .backlash = operation.plotCountryType == 1 ? 1 : 0,
            .oldPrestige = 6,
            .newPrestige = 5,
            .governanceRollTarget = 2,
            .plotGovernanceRolls = {5, 3, 6, 0},
            .plotGovernanceCountryIds = {operation.plotCountry, OverlayFixture::k_germany, OverlayFixture::k_spain, 0},
            .newGovernancePosture = 2};
}

// Builds the events that bring one operation to its fullest display. Reserves and plot resolutions
// have events of their own and return early; the other operations share one set of three rows.
std::vector<std::byte> ShowOperation(const OperationCase& tested) {
    const SelectionHint operation = tested.operation;
    using Display = GameEvent::OperationsDisplay;
    if (operation == PlayForReserves)
        return test::FrameEvents(Step(operation, Open, {.operations_points = ReservesValue{1, 3, 2}.Pack()}),
                                 GameEvent::UsedReserves{OverlayFixture::k_jihadist, 2});
    if (operation == ResolvePlot) {
        PlotFaces plots;
        // Adds one plot of each face, and the comparison marks only the plot with face 2, so that
        // a marked plot and unmarked ones appear together.
        for (const std::int32_t face : {1, 2, 3, 4})
            plots.Add(face, face == 2);
        // The open step has no fields for plots, so the packed faces travel as operations points,
        // their count as available cells and the marks as the roll value.
        return test::FrameEvents(Step(operation, Open,
                                      {.operations_points = plots.faces,
                                       .available_cells = plots.count,
                                       .target_cell_instance_id = 2,
                                       .source_country_instance_id = tested.plotCountry,
                                       .target_country_roll_value = plots.backlash}),
                                 GameEvent::PlotResolution{OverlayFixture::k_jihadist, tested.plotCountry, 1});
    }
    const std::int32_t countries[] = {OverlayFixture::k_iraq, OverlayFixture::k_saudiArabia,
                                      OverlayFixture::k_unitedStates};
    std::vector<std::byte> events =
        test::FrameEvents(Step(operation, Open, {.operations_points = 3, .available_cells = 2}));
    for (std::int32_t row = 0; row < 3; ++row) {
        // Each row takes another form of the value: row 0 a 3 with the recruit label, row 1 the 0
        // of an untested country, and row 2 a 3 with the flag of a major jihad.
        const std::int32_t roll = row == 0   ? RollValue::WithRecruitLabel(3)
                                  : row == 1 ? 0
                                             : 3 | RollValue::k_majorJihadFlag;
        // Target, source and result follow one another for each row and share its index, which is
        // how they meet in the same row of the display.
        AppendEvent(events, Step(operation, Target,
                                 Display{.target_country_index = row,
                                         .target_cell_instance_id = OverlayFixture::k_cell,
                                         .target_country_instance_id = countries[row],
                                         .target_country_roll_value = roll}));
        AppendEvent(events, Step(operation, Source,
                                 Display{.target_country_index = row,
                                         .target_cell_instance_id = OverlayFixture::k_cell,
                                         .source_country_instance_id = OverlayFixture::k_iraq}));
        // The roll values run 2, 3 and 4 down the rows, and the last row alone gets 0 where the
        // others get 1, so that both forms of a result are drawn.
        AppendEvent(events, Step(operation, Result,
                                 Display{.operations_points = row == 2 ? 0 : 1,
                                         .target_country_index = row,
                                         .target_country_roll_value = row + 2}));
    }
    return events;
}

/// Every shown label whose text reaches past its rectangle, by its path.
void CollectOverflowingLabels(engine::SceneObject& object, std::vector<std::string>& overflowing) {
    // The counters draw their own faces.
    if (!object.IsActiveInHierarchy() || object.GetComponent<KestrovanToken>())
        return;
    if (auto* label = object.GetComponent<engine::Label>(); label && !label->GetText().empty()) {
        // These are the bounds of the glyphs as laid out, which can be wider than the rectangle
        // that the label was given.
        const engine::Rect painted = label->GetLayout().GetGlyphs().bounds;
        const engine::Vector2 size = engine::RectTransform::Of(object).GetSizeDelta();
        // Only the width is compared, and one unit of excess is allowed, so a rectangle of 100
        // accepts glyphs up to 101 wide.
        if (painted.width > size.x + 1)
            overflowing.push_back(object.GetPath() + " \"" + label->GetText() + "\"");
    }
    // The walk goes down only from objects that passed the check at the top, so nothing below a
    // hidden object or a counter is measured.
    for (const auto& child : object.GetChildren())
        CollectOverflowingLabels(*child, overflowing);
}

class OperationsOverlayPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(OperationsOverlayPicture, EachOperationLiesInsideTheWindowWithItsTextsInTheirPlacesAndNoRowsOverlapping) {
    const PictureCase& picture = GetParam();
    for (const OperationCase& operation : k_operations) {
        // A new fixture for each operation keeps rows and tokens of the previous one out of the
        // picture.
        OverlayFixture fixture(picture.screen);
        fixture.OpenGame();
        // The answer must be in place before the events are delivered, as the display of a
        // resolution draws on it. Other operations get it as well, with a country of 0.
        fixture.m_standIn.SetAnswer(EntryPoint::GetGamePlayerPlotResolveState, MakeResolveState(operation),
                                    OverlayFixture::k_jihadist);
        // Both kinds of jihad are offered along with commit and reserves, so the buttons take up
        // their room in the layout too.
        fixture.Deliver(ShowOperation(operation),
                        test::MakeOptions({{CommitOperation, 0},
                                           {UseReserves, 0},
                                           {MinorJihad, OverlayFixture::k_iraq},
                                           {MajorJihad, OverlayFixture::k_unitedStates}}),
                        true);
        OperationsOverlayJihadist& overlay = *fixture.m_overlay;
        // This is an assertion because a closed overlay would leave nothing to measure, and the
        // later checks would mean little.
        ASSERT_TRUE(overlay.IsOverlayActive()) << operation.name;

        const std::filesystem::path file = std::filesystem::current_path() / "screenshots" /
                                           (std::string("operations-") + operation.name + "-" + picture.name + ".png");
        // Creating a directory that already exists is no error, so every case can ask for it.
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(fixture.m_engine.GetServices().Get<engine::Backend>().SaveScreenshot(file)) << file;

        const engine::Rect window{0, 0, picture.screen.x, picture.screen.y};
        const engine::Rect bounds = engine::RectTransform::Of(*overlay.GetControls().m_OverlayRoot).GetScreenBounds();
        // The intersection equals the bounds only when these lie wholly inside the window; a part
        // that sticks out on any side is cut off and makes the two differ.
        EXPECT_EQ(window.Intersection(bounds), bounds) << operation.name;

        std::vector<std::string> overflowing;
        CollectOverflowingLabels(*overlay.GetControls().m_OverlayRoot, overflowing);
        EXPECT_THAT(overflowing, testing::IsEmpty()) << operation.name;

        std::vector<engine::Rect> rows;
        if (const auto* displays = overlay.GetActiveTargetDisplays()) {
            for (const auto& row : *displays) {
                // Hidden rows are passed over, because they may share the place of shown ones
                // without harm.
                if (!row.m_TargetRoot || !row.m_TargetRoot->IsActiveInHierarchy())
                    continue;
                rows.push_back(engine::RectTransform::Of(*row.m_TargetRoot).GetScreenBounds());
                EXPECT_THAT(FindOverlaps(*row.m_TargetRoot), testing::IsEmpty()) << operation.name;
            }
        }
        for (std::size_t first = 0; first < rows.size(); ++first) {
            for (std::size_t second = first + 1; second < rows.size(); ++second) {
                const engine::Rect overlap = rows[first].Intersection(rows[second]);
                // Two rows overlap only when the shared area has both a width and a height, so
                // rows that merely touch along an edge pass.
                EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0)
                    << operation.name << ": rows " << first << " and " << second;
            }
        }
        // The hit country's row tells what the plot did to funding and prestige.
        if (operation.plotCountryType != 0) {
            // The country's type picks the row, and at throws if the type has no row.
            const auto& hit =
                overlay.m_PlotResolveTargetDisplays.at(static_cast<std::size_t>(operation.plotCountryType));
            EXPECT_TRUE(Shown(hit.m_TargetRoot)) << operation.name;
            // The loop goes over the addresses of the two handles, so that both texts get the same
            // check without copying them.
            for (const auto* text : {&hit.m_TargetRollValue, &hit.m_TextResultIcon}) {
                EXPECT_TRUE(*text && (*text)->GetObject().IsActiveInHierarchy() && !(*text)->GetText().empty())
                    << operation.name << ": " << TextOf(*text);
            }
            // And it shows the dice that decided the country's fate.
            const auto showsDie = [](const engine::Handle<KestrovanAnimationLocator>& locator) {
                // A missing or hidden locator counts as no die, even if it still has children.
                if (!locator || !locator->GetObject().IsActiveInHierarchy())
                    return false;
                return std::ranges::any_of(locator->GetObject().GetChildren(),
                                           [](const auto& child) { return child->IsActiveSelf(); });
            };
            // Each bool adds 0 or 1, so the sum is the number of places with a visible die: three
            // for type 1 and one for the others.
            const int dice = showsDie(hit.m_LocatorCellToken) + showsDie(hit.m_LocatorTargetRollToken) +
                             showsDie(hit.m_LocatorDieRollToken);
            EXPECT_EQ(dice, operation.plotCountryType == 1 ? 3 : 1) << operation.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, OperationsOverlayPicture,
                         testing::Values(PictureCase{{1920, 1080}, "1920x1080"}, PictureCase{{1280, 720}, "1280x720"}),
                         [](const testing::TestParamInfo<PictureCase>& tested) {
                             return std::string(tested.param.name);
                         });

/// An operation whose rows show before any of them holds its choice.
struct EmptyCase {
    // The side decides which of the two overlays is read and which player the open step names.
    EPlayer side;
    SelectionHint operation;
    const char* name;
};

// Recruit, travel and the other jihadist cases run through one overlay and the US cases through
// the other.
constexpr EmptyCase k_emptyCases[] = {
    {EPlayer::JIHADIST, Recruit, "recruit"},   {EPlayer::JIHADIST, Travel, "travel"},
    {EPlayer::JIHADIST, Jihad, "jihad"},       {EPlayer::JIHADIST, ScenarioSetup, "anaconda"},
    {EPlayer::US, WarOfIdeas, "war-of-ideas"}, {EPlayer::US, Deploy, "deploy"},
    {EPlayer::US, Disrupt, "disrupt"},         {EPlayer::US, Alert, "alert"},
    {EPlayer::US, TestCountry, "card-test"},
};

/// The share of the pixels of the rectangle that differ from its most common colour. The rectangle is in screen
/// pixels from the bottom-left corner, the picture's rows from the top down.
float ShareOffBackground(const engine::Bitmap& picture, const engine::Rect& rect) {
    std::map<std::uint32_t, int> counts;
    int total = 0;
    // Turns the rectangle's bottom-left origin into a row counted from the top. In a picture 720
    // high, a rectangle at y 100 with a height of 50 starts at row 570.
    const float top = static_cast<float>(picture.height) - rect.y - rect.height;
    // Two pixels are left out on each side, so that a frame or a neighbour's edge does not count
    // as content.
    for (int y = static_cast<int>(top) + 2; y < static_cast<int>(top + rect.height) - 2; ++y) {
        for (int x = static_cast<int>(rect.x) + 2; x < static_cast<int>(rect.x + rect.width) - 2; ++x) {
            // A pixel takes four bytes and the rows follow each other without gaps. The rectangle
            // must lie inside the picture, since the index is used as it comes.
            const std::uint8_t* pixel = &picture.pixels[static_cast<std::size_t>((y * picture.width + x) * 4)];
            // Three bytes are joined into one number as the key, and the fourth is left out, so it
            // cannot split a colour in two.
            ++counts[static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2])];
            ++total;
        }
    }
    int most = 0;
    for (const auto& [color, count] : counts)
        most = std::max(most, count);
    // A rectangle too small to hold any counted pixel gives 0 instead of a division by zero. With
    // 1000 pixels of which 950 share a colour, the result is 0.05.
    return total > 0 ? static_cast<float>(total - most) / static_cast<float>(total) : 0;
}

class OperationsOverlayEmptyRows : public testing::TestWithParam<EmptyCase> {};

// A row without its choice yet is not a blank box: it shows where the countries, counters and dice will go.
TEST_P(OperationsOverlayEmptyRows, ShowWhereTheirChoiceGoesBeforeItIsMade) {
    const EmptyCase& tested = GetParam();
    OverlayFixture fixture(engine::Vector2{1280, 720}, tested.side);
    fixture.OpenGame();
    const bool bJihadist = tested.side == EPlayer::JIHADIST;
    // Only the open step is sent, with no target after it, so the rows stand without a choice.
    GameEvent::OperationsDisplay open = Step(tested.operation, Open, {.operations_points = 3});
    // The player must match the side, because an overlay passes over the steps of the other
    // player.
    open.operations_player_index = bJihadist ? OverlayFixture::k_jihadist : OverlayFixture::k_us;
    fixture.Deliver(test::FrameEvents(open));
    // Just one of the two pointers is set. They stay separate because the overlays have their own
    // row types, and the generic lambda below takes either.
    const auto* rows = bJihadist ? fixture.m_overlay->GetActiveTargetDisplays() : nullptr;
    const auto* usRows = bJihadist ? nullptr : fixture.m_us->GetActiveTargetDisplays();
    std::vector<engine::Handle<engine::SceneObject>> shown;
    const auto collect = [&](const auto* displays) {
        if (displays)
            for (const auto& row : *displays)
                if (Shown(row.m_TargetRoot))
                    shown.push_back(row.m_TargetRoot);
    };
    collect(rows);
    collect(usRows);
    // Without a shown row the loop at the end would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(shown.empty()) << "the operation shows its rows";

    const std::filesystem::path file =
        std::filesystem::current_path() / "screenshots" / (std::string("operations-empty-") + tested.name + ".png");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(fixture.m_engine.GetServices().Get<engine::Backend>().SaveScreenshot(file));
    // The picture is read back from the saved file, so the pixels that are checked are the same
    // ones that a person sees in it.
    const engine::Result<engine::Bitmap> picture = engine::ReadPng(file);
    ASSERT_TRUE(picture);
    for (const auto& row : shown) {
        // More than one pixel in a hundred must differ from the row's main colour, which an evenly
        // filled box cannot reach.
        EXPECT_GT(ShareOffBackground(*picture, engine::RectTransform::Of(*row).GetScreenBounds()), 0.01f)
            << row->GetPath() << " shows as a plain box";
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, OperationsOverlayEmptyRows, testing::ValuesIn(k_emptyCases),
                         [](const testing::TestParamInfo<EmptyCase>& tested) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, so war-of-ideas becomes war_of_ideas here, while
                             // the screenshot keeps its hyphens.
                             std::string name = tested.param.name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
} // namespace kestrovan

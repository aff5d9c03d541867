/*
 * Checks where the tutorial panel moves when countries lie under it. The first test covers lit
 * countries alone, the second lit and marked ones together. Each row gives the rectangles and the
 * expected offset from the same placement; no offset means that no place clears the lit countries.
 */
#include "board/tutorial/TutorialPanelClearance.h"

#include <gmock/gmock.h>

#include <vector>

namespace kestrovan {
namespace {

using engine::Rect;
using engine::Vector2;

// The y axis points up: the panel spans 402 to 742, and a positive y offset raises it. To the
// right it has 200 units of room.
constexpr Rect k_screen{0, 0, 1920, 1080};
/// The panel at the right-hand placement, in the screen's reference units.
constexpr Rect k_placed{1400, 402, 320, 340};

TEST(TutorialPanelClearance, KeepsThePlacementUnlessALitCountryLiesUnderItThenSlidesTheLeastDistanceOnTheScreen) {
    const struct {
        const char* name;
        std::vector<Rect> lit;
        std::optional<Vector2> offset;
    } rows[] = {
        {"nothing lit", {}, Vector2{}},
        {"a country beside the panel", {{1000, 500, 140, 90}}, Vector2{}},
        // In steps of 10 and past a box that it would only touch.
        {"a country in the panel's top part", {{1400, 600, 140, 90}}, Vector2{0, -150}},
        {"a country at the panel's foot, nearer its edge upwards", {{1400, 392, 140, 40}}, Vector2{0, 40}},
        {"countries above and below, so that it slides sideways",
         {{1400, 0, 140, 400}, {1400, 740, 140, 340}, {1500, 500, 60, 60}},
         Vector2{170, 0}},
        {"no place on the screen clear of them", {k_screen}, std::nullopt},
    };
    // For the box from 600 to 690, a slide of -140 leaves the panel's top at 602, still inside,
    // and -150 brings it to 592. Sideways, 140 would only touch the box and 150 is as far as the
    // slide down, so the row also fixes that the vertical slide wins a tie.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Vector2> offset = TutorialPanelClearance::FindClearOffset(k_placed, k_screen, row.lit);
        // Stops before the dereferences below if only one side has a value.
        ASSERT_EQ(offset.has_value(), row.offset.has_value());
        if (!offset)
            continue;
        EXPECT_EQ(*offset, *row.offset);
        const Rect moved{k_placed.x + offset->x, k_placed.y + offset->y, k_placed.width, k_placed.height};
        // Tests the moved panel itself, independently of the offsets written in the table.
        for (const Rect& each : row.lit)
            EXPECT_FALSE(moved.Overlaps(each));
    }
}

TEST(TutorialPanelClearance, SlidesOffTheMarkedCountriesTooButPutsTheLitOnesFirstWhereNoPlaceClearsThemAll) {
    const struct {
        const char* name;
        std::vector<Rect> lit;
        std::vector<Rect> marked;
        std::optional<Vector2> offset;
    } rows[] = {
        {"a marked country beside the panel", {}, {{1000, 500, 140, 90}}, Vector2{}},
        {"a marked country in the panel's top part", {}, {{1400, 600, 140, 90}}, Vector2{0, -150}},
        {"a lit and a marked country, which one slide clears",
         {{1400, 392, 140, 40}},
         {{1400, 600, 140, 90}},
         Vector2{150, 0}},
        {"marked countries that no place clears, so that the placement stays",
         {},
         {{0, 0, 1920, 540}, {0, 540, 1920, 540}},
         Vector2{}},
        {"a lit country that a slide clears with marked ones that no place clears",
         {{1400, 600, 140, 90}},
         {{0, 0, 1920, 540}, {0, 540, 1920, 540}},
         Vector2{0, -150}},
        {"a lit country that no place clears", {k_screen}, {{1400, 600, 140, 90}}, std::nullopt},
    };
    // In the third row the lit country alone would need only 40 upwards, but the panel would then
    // span 442 to 782 and cover the marked one, so 150 sideways is expected. Where the marked ones
    // fill the screen, the result is the one for the lit countries alone.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Vector2> offset =
            TutorialPanelClearance::FindStepOffset(k_placed, k_screen, row.lit, row.marked);
        ASSERT_EQ(offset.has_value(), row.offset.has_value());
        if (offset) {
            EXPECT_EQ(*offset, *row.offset);
        }
    }
}

} // namespace
} // namespace kestrovan

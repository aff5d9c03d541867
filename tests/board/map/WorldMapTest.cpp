/*
 * Feeds short map texts to WorldMap::Parse and checks the shapes or the error that come back, then
 * holds the committed map against the countries that the test support reads from the script. Parse
 * gives either a map or an error, so each result is tested before it is read. The tests on the
 * committed map load it afresh and look countries up by name, stopping at a null shape before they
 * use it.
 */
#include "board/map/WorldMap.h"

#include "tests/board/support/BoardAssets.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::HasSubstr;

TEST(WorldMapTest, ReadsItsRecordsAndUndoesTheSteps) {
    // The 4 that ends the map record divides the coordinates after it. In a list of points the
    // first is absolute and the rest are steps from the point before: the land runs 0,0 then 40,0
    // then 40-40,0+40, which divided by 4 gives 0,0 and 10,0 and 0,10. Its count of 1 means one
    // triangle of three points, as in fill, while ring, border and coast count points.
    const auto map = WorldMap::Parse("# a comment\n"
                                     "map 100 50 4\n"
                                     "land 1 0 0 40 0 -40 40\n"
                                     "country \"Here/There\" 4 8 44 48\n"
                                     "fill 1 4 8 40 0 0 40\n"
                                     "ring 3 4 8 40 0 0 40\n"
                                     "border 2 0 0 4 4\n"
                                     "coast 2 8 8 -4 0\n");
    ASSERT_TRUE(map) << map.GetError().message;
    EXPECT_EQ(map->GetSize(), (engine::Vector2{100, 50}));
    EXPECT_THAT(map->GetOtherLand(),
                testing::ElementsAre(engine::Vector2{0, 0}, engine::Vector2{10, 0}, engine::Vector2{0, 10}));
    const MapCountryShape* country = map->FindCountry("Here/There");
    ASSERT_NE(country, nullptr);
    // The record holds two corners, 4,8 and 44,48, so the size is (44 - 4) / 4 = 10 each way.
    EXPECT_EQ(country->bounds, (engine::Rect{1, 2, 10, 10}));
    EXPECT_EQ(country->fill.size(), 3u);
    ASSERT_EQ(country->rings.size(), 1u);
    // 4,8 plus the steps 40,0 and 0,40 is 44,48, a quarter of which is 11,12.
    EXPECT_EQ(country->rings[0][2], (engine::Vector2{11, 12}));
    EXPECT_EQ(map->GetBorders()[0][1], (engine::Vector2{1, 1}));
    EXPECT_EQ(map->GetCoasts()[0][1], (engine::Vector2{1, 2}));
    EXPECT_EQ(map->FindCountry("Nowhere"), nullptr);
}

TEST(WorldMapTest, NamesTheLineOfABadRecord) {
    const std::pair<const char*, const char*> cases[] = {
        {"land 1 0 0 1 1 2 2\n", "line 1: the first record must be \"map\""},
        {"map 10 0 4\n", "line 1: \"map\" needs"},
        {"map 10 10 4\nland 2 0 0 1 1 2 2\n", "line 2: \"land\" needs a count"},
        {"map 10 10 4\n\nring 2 0 0 1 x\n", "line 3: \"ring\" needs a count"},
        {"map 10 10 4\nfill 1 0 0 1 1 2 2\n", "line 2: \"fill\" must follow a \"country\""},
        {"map 10 10 4\ncountry Spain 0 0 1 1\n", "line 2: \"country\" needs a quoted name"},
        {"map 10 10 4\ncountry \"Spain\" 0 0 1\n", "line 2: \"country\" needs a quoted name"},
        {"map 10 10 4\nlake 2 0 0 1 1\n", "line 2: unknown record \"lake\""},
        {"# nothing\n", "no \"map\" record"},
    };
    for (const auto& [text, message] : cases) {
        const auto map = WorldMap::Parse(text);
        ASSERT_FALSE(map) << text;
        EXPECT_THAT(map.GetError().message, HasSubstr(message)) << text;
    }
}

TEST(WorldMapTest, TheCommittedMapHasAShapeForEveryCountryOfTheWorld) {
    const WorldMap map = test::LoadCommittedMap();
    for (const test::ScriptCountry& country : test::ReadScriptCountries()) {
        const MapCountryShape* shape = map.FindCountry(country.name);
        ASSERT_NE(shape, nullptr) << country.name;
        EXPECT_GE(shape->fill.size(), 3u) << country.name;
        EXPECT_FALSE(shape->rings.empty()) << country.name;
        EXPECT_GT(shape->bounds.width * shape->bounds.height, 0) << country.name;
    }
}

TEST(WorldMapTest, TheUnitedStatesLieAtTheWestEdgeAndThePhilippinesAtTheEast) {
    const WorldMap map = test::LoadCommittedMap();
    const MapCountryShape* us = map.FindCountry("United States");
    const MapCountryShape* philippines = map.FindCountry("Philippines");
    ASSERT_TRUE(us && philippines);
    for (const MapCountryShape& country : map.GetCountries()) {
        if (country.name != "Canada") { // Canada reaches farther west than the United States do.
            EXPECT_LE(us->bounds.x, country.bounds.x) << country.name;
        }
        // The Philippines may fall short of another country's east edge by up to a fiftieth of the
        // map's width.
        EXPECT_GE(philippines->bounds.Max().x + map.GetSize().x * 0.02f, country.bounds.Max().x) << country.name;
    }
}

} // namespace
} // namespace kestrovan

/*
 * Tests the parser of the board's layout text, then holds the committed layout against the map and
 * the script's countries. The parser cases start from a text that parses whole and append a line
 * to it or cut one out, so that a failure points at that one line. The later cases share a fixture
 * that loads the layout, the countries and the map afresh for each test and matches them by
 * country name. An edit to the layout's data can therefore fail those cases with no change to the
 * code.
 */
#include "board/layout/BoardLayout.h"

#include "tests/board/support/BoardAssets.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace kestrovan {
namespace {

using testing::HasSubstr;

/// A layout with every required entry and two countries, to which a case adds or from which it takes lines.
std::string MinimalLayout(std::string_view skip = {}) {
    // The names of the parts, places and tracks come from the parser's own lists, so a name added
    // there is written here too. The rectangles may lie on top of one another, as the parser
    // accepts that.
    std::string text = "box-size 100 60\n";
    for (const std::string_view part : BoardLayout::k_boxParts)
        text += fmt::format("box-part {} 0 0 10 10\n", part);
    for (const std::string_view place : BoardLayout::k_places)
        text += fmt::format("place {} 0 0 10 10\n", place);
    // Three cells, the first at 0, 0 and 10 by 10 in size, each next one 12 further in x and 0 in
    // y.
    for (const std::string_view track : BoardLayout::k_tracks)
        text += fmt::format("track \"{}\" 3 0 0 10 10 12 0\n", track);
    text += "country \"Here\" 100 100\ncountry \"There\" 300 100\n";
    // The cut runs from the first match through the end of its line, so the text to skip has to be
    // the start of a line. For "box-size" the match is at 0 and the line break at 15, which takes
    // out 16 characters. A text that is not found leaves the layout whole.
    const std::size_t at = skip.empty() ? std::string::npos : text.find(skip);
    if (at != std::string::npos)
        text.erase(at, text.find('\n', at) + 1 - at);
    return text;
}

TEST(BoardLayoutTest, ScalesTheBoxAndReadsTheLeaderOfABoxThatStandsOff) {
    const auto layout = BoardLayout::Parse(MinimalLayout() + "box-scale 2\ncountry \"Away\" 500 400 leader 520 100\n");
    ASSERT_TRUE(layout) << layout.GetError().message;
    EXPECT_EQ(layout->GetBoxScale(), 2);
    const CountryBoxPlacement* away = layout->FindCountry("Away");
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->leader, (engine::Vector2{520, 100}));
    // The scale works on the size and leaves the centre alone: 100 by 60 doubled is 200 by 120,
    // and half of that taken from 500, 400 gives the corner 400, 340. The leader has no part in
    // it.
    EXPECT_EQ(layout->GetBoxRect(*away), (engine::Rect{400, 340, 200, 120}));
    EXPECT_FALSE(layout->FindCountry("Here")->leader.has_value());
    // In turn: four numbers without the word "leader" between them, a leader with only one
    // coordinate, and a scale of zero.
    for (const char* bad :
         {"country \"Away\" 500 400 520 100\n", "country \"Away\" 500 400 leader 520\n", "box-scale 0\n"}) {
        const auto failed = BoardLayout::Parse(MinimalLayout() + bad);
        ASSERT_FALSE(failed) << bad;
        EXPECT_THAT(failed.GetError().message, testing::HasSubstr("line ")) << bad;
    }
}

TEST(BoardLayoutTest, ReadsEveryKindOfEntry) {
    const auto layout = BoardLayout::Parse(MinimalLayout() + "line \"Here\" \"There\"\nwrap \"There\" \"Here\"\n");
    ASSERT_TRUE(layout) << layout.GetError().message;
    EXPECT_EQ(layout->GetBoxSize(), (engine::Vector2{100, 60}));
    const CountryBoxPlacement* here = layout->FindCountry("Here");
    ASSERT_NE(here, nullptr);
    // The entry gives the centre, 100, 100, while the rectangle starts at a corner: 100 - 50 = 50
    // and 100 - 30 = 70.
    EXPECT_EQ(layout->GetBoxRect(*here), (engine::Rect{50, 70, 100, 60}));
    // The third cell stands two steps from the first: 0 + 2 * 12 = 24.
    EXPECT_EQ(layout->GetTrack("Prestige").cells.at(2), (engine::Rect{24, 0, 10, 10}));
    EXPECT_EQ(layout->GetPlace("hand"), (engine::Rect{0, 0, 10, 10}));
    // The count has to stop the test, since the next check indexes the second line. Lines keep the
    // order of the text, so the wrap entry comes second.
    ASSERT_EQ(layout->GetLines().size(), 2u);
    EXPECT_EQ(layout->GetLines()[1].kind, AdjacencyLine::Kind::Wrap);
    EXPECT_EQ(layout->FindCountry("Elsewhere"), nullptr);
}

TEST(BoardLayoutTest, NamesTheBadOrMissingEntry) {
    // The first nine cases append a faulty line to a whole layout; the last four cut a required
    // line out. Each message is matched as a part of the error, so the wording around it may
    // change.
    const std::pair<std::string, const char*> cases[] = {
        {MinimalLayout() + "place hand 0 0 10 10\n", "(place hand): is given twice"},
        {MinimalLayout() + "place shelf 0 0 10 10\n", "(place shelf): is not a name that the board knows"},
        {MinimalLayout() + "box-part cells 0 0 0 10\n", "(box-part cells): needs x, y, a width and a height"},
        {MinimalLayout() + "country \"Elsewhere\" 5\n", "(country \"Elsewhere\"): needs a quoted name and the centre"},
        {MinimalLayout() + "line \"Here\"\n", "(line \"Here\"): needs two quoted country names"},
        {MinimalLayout() + "schengen \"Here\" \"Here\"\n", "joins a country to itself"},
        {MinimalLayout() + "line \"Here\" \"Elsewhere\"\n", "names \"Elsewhere\", which has no box"},
        {MinimalLayout() + "track \"Tempo\" 3 0 0 1 1 1 0\n", "(track \"Tempo\"): needs the quoted name of a track"},
        {MinimalLayout() + "river 1 2\n", "(river): is not an entry of the layout"},
        {MinimalLayout("place hand"), "the place \"hand\" is missing"},
        {MinimalLayout("box-part plots"), "the box-part \"plots\" is missing"},
        {MinimalLayout("track \"Victory\""), "the track \"Victory\" is missing"},
        {MinimalLayout("box-size"), "the entry \"box-size\" is missing"},
    };
    for (const auto& [text, message] : cases) {
        const auto layout = BoardLayout::Parse(text);
        ASSERT_FALSE(layout) << message;
        EXPECT_THAT(layout.GetError().message, HasSubstr(message));
    }
    const auto bad = BoardLayout::Parse("box-size 1 1\nplace hand x\n");
    ASSERT_FALSE(bad);
    EXPECT_THAT(bad.GetError().message, HasSubstr("line 2 (place hand)"));
}

class CommittedLayoutTest : public testing::Test {
protected:
    // The countries and the map are loaded before this body runs. A layout that fails to parse is
    // a non-fatal failure, so the test still runs, on a default layout, and may report further
    // failures that follow from the first.
    CommittedLayoutTest() {
        auto layout = BoardLayout::Parse(test::ReadSourceFile("assets/Board/BoardLayout.txt"));
        if (!layout)
            ADD_FAILURE() << layout.GetError().message;
        else
            m_layout = std::move(*layout);
    }

    const std::vector<test::ScriptCountry> m_countries = test::ReadScriptCountries();
    const WorldMap m_map = test::LoadCommittedMap();
    BoardLayout m_layout;
};

TEST_F(CommittedLayoutTest, EveryCountryHasAnOutlineAndABoxThatLiesOnItOrLeadsToIt) {
    // With no countries the loop would pass without checking anything.
    ASSERT_FALSE(m_countries.empty());
    for (const test::ScriptCountry& country : m_countries) {
        const MapCountryShape* shape = m_map.FindCountry(country.name);
        const CountryBoxPlacement* box = m_layout.FindCountry(country.name);
        ASSERT_NE(shape, nullptr) << country.name << " has no outline";
        ASSERT_NE(box, nullptr) << country.name << " has no box";
        // A box that stands off its country points into it; one without a leader lies on it.
        EXPECT_TRUE(shape->bounds.Contains(box->leader.value_or(box->center))) << country.name;
    }
}

TEST_F(CommittedLayoutTest, NoTwoBoxesOverlap) {
    const auto boxes = m_layout.GetCountries();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const engine::Rect a = m_layout.GetBoxRect(boxes[i]);
        const engine::Rect wholeMap{0, 0, m_map.GetSize().x, m_map.GetSize().y};
        // The intersection with the map equals the box only if the whole box lies on the map.
        EXPECT_EQ(wholeMap.Intersection(a), a) << boxes[i].name << " reaches off the map";
        // Starting at i + 1 tests each pair once and never a box against itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(a.Overlaps(m_layout.GetBoxRect(boxes[j]))) << boxes[i].name << " and " << boxes[j].name;
    }
}

TEST_F(CommittedLayoutTest, LinesJoinOnlyNeighboursAndEveryBorderHasOne) {
    const auto isSchengen = [&](const std::string& name) {
        return std::ranges::any_of(m_countries, [&](const auto& c) { return c.name == name && c.bSchengen; });
    };
    // This loop checks that what is drawn is right; the one after it checks that nothing is left
    // out. Each would pass alone on a layout that fails the other, such as one with no lines at
    // all.
    for (const AdjacencyLine& line : m_layout.GetLines()) {
        EXPECT_TRUE(test::AreNeighbours(m_countries, line.from, line.to)) << line.from << " to " << line.to;
        // The kind has to match both ways: a line between two Schengen countries must be of that
        // kind, and a line with only one such end must not be.
        EXPECT_EQ(line.kind == AdjacencyLine::Kind::Schengen, isSchengen(line.from) && isSchengen(line.to))
            << line.from << " to " << line.to;
        // Compared as sets, the two names match in either order. This is the one pair whose line
        // has to wrap round the map's edge.
        const bool bAcrossTheEdge =
            std::set<std::string>{line.from, line.to} == std::set<std::string>{"United States", "Philippines"};
        EXPECT_EQ(line.kind == AdjacencyLine::Kind::Wrap, bAcrossTheEdge) << line.from << " to " << line.to;
    }
    for (const test::ScriptCountry& country : m_countries) {
        for (const std::string& other : country.borders) {
            // A line is written once, in either direction, so both orders of its ends count for
            // the border.
            EXPECT_TRUE(std::ranges::any_of(m_layout.GetLines(),
                                            [&](const AdjacencyLine& line) {
                                                return (line.from == country.name && line.to == other) ||
                                                       (line.from == other && line.to == country.name);
                                            }))
                << country.name << " to " << other;
        }
    }
}

} // namespace
} // namespace kestrovan

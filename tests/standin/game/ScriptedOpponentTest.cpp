/*
 * Tests that FindScriptedOption picks from a list of options the one that a tutorial step
 * describes, or none. The fixture loads the tutorial world from the real script folder and places
 * a few tokens whose country, face and value differ. Each case pairs a step with options that
 * include near misses, and Find turns the pairs into real options numbered by their place in the
 * list. The position is set up once and not changed by the cases, so their order does not matter.
 */
#include "standin/game/play/ScriptedOpponent.h"
#include "standin/game/WorldArrangement.h"
#include "standin/game/world/WorldLoader.h"
#include "tests/standin/GameDriver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace standin {
namespace {

using kestrovan::HashInstanceName;

/// A position in the tutorial world with cells, troops and plots of each kind that a step can ask for.
class ScriptedOpponentTest : public testing::Test {
protected:
    ScriptedOpponentTest() {
        m_setup.players = {{.id = 456}, {.id = 123}};
        downInIran = Place(TokenType::Cell, m_world.FindCountry("Iran")->id, true);
        upInIran = Place(TokenType::Cell, m_world.FindCountry("Iran")->id, false);
        downInPakistan = Place(TokenType::Cell, m_world.FindCountry("Pakistan")->id, true);
        troopOnTrack = Place(TokenType::Troop, TokenPlace::TroopTrack, false);
        troopInIraq = Place(TokenType::Troop, m_world.FindCountry("Iraq")->id, false);
        plotOfOne = Place(TokenType::Plot, TokenPlace::PlotBox, true, 1);
        plotOfTwoOnMap = Place(TokenType::Plot, m_world.FindCountry("Iran")->id, true, 2);
        plotOfTwo = Place(TokenType::Plot, TokenPlace::PlotBox, true, 2);
    }

    // Takes the first token of the type that has not been placed yet, puts it on the spot and
    // gives its id as a number. The value counts only for plots. The world must still have such a
    // token, since the search result is used as it stands.
    std::uint16_t Place(TokenType type, TokenSpot spot, bool bFaceDown, int value = 0) {
        const auto token = std::ranges::find_if(m_position.tokens, [&](const TokenState& state) {
            const Token& each = m_world.Get(state.id);
            return each.type == type && (type != TokenType::Plot || each.value == value) && !m_used.contains(state.id);
        });
        // Without this record the search would find the same token again, and downInIran and
        // upInIran would be one cell.
        m_used.insert(token->id);
        token->spot = spot;
        token->faceDown = bFaceDown;
        return ToNumber(token->id);
    }

    std::uint16_t Country(const char* name) const { return ToNumber(m_world.FindCountry(name)->id); }

    std::optional<GameOption> Find(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& options,
                                   const TutorialAIStep& step) const {
        std::vector<GameOption> list;
        for (const auto& [hint, id] : options)
            list.push_back({static_cast<std::int32_t>(list.size()), id, SelectionHint{hint}});
        return FindScriptedOption(Board(m_world, m_setup, m_position), list, step);
    }

    // Declared before m_position, which is built from it.
    const World m_world = MakeTutorialWorld(LoadWorld(GetScriptsIn(GetScriptFolder().string())));
    MatchSetup m_setup;
    Position m_position = MakeEmptyPosition(m_world);
    std::set<TokenId> m_used;
    std::uint16_t downInIran, upInIran, downInPakistan, troopOnTrack, troopInIraq, plotOfOne, plotOfTwoOnMap, plotOfTwo;
};

// Builds a step that names its target either by id or by name. With an id other than 0 the name
// hash is 0; with id 0 the name is hashed, and type and data say what kind of thing it stands for.
TutorialAIStep Step(std::uint16_t hint, std::uint16_t id, std::int32_t type = 0, std::string_view name = {},
                    std::uint32_t data = 0) {
    return {SelectionHint{hint}, id, data, InstanceType{type}, id != 0 ? 0 : HashInstanceName(name)};
}

TEST_F(ScriptedOpponentTest, EachKindOfStepTakesTheOptionThatItNamesAndNoOther) {
    const std::uint16_t jihadist = GetPlayerInstanceID(Side::JIHADIST);
    const std::uint16_t track = ToNumber(CountryId::TroopTrack);
    const std::uint16_t iran = Country("Iran"), india = Country("India"), caucasus = Country("Caucasus");
    // In "by id" the first option has the right hint but another id, the second the right id but
    // another hint, and only the third, index 2, has both. For cells, data 1 asks for a face-down
    // one, 2 for a face-up one, and 0 takes either but prefers face-up, even when a face-down one
    // comes earlier. For plots, data is the value, and a token already on the map is passed over.
    const struct {
        const char* name;
        TutorialAIStep step;
        std::vector<std::pair<std::uint16_t, std::uint16_t>> options;
        // The index of the expected option, or nothing where the step must find none.
        std::optional<std::size_t> chosen;
    } cases[] = {
        {"by id", Step(0xA010, 195), {{0xA010, 194}, {0xA044, 195}, {0xA010, 195}}, 2},
        {"by an id that is not on offer", Step(0xA010, 199), {{0xA010, 194}, {0xA010, 195}}, std::nullopt},
        {"the US commit, whose id is 0", Step(0xA038, 0, 1, "USA"), {{0xA051, iran}, {0xA038, 0}}, 1},
        {"a commit with the player's id", Step(0xA038, 0, 1, "Jihadist"), {{0xA038, 0}, {0xA038, jihadist}}, 1},
        {"a commit of a side that does not exist", Step(0xA038, 0, 1, "Nobody"), {{0xA038, 0}}, std::nullopt},
        {"a country", Step(0xA047, 0, 2, "India"), {{0xA047, caucasus}, {0xA046, india}, {0xA047, india}}, 2},
        {"the troop track as a place", Step(0xA05A, 0, 2, "Troop Track"), {{0xA05A, iran}, {0xA05A, track}}, 1},
        {"a country that is not on offer", Step(0xA047, 0, 2, "Spain"), {{0xA047, india}}, std::nullopt},
        {"a face-down cell",
         Step(0xA045, 0, 5, "Iran", 1),
         {{0xA045, downInPakistan}, {0xA045, upInIran}, {0xA045, downInIran}},
         2},
        {"a face-up cell",
         Step(0xA045, 0, 5, "Iran", 2),
         {{0xA045, downInPakistan}, {0xA045, downInIran}, {0xA045, upInIran}},
         2},
        {"any cell, a face-up one first",
         Step(0xA045, 0, 5, "Iran"),
         {{0xA045, downInPakistan}, {0xA045, downInIran}, {0xA045, upInIran}},
         2},
        {"any cell, a face-down one where none is up",
         Step(0xA045, 0, 5, "Iran"),
         {{0xA045, downInPakistan}, {0xA045, downInIran}},
         1},
        {"a cell where there is none", Step(0xA045, 0, 5, "Spain"), {{0xA045, downInIran}}, std::nullopt},
        {"a troop on the track", Step(0xA05C, 0, 8, "Troop Track"), {{0xA05C, troopInIraq}, {0xA05C, troopOnTrack}}, 1},
        {"an unplaced plot of its value",
         Step(0xA04F, 0, 11, "Plot 2 Token", 2),
         {{0xA04F, plotOfOne}, {0xA04F, plotOfTwoOnMap}, {0xA04F, plotOfTwo}},
         2},
        {"a plot of another value", Step(0xA04F, 0, 11, "Plot 3 Token", 3), {{0xA04F, plotOfTwo}}, std::nullopt},
        {"the option with id 0", Step(0xA05F, 0), {{0xA05F, troopOnTrack}, {0xA05F, 0}}, 1},
        {"a hint that no option has", Step(0xA045, 0, 5, "Iran"), {{0xA047, iran}, {0xA046, downInIran}}, std::nullopt},
    };
    for (const auto& each : cases) {
        const std::optional<GameOption> option = Find(each.options, each.step);
        // Stops the test if only one of the two has a value, so chosen can be read below whenever
        // an option was found.
        ASSERT_EQ(option.has_value(), each.chosen.has_value()) << each.name;
        if (option) {
            EXPECT_EQ(option->optionIndex, static_cast<std::int32_t>(*each.chosen)) << each.name;
        }
    }
}

} // namespace
} // namespace standin

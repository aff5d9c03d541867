/*
 * Checks that an open operations overlay, with or without its help text, covers none of the lit
 * pieces and tray switches that the pointer must reach. The fixture builds a board from the real
 * layout file, with cells and plots in 14 countries and more pieces on the tracks, and opens the
 * game on the screen size under test. Each case then opens one operation's overlay and offers its
 * choice on every country and token at once. All the operations run on all the screen shapes,
 * which makes 15 * 4 = 60 tests.
 */
#include "board/layout/BoardLayout.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "tests/decisions/operations/OverlayFixture.h"
#include "tests/player/ScreenWidgets.h"

#include <fstream>
#include <iterator>
#include <span>
#include <tuple>

namespace kestrovan {
namespace {

using enum SelectionHint;
using enum OperationStep;

/// An operation as the overlay shows it while the player chooses its targets, and the choice that lights the board.
struct ReachCase {
    // Decides the player index in the events and options, and which overlay has to be active:
    // m_overlay for the Jihadist, m_us for the US.
    EPlayer side;
    SelectionHint operation;
    SelectionHint choice;
    // Becomes part of the gtest name, so it must be unique in the table even after hyphens turn
    // into underscores.
    const char* name;
};

// PlayForReserves appears once for each side, because the two sides have different overlays and
// light the board with different choices.
constexpr ReachCase k_cases[] = {
    {EPlayer::JIHADIST, Recruit, RecruitCountry, "recruit"},
    {EPlayer::JIHADIST, Travel, TravelCell, "travel"},
    {EPlayer::JIHADIST, Jihad, JihadCell, "jihad"},
    {EPlayer::JIHADIST, Plot, PlotCell, "plot"},
    {EPlayer::JIHADIST, PlotToken, PlotCell, "wmd"},
    {EPlayer::JIHADIST, ResolvePlot, ChooseCountry, "resolution"},
    {EPlayer::JIHADIST, ScenarioSetup, ChooseCountry, "anaconda"},
    {EPlayer::JIHADIST, PlayForReserves, RecruitCountry, "jihadist-reserves"},
    {EPlayer::US, WarOfIdeas, WarOfIdeasCountry, "war-of-ideas"},
    {EPlayer::US, Deploy, DeployCountry1, "deploy"},
    {EPlayer::US, Disrupt, DisruptCell, "disrupt"},
    {EPlayer::US, Alert, AlertPlot1, "alert"},
    {EPlayer::US, Reassessment, ChooseCountry, "reassessment"},
    {EPlayer::US, TestCountry, ChooseCountry, "card-test"},
    {EPlayer::US, PlayForReserves, WarOfIdeasCountry, "us-reserves"},
};

/// The shapes of screen that players have: the map fills the width of a screen as wide as the board's, and stands in
/// the middle of a wider one.
struct ScreenCase {
    engine::Vector2 size;
    const char* name;
};

// Width to height runs from 1.33 for 4x3 to 2.37 for 21x9, so the overlay is tried both on screens
// narrower than 16x9 and on a wider one.
constexpr ScreenCase k_screens[] = {
    {{1920, 1080}, "16x9"},
    {{1920, 1200}, "16x10"},
    {{2560, 1080}, "21x9"},
    {{1600, 1200}, "4x3"},
};

// Country and token ids end up in one option list, so their ranges must not meet. Starting at 300
// and 400 leaves room for 100 countries.
constexpr std::int16_t k_firstCountry = 300;
constexpr std::int16_t k_firstToken = 400;

/// Every country of the board with a cell and a plot in it, and cells and troops on their tracks, in the full view of
/// the map, with an operation's overlay open.
class OperationsOverlayReachTest : public OverlayFixture,
                                   public testing::TestWithParam<std::tuple<ReachCase, ScreenCase>> {
protected:
    // The base fixture needs the side before this class's own members exist. That works because
    // GetCase is static and gtest sets the parameter before it constructs the fixture.
    OperationsOverlayReachTest() : OverlayFixture({}, GetCase().side) {
        m_engine.GetServices().Get<engine::Input>().SetScreenSize(std::get<1>(GetParam()).size);
        std::ifstream file(std::string(k_assets) + "/" + std::string(BoardLayout::k_resourcePath) + ".txt");
        const engine::Result<BoardLayout> layout =
            BoardLayout::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
        std::vector<GameData::CountryData> countries;
        // A layout that fails to load gives an empty span, so the loop adds nothing and the size
        // check below ends the setup.
        for (const CountryBoxPlacement& placement :
             layout ? (*layout).GetCountries() : std::span<const CountryBoxPlacement>()) {
            const auto id = static_cast<std::int16_t>(k_firstCountry + countries.size());
            countries.push_back(Country(id, placement.name, Religion::Muslim1, Governance::Fair, Alignment::Neutral));
        }
        // The loop below indexes the first 14 countries. With fewer, the constructor returns
        // without opening a game, and the test reports it through its check of m_game, since
        // gtest's ASSERT macros cannot be used in a constructor.
        if (countries.size() < 14)
            return;
        SetCountries(countries);
        // The board takes at most 16 of a list; the first countries of the layout are those at the map's edge.
        std::vector<GameData::TokenData> cells, plots{Token(TokenType::Plot, 0), Token(TokenType::Plot, 0)};
        // With the two plots already in the list, 14 more make 16, exactly what the board takes.
        // One more country here would push a plot over that limit.
        for (std::size_t index = 0; index < 14; ++index) {
            cells.push_back(Token(TokenType::Cell, countries[index].country_instance_id));
            plots.push_back(Token(TokenType::Plot, countries[index].country_instance_id));
        }
        // Country 0 means that a piece lies in no country, so these stand on their tracks.
        std::vector<GameData::TokenData> trackCells{Token(TokenType::Cell, 0), Token(TokenType::Cell, 0)};
        std::vector<GameData::TokenData> trackTroops{Token(TokenType::Troop, 0), Token(TokenType::Troop, 0)};
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, cells, TokenList::CellsInPlay);
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, plots, TokenList::AvailablePlots);
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, trackCells, TokenList::AvailableCells);
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, trackTroops, TokenList::AvailableTroops);
        for (const auto& country : countries)
            m_countries.push_back(country.country_instance_id);
        // Comes last, so that the game opens with the screen size, the countries and all token
        // lists already in place.
        OpenGame();
    }

    // Derives the id from the number of tokens made so far, so each is unique, and records it for
    // LightEverything. The two track plots come first and get 400 and 401, then the loop's first
    // cell gets 402.
    GameData::TokenData Token(TokenType type, std::int16_t country) {
        const auto id = static_cast<std::int16_t>(k_firstToken + m_tokens.size());
        m_tokens.push_back(id);
        return SetToken(id, type, country);
    }

    /// The records that open the operation's overlay with a row for each of its first three targets.
    std::vector<std::byte> ShowOperation(const ReachCase& tested) {
        const std::int32_t player = tested.side == EPlayer::JIHADIST ? k_jihadist : k_us;
        // Overwrites player, type and event in whatever fields are passed, so callers give only
        // what differs between steps.
        const auto step = [&](OperationStep kind, GameEvent::OperationsDisplay fields = {}) {
            fields.operations_player_index = player;
            fields.operations_type = static_cast<std::int32_t>(tested.operation);
            fields.operations_event = OperationsEvent::Make(kind, true);
            return fields;
        };
        // Reserves have no target rows: the Open step carries everything in one packed value.
        if (tested.operation == PlayForReserves)
            return test::FrameEvents(step(Open, {.operations_points = ReservesValue{1, 3, 2}.Pack()}));
        // A resolution takes its figures from the resolve state, so the answer is set before the
        // events are returned. It opens with one plot, and the reroll value of 1 goes with the
        // choice that the test offers.
        if (tested.operation == ResolvePlot) {
            PlotFaces plots;
            plots.Add(2, true);
            m_standIn.SetAnswer(EntryPoint::GetGamePlayerPlotResolveState,
                                GameData::PlayerPlotResolveState{.plotCountryInstanceID = m_countries[0],
                                                                 .plotCountryType = 1,
                                                                 .plotValue = 2,
                                                                 .plotGovernanceRolls = {3, 5, 0, 0}},
                                player);
            return test::FrameEvents(step(Open, {.operations_points = plots.faces,
                                                 .available_cells = plots.count,
                                                 .target_cell_instance_id = 1,
                                                 .source_country_instance_id = m_countries[0],
                                                 .target_country_roll_value = plots.backlash}),
                                     GameEvent::PlotResolution{player, m_countries[0], 1});
        }
        std::vector<std::byte> events = test::FrameEvents(step(Open, {.operations_points = 3, .available_cells = 1}));
        // The first three countries and tokens are sure to exist, because the test stops before
        // this call when the fixture found fewer than 14 countries.
        for (std::int32_t row = 0; row < 3; ++row)
            AppendEvent(events, step(Target, {.target_country_index = row,
                                              .target_cell_instance_id = m_tokens[static_cast<std::size_t>(row)],
                                              .target_country_instance_id = m_countries[static_cast<std::size_t>(row)],
                                              .target_country_roll_value = 2}));
        return events;
    }

    /// The choice on every country and piece of the board.
    standin::OptionList LightEverything(SelectionHint choice) const {
        standin::OptionList options = test::MakeOptions({});
        // The offer must belong to the side under test, the same player that the operation's
        // events name.
        options.playerID = GetCase().side == EPlayer::JIHADIST ? k_jihadist : k_us;
        for (const std::int16_t id : m_countries)
            options.options.push_back({.selectionID = static_cast<std::uint16_t>(id), .selectionHint = choice});
        for (const std::int16_t id : m_tokens)
            options.options.push_back({.selectionID = static_cast<std::uint16_t>(id), .selectionHint = choice});
        return options;
    }

    // Static, so that the constructor can call it while the base fixture is still being built.
    static const ReachCase& GetCase() { return std::get<0>(GetParam()); }

    // Holds all countries of the layout in their order, not just the 14 with pieces. It stays
    // empty when the setup ends early.
    std::vector<std::int16_t> m_countries;
    std::vector<std::int16_t> m_tokens;
};

TEST_P(OperationsOverlayReachTest, EveryLitPieceOfTheBoardAndEveryTraySwitchStaysWithinReachOfThePointer) {
    const ReachCase& tested = GetCase();
    ASSERT_TRUE(m_game) << "the board's layout names the countries";
    Deliver(ShowOperation(tested), LightEverything(tested.choice), true);
    ASSERT_TRUE(tested.side == EPlayer::JIHADIST ? m_overlay->IsOverlayActive() : m_us->IsOverlayActive());
    const std::vector<player::ScreenWidget> widgets = player::FindScreenWidgets(m_engine);
    // Without this count the next check could pass on an empty board, since nothing is covered
    // when nothing is lit.
    EXPECT_EQ(player::OfKind(widgets, player::WidgetKind::Country).size(), m_countries.size())
        << "every country is lit and in reach";
    EXPECT_THAT(player::FindCoveredWidgets(m_engine), testing::IsEmpty());

    // The help text of the operation, which a player may open at any time, keeps the board within reach too.
    const auto help =
        std::ranges::find_if(widgets, [](const player::ScreenWidget& widget) { return widget.name == "Help Button"; });
    // Stops the test here, because help is dereferenced on the next line and must not be the end
    // iterator.
    ASSERT_NE(help, widgets.end());
    m_engine.Click(help->point);
    m_engine.Step();
    ASSERT_TRUE(Shown(Controls().m_HelpTrayPopup));
    const auto* text = Controls().m_HelpTrayPopup->FindInChildren<engine::PlainLabel>();
    ASSERT_TRUE(text);
    // An empty tray might cover less than a filled one, so the second reach check only counts with
    // text in it.
    EXPECT_FALSE(text->GetText().empty()) << "the help tray shows its text";
    EXPECT_THAT(player::FindCoveredWidgets(m_engine), testing::IsEmpty()) << "with the help text open";
}

INSTANTIATE_TEST_SUITE_P(DisplayTypes, OperationsOverlayReachTest,
                         testing::Combine(testing::ValuesIn(k_cases), testing::ValuesIn(k_screens)),
                         [](const testing::TestParamInfo<std::tuple<ReachCase, ScreenCase>>& tested) {
                             std::string name =
                                 std::string(std::get<0>(tested.param).name) + "_" + std::get<1>(tested.param).name;
                             // gtest accepts only letters, digits and underscores in these names,
                             // so "us-reserves_21x9" has to become "us_reserves_21x9".
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
} // namespace kestrovan

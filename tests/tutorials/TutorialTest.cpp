#include "tutorials/runner/Tutorial.h"
#include "library/GameOptions.h"
#include "tests/library/LibraryFixture.h"
#include "tests/tutorials/TutorialSteps.h"
#include "tutorials/runner/TutorialWorld.h"

#include <gmock/gmock.h>

#include <map>
#include <sstream>

namespace kestrovan {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using IDs = std::vector<std::uint16_t>;
using ::test::MakeStep;
using Type = TutorialStepType;

/// Restores the chosen script, which is the program's, after each test.
class ChosenScript {
public:
    ChosenScript() = default;
    // A copy would write the saved script back a second time, at the end of its own life, and
    // could undo a choice made in between.
    ChosenScript(const ChosenScript&) = delete;
    ChosenScript& operator=(const ChosenScript&) = delete;
    ~ChosenScript() {
        Tutorial::s_CurrentTutorialSteps = m_steps;
        Tutorial::s_CurrentTutorialIndex = m_index;
    }

private:
    // The initializers take the script at construction, so the object must exist before a test
    // chooses its own. It saves the span and not the steps, whose storage must outlive it.
    std::span<const TutorialStep> m_steps = Tutorial::s_CurrentTutorialSteps;
    std::int32_t m_index = Tutorial::s_CurrentTutorialIndex;
};

/// A script written as its steps' kinds: T a text, U a player's action, D a draw, O- an opponent's step that is not
/// waited for and O+ one that is.
std::vector<TutorialStep> ParseKinds(std::string_view kinds) {
    // Words are split at white space, so an empty script gives no steps. An unknown word fails the
    // test but adds no step, which shifts the indexes after it.
    std::vector<TutorialStep> steps;
    std::istringstream words{std::string(kinds)};
    for (std::string word; words >> word;) {
        if (word == "T")
            steps.push_back(MakeStep({.type = Type::TextPopup}));
        else if (word == "U")
            steps.push_back(MakeStep({.type = Type::UserAction}));
        else if (word == "D")
            steps.push_back(MakeStep({.type = Type::DrawCardFromDeck, .id = 104}));
        else if (word == "O-")
            steps.push_back(MakeStep({.type = Type::OpponentAction}));
        else if (word == "O+")
            steps.push_back(MakeStep({.type = Type::OpponentAction, .flags = TutorialStep::WaitForAIAction}));
        else
            ADD_FAILURE() << "No step kind " << word;
    }
    return steps;
}

struct SkipCase {
    std::string_view script;
    /// S starts, A advances and B backs up.
    std::string_view moves;
    /// The index after each move.
    std::vector<std::int32_t> indexes;
};

// Steps that the client does not play are skipped going forward. Backup looks one step back and
// stays put if that step is a skipped one: in "T D T" the moves S, A, B give 0, 2, 2. Once the
// index equals the number of steps the script is completed, and neither Advance nor Backup moves
// it, so the last A and B of that row both give 3.
TEST(Tutorial, StartAdvanceAndBackupStopOnlyOnStepsThatTheClientPlays) {
    const SkipCase cases[] = {
        {"", "SAB", {0, 0, 0}},
        {"D D", "SAB", {2, 2, 2}},
        {"D O- D", "S", {3}},
        {"T D T", "SABAB", {0, 2, 2, 3, 3}},
        {"T T", "SBABAA", {0, 0, 1, 0, 1, 2}},
        {"D T", "SB", {1, 1}},
        {"O- T", "SBA", {1, 1, 2}},
        {"O+", "SA", {0, 1}},
        {"T O+ O- U", "SAAB", {0, 1, 3, 3}},
        {"U O- O+ D", "SABA", {0, 2, 2, 4}},
    };
    // Declared outside the loop, so it outlives each row's steps and restores the span after the
    // last of them is gone.
    const ChosenScript restore;
    for (const SkipCase& row : cases) {
        // The span refers to this vector, so it must be declared before the runner and live
        // through all of the row's moves.
        const std::vector<TutorialStep> steps = ParseKinds(row.script);
        Tutorial::s_CurrentTutorialSteps = steps;
        Tutorial tutorial;
        std::vector<std::int32_t> indexes;
        for (const char move : row.moves) {
            if (move == 'S')
                tutorial.Start();
            else if (move == 'A')
                tutorial.Advance();
            else
                tutorial.Backup();
            indexes.push_back(tutorial.GetCurrentStepIndex());
            // The runner stops on no data step, and a step past the end is none.
            const TutorialStep* current = tutorial.GetCurrentStep();
            EXPECT_EQ(current == nullptr, tutorial.IsCompleted());
            EXPECT_TRUE(!current || !current->IsDataOnly());
        }
        EXPECT_EQ(indexes, row.indexes) << "script \"" << row.script << "\", moves " << row.moves;
    }
}

// With no steps, index 0 is already the end. There is then no current step to take a panel layout
// from, so both getters return null.
TEST(Tutorial, StartWithoutAChosenScriptIsCompletedAtOnce) {
    const ChosenScript restore;
    Tutorial::s_CurrentTutorialSteps = {};
    Tutorial tutorial;
    tutorial.Start();
    EXPECT_TRUE(tutorial.IsCompleted());
    EXPECT_EQ(tutorial.GetCurrentStep(), nullptr);
    EXPECT_EQ(tutorial.GetTutorialPanelLayout(), nullptr);
}

/// Answers names from a table, 0 for any other, and gives token lists of the test's own.
class FakeWorld final : public TutorialWorld {
public:
    // The type is part of the key, so a name asked for with another type is unknown and gives 0.
    // That 0 is also the country id of an unplaced token, which some of the filter cases rely on.
    std::int32_t GetInstanceID(std::int32_t instanceType, std::string_view instanceName) const override {
        const auto found = m_ids.find({instanceType, std::string(instanceName)});
        return found != m_ids.end() ? found->second : 0;
    }
    std::vector<GameData::TokenData> GetTokenList(TokenList list) const override {
        const auto found = m_lists.find(list);
        return found != m_lists.end() ? found->second : std::vector<GameData::TokenData>{};
    }

    std::map<std::pair<std::int32_t, std::string>, std::int32_t> m_ids;
    std::map<TokenList, std::vector<GameData::TokenData>> m_lists;
};

// The face-down value comes before the subtype here, the other way round than in the record, so a
// plot with a value must pass its face-down 0 explicitly.
GameData::TokenData Token(std::int16_t id, TokenType type, std::int16_t country, std::int16_t faceDown = 0,
                          std::int16_t subtype = 0) {
    return {.token_instance_id = id,
            .token_owner_instance_id = 1,
            .token_type = type,
            .token_subtype = subtype,
            .token_facedown = faceDown,
            .assigned_country_instance_id = country};
}

// Both hints are offered with some of the same ids, so that a filter which looked at the id alone
// would be caught.
constexpr auto k_expected = static_cast<SelectionHint>(0xA060);
constexpr auto k_other = static_cast<SelectionHint>(0xA061);
// The place ids lie outside the ids offered as options, 0 to 20 and 157. A filter that took a
// country's id for a token's id would therefore show nothing.
constexpr std::int16_t k_afghanistan = 30;
constexpr std::int16_t k_pakistan = 31;
constexpr std::int16_t k_troopTrack = 40;
constexpr std::int16_t k_velmora = 157;

class TutorialFilterTest : public LibraryFixture {
protected:
    TutorialFilterTest() {
        StartAndLoad();
        m_options.Initialize();
        m_world.m_ids = {{{2, "Afghanistan"}, k_afghanistan},
                         {{2, "Pakistan"}, k_pakistan},
                         {{2, "Troop Track"}, k_troopTrack},
                         {{3, "Velmora"}, k_velmora}};
        // Each list mixes matches with near misses. The cells have face-down values 0, 1 and 2,
        // another country and no country; the plots include one of another value, one already
        // placed, and a token that is no plot but has the right subtype.
        m_world.m_lists = {
            {TokenList::CellsWithCountries,
             {Token(1, TokenType::Cell, k_afghanistan, 0), Token(2, TokenType::Cell, k_afghanistan, 1),
              Token(3, TokenType::Cell, k_afghanistan, 2), Token(4, TokenType::Cell, k_pakistan, 1),
              Token(5, TokenType::Cell, 0, 0)}},
            {TokenList::TroopsWithPlaces,
             {Token(6, TokenType::Troop, k_troopTrack), Token(7, TokenType::Troop, k_afghanistan),
              Token(8, TokenType::Troop, k_troopTrack)}},
            {TokenList::AvailablePlots,
             {Token(9, TokenType::Plot, 0, 0, 2), Token(10, TokenType::Plot, 0, 0, 1),
              Token(11, TokenType::Plot, k_afghanistan, 0, 2), Token(12, TokenType::Cell, 0, 0, 2),
              Token(13, TokenType::Plot, 0, 0, 2)}},
        };
    }

    /// Every id from 0 to 20 and the cell and card ids with the expected hint, and a few with another hint.
    void OfferTheList() {
        // Three options with the other hint, 21 ids from 0 to 20 and the card make the 25 that are
        // checked below. Ids 0, 2 and the card's appear under both hints.
        standin::OptionList list = ::test::MakeOptions({{k_other, 2}, {k_other, 0}, {k_other, k_velmora}});
        for (std::uint16_t id = 0; id <= 20; ++id)
            list.options.push_back({.selectionID = id, .selectionHint = k_expected});
        list.options.push_back({.selectionID = k_velmora, .selectionHint = k_expected});
        m_standIn.OnUpdate({.options = std::move(list)});
        Pump();
        Pump();
        ASSERT_EQ(m_options.GetOptionCount(), 25);
    }

    /// The visible options as (hint, id) numbers, in the list's order.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> GetVisible() const {
        std::vector<std::pair<std::uint16_t, std::uint16_t>> visible;
        for (const GameOption& option : m_options.GetOptions()) {
            // Filtering marks options as hidden and leaves them in the list, so the visible ones
            // have to be picked out here.
            if (!option.isHidden)
                visible.emplace_back(static_cast<std::uint16_t>(option.selectionHint), option.selectionID);
        }
        return visible;
    }

    /// Filters the list with a runner whose current step is this one.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> FilterWith(std::vector<TutorialStep> steps) {
        // A new list is offered for each filter run, before the runner is asked to narrow it.
        OfferTheList();
        // The span refers to the parameter, which lives until the return. The runner is local as
        // well, so it does not outlast its steps.
        Tutorial::s_CurrentTutorialSteps = steps;
        Tutorial tutorial;
        tutorial.Start();
        tutorial.UpdateGameOptions(m_options, m_world);
        return GetVisible();
    }

    // Comparisons with this include the order, so the ids must be given as they were offered:
    // ascending, with the card's 157 last.
    static std::vector<std::pair<std::uint16_t, std::uint16_t>> Expected(const IDs& ids) {
        std::vector<std::pair<std::uint16_t, std::uint16_t>> expected;
        for (const std::uint16_t id : ids)
            expected.emplace_back(static_cast<std::uint16_t>(k_expected), id);
        return expected;
    }

    const ChosenScript m_restore;
    GameOptions& m_options = m_engine.GetServices().Get<GameOptions>();
    FakeWorld m_world;
};

// The data argument is the cell filter for instance type 5 and the plot's value for type 11.
TutorialStep UserAction(std::int32_t instanceType, std::string name, std::uint32_t data = 0, std::uint16_t id = 0) {
    return MakeStep({.type = Type::UserAction,
                     .hint = static_cast<std::uint16_t>(k_expected),
                     .id = id,
                     .data = data,
                     .instanceType = instanceType,
                     .name = std::move(name)});
}

TEST_F(TutorialFilterTest, APlayersStepShowsOnlyTheOptionsOfItsHintAndItsInstances) {
    struct Case {
        std::string_view what;
        TutorialStep step;
        IDs visible;
    };
    // Filter 1 takes cells whose face-down value is not 0, and filter 2 those where it is not 1,
    // so cell 3 with value 2 passes both. An unknown country resolves to 0: without a filter that
    // matches cell 5, which has no country, but filter 1 rejects it because its value is 0. A
    // step's own id goes before its name, so 17 is shown and not the card's 157.
    const Case cases[] = {
        {"every cell in the country", UserAction(5, "Afghanistan", 0), {1, 2, 3}},
        {"its face-down cells", UserAction(5, "Afghanistan", 1), {2, 3}},
        {"its cells not face down", UserAction(5, "Afghanistan", 2), {1, 3}},
        {"any other cell filter keeps them all", UserAction(5, "Afghanistan", 3), {1, 2, 3}},
        {"the cells of a country that is not named", UserAction(5, "Atlantis", 1), {}},
        {"the cells of no country, when the name is unknown", UserAction(5, "Atlantis", 0), {5}},
        {"the troops at a place", UserAction(8, "Troop Track"), {6, 8}},
        {"the unplaced plots of a value", UserAction(11, "", 2), {9, 13}},
        {"no plot of another value", UserAction(11, "", 3), {}},
        {"a card by its id", UserAction(3, "Velmora", 0, 17), {17}},
        {"a card by its name", UserAction(3, "Velmora"), {k_velmora}},
        {"a name that the library does not know", UserAction(2, "Atlantis"), {0}},
        {"no instance at all", UserAction(0, ""), {0}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(FilterWith({row.step}), Expected(row.visible)) << row.what;
}

// Cells 17 to 20 are also among the offered options, so it is the limit on tokens that hides them
// and not a missing option.
TEST_F(TutorialFilterTest, OnlyTheFirstSixteenTokensOfAListCount) {
    std::vector<GameData::TokenData>& cells = m_world.m_lists[TokenList::CellsWithCountries];
    cells.clear();
    for (std::int16_t id = 1; id <= 20; ++id)
        cells.push_back(Token(id, TokenType::Cell, k_afghanistan));
    EXPECT_EQ(FilterWith({UserAction(5, "Afghanistan")}),
              Expected({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

// The wait step has the matching hint and still shows nothing, so the step's kind decides. The
// draw step is skipped by Start, which completes the script, and it then behaves like the empty
// one: all 25 options are visible.
TEST_F(TutorialFilterTest, ACompletedRunnerShowsEveryOptionAndAStepOfAnotherKindNone) {
    EXPECT_EQ(FilterWith({MakeStep({.type = Type::TextPopup})}).size(), 0u);
    EXPECT_EQ(FilterWith({MakeStep({.type = Type::Wait, .hint = static_cast<std::uint16_t>(k_expected)})}).size(), 0u);
    EXPECT_EQ(FilterWith({MakeStep({.type = Type::DrawCardFromDeck})}).size(), 25u);
    EXPECT_EQ(FilterWith({}).size(), 25u);
}

/// Answers every name with an id wider than 16 bits.
class WideLookup final : public TutorialInstanceLookup {
public:
    std::int32_t GetInstanceID(std::int32_t instanceType, std::string_view instanceName) const override {
        m_asked.push_back(std::to_string(instanceType) + " " + std::string(instanceName));
        return 0x12345;
    }
    // Mutable because the lookup is const but has to record each question, which lets the test
    // prove that none was asked.
    mutable std::vector<std::string> m_asked;
};

// A step with an id of its own does not ask the lookup, and one with instance type 0 gives 0
// without asking. Otherwise the answer keeps its low 16 bits: 0x12345 becomes 0x2345.
TEST(TutorialStep, TheSelectionIdIsTheStepsOwnElseTheLibrarysCutTo16Bits) {
    const WideLookup lookup;
    EXPECT_EQ(MakeStep({.id = 7, .instanceType = 2, .name = "Spain"}).GetSelectionID(lookup), 7);
    EXPECT_THAT(lookup.m_asked, IsEmpty());
    EXPECT_EQ(MakeStep({.instanceType = 0, .name = "Spain"}).GetSelectionID(lookup), 0);
    EXPECT_THAT(lookup.m_asked, IsEmpty());
    EXPECT_EQ(MakeStep({.instanceType = 2, .name = "Spain"}).GetSelectionID(lookup), 0x2345);
    EXPECT_THAT(lookup.m_asked, testing::ElementsAre("2 Spain"));
}

// The table is compared entry by entry, so its order matters as much as its values: a step's
// layout number is the index into it.
TEST(Tutorial, TheThirteenPanelPlacementsAndNoneOutsideThem) {
    const TutorialPanelLayout expected[] = {
        {0, 1, 0, 1, 204, -180, 400, 280},     {0.5, 0.5, 0.5, 0.5, 0, 32, 600, 480},
        {0, 0.5, 0, 0.5, 360, 32, 600, 480},   {1, 0.5, 1, 0.5, -360, 32, 600, 480},
        {1, 0.5, 1, 0.5, -164, 90, 320, 180},  {0, 0.5, 0, 0.5, 164, -90, 320, 240},
        {0.5, 0.5, 0.5, 0.5, 0, 32, 600, 640}, {0, 0.5, 0, 0.5, 360, 32, 600, 640},
        {1, 0.5, 1, 0.5, -360, 32, 600, 640},  {0.5, 0.5, 0.5, 0.5, 0, 32, 680, 840},
        {0, 0.5, 0, 0.5, 340, 32, 640, 840},   {1, 0.5, 1, 0.5, -340, 32, 640, 840},
        {0.5, 0, 0.5, 0, 0, 292, 948, 512},
    };
    EXPECT_THAT(Tutorial::m_TutorialPanelLayouts, ElementsAreArray(expected));

    const ChosenScript restore;
    // Goes one past each end of the valid range 0 to 12. Within it the pointers are compared, so
    // the runner must return the table's own entry and not a copy.
    for (std::int32_t index = -1; index <= 13; ++index) {
        const std::vector<TutorialStep> steps{MakeStep({.layout = index})};
        Tutorial::s_CurrentTutorialSteps = steps;
        Tutorial tutorial;
        tutorial.Start();
        const TutorialPanelLayout* layout = tutorial.GetTutorialPanelLayout();
        if (index < 0 || index > 12)
            EXPECT_EQ(layout, nullptr) << index;
        else
            EXPECT_EQ(layout, &Tutorial::m_TutorialPanelLayouts[static_cast<std::size_t>(index)]) << index;
    }
}

} // namespace
} // namespace kestrovan

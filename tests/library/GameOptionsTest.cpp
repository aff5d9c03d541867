#include "library/GameOptions.h"
#include "engine/core/SceneObject.h"
#include "library/TutorialDriver.h"
#include "tests/library/LibraryFixture.h"

namespace kestrovan {
namespace {

using namespace testing;
using test::MakeOptions;
using enum SelectionHint;
using IDs = std::vector<std::uint16_t>;

// Takes the tutorial's place once a test registers it under TutorialDriver, and counts the choices
// it is told of. The plain fields let a test switch between running and not running without a real
// tutorial.
class CountingTutorial final : public engine::Component, public TutorialDriver {
public:
    void HandleTutorialGameOptionSelection() override { ++m_selections; }
    bool IsTutorialRunning() const override { return m_bRunning; }
    std::optional<SelectionHint> GetTutorialUserActionHint() const override { return m_expectedHint; }
    int m_selections = 0;
    bool m_bRunning = false;
    // Empty while no particular hint is expected. The table rows run with it empty, so they raise
    // no question of a wrong hint.
    std::optional<SelectionHint> m_expectedHint;
};

class GameOptionsTest : public LibraryFixture {
protected:
    // Every test therefore begins with five options, none of them hidden, and with a change that
    // Update has not reported yet.
    GameOptionsTest() {
        StartAndLoad();
        m_options.Initialize();
        OfferTheUsualList();
    }

    // Scripts one update, pumps it through the library and then drops the calls recorded so far,
    // so that a later TakeCalls shows just what the test itself caused.
    void Offer(standin::OptionList list) {
        m_standIn.OnUpdate({.options = std::move(list)});
        // The first update may be spent on an earlier choice.
        Pump();
        Pump();
        m_standIn.TakeCalls();
    }

    // The expectations rest on this mix: ID 7 occurs under two hints, Recruit occurs with two IDs,
    // and positions 2 and 3 are equal. That tells a first match from a later one and shows whether
    // repeats are kept.
    void OfferTheUsualList() {
        Offer(MakeOptions({{PlayEvent, 7}, {Recruit, 8}, {Recruit, 7}, {Recruit, 7}, {PutBackCard, 9}}, "Choose"));
    }

    // Gives one number per option in list order, 1 for hidden, so that a test can compare the
    // whole mask at once.
    std::vector<int> GetHiddenFlags() const {
        std::vector<int> flags;
        for (const GameOption& option : m_options.GetOptions())
            flags.push_back(option.isHidden);
        return flags;
    }

    // The engine's services own the object. m_engine belongs to the base class, so it exists
    // before this reference is bound.
    GameOptions& m_options = m_engine.GetServices().Get<GameOptions>();
};

// The first Update reports the fixture's offer and uses the change up. An empty list still
// replaces the options and the prompt, although Update returns false for it.
TEST_F(GameOptionsTest, AChangeIsReportedOnceAndAnEmptyListIsNoChange) {
    EXPECT_TRUE(m_options.Update());
    EXPECT_FALSE(m_options.Update());

    Offer(MakeOptions({}, "Wait"));
    EXPECT_FALSE(m_options.Update());
    EXPECT_EQ(m_options.GetOptionCount(), 0);
    EXPECT_EQ(m_options.GetPrompt(), "Wait");
}

TEST_F(GameOptionsTest, AChoiceEmptiesTheListAndIsAChangeThatAnEmptyListDoesNotTakeBack) {
    // Uses up the change left by the fixture, so that the true at the end can come only from the
    // choice.
    m_options.Update();
    m_options.SelectOption(0);
    EXPECT_FALSE(m_options.IsSelectableHint(Recruit));
    EXPECT_FALSE(m_options.SelectOptionByHint(Recruit));
    EXPECT_EQ(m_options.GetPrompt(), "");

    Offer(MakeOptions({}));
    EXPECT_TRUE(m_options.Update());
}

// No tutorial is registered here, so hidden options stay selectable. A row with no expected calls
// is a choice that must be refused: a position outside 0 to 4, an ID or pair that is not offered,
// or an empty ID list.
TEST_F(GameOptionsTest, FindersSendThePositionOfTheFirstMatchEvenIfItIsHidden) {
    const std::pair<std::function<bool()>, std::vector<std::string>> cases[] = {
        {[&] { return m_options.SelectOption(4); }, {"SelectGameOption(4)"}},
        {[&] { return m_options.SelectOptionWithData(3, 0); }, {"SelectGameOptionWithData(3, 0)"}},
        {[&] { return m_options.SelectOptionByInstanceID(8); }, {"SelectGameOption(1)"}},
        {[&] { return m_options.SelectOptionByHint(Recruit); }, {"SelectGameOption(1)"}},
        {[&] { return m_options.SelectOptionByInstanceIDAndHint(7, Recruit); }, {"SelectGameOption(2)"}},
        {[&] { return m_options.SelectOptionByHintWithData(Recruit, 6); }, {"SelectGameOptionWithData(1, 6)"}},
        {[&] {
             // The order of the IDs does not matter, only that of the options. Position 1 has ID
             // 8, which is not in the list, and ID 9 belongs to PutBackCard, so position 2 is the
             // first match.
             return m_options.SelectOptionByHintAndInstanceIDList(Recruit, IDs{9, 7});
         },
         {"SelectGameOption(2)"}},
        {[&] { return m_options.SelectOption(5); }, {}},
        {[&] { return m_options.SelectOptionWithData(-1, 0); }, {}},
        {[&] { return m_options.SelectOptionByInstanceID(0); }, {}},
        {[&] { return m_options.SelectOptionByInstanceIDAndHint(8, PlayEvent); }, {}},
        {[&] { return m_options.SelectOptionByHintAndInstanceIDList(Recruit, IDs{}); }, {}},
    };
    for (const auto& row : cases) {
        // The row number comes from the distance between addresses, so the loop must bind row by
        // reference; a copy would not lie within the array.
        SCOPED_TRACE(&row - cases);
        const auto& [select, calls] = row;
        OfferTheUsualList();
        m_options.HideAllOptions();
        EXPECT_EQ(select(), !calls.empty());
        EXPECT_EQ(m_standIn.TakeCalls(), calls);
        // A refused choice leaves all five options in place, while a successful one leaves none.
        EXPECT_EQ(m_options.GetOptionCount(), calls.empty() ? 5 : 0);
    }
}

TEST_F(GameOptionsTest, QuestionsKeepOrderAndRepeatsAndPassOverHiddenOptions) {
    EXPECT_THAT(m_options.GetSelectionHints(7), ElementsAre(PlayEvent, Recruit, Recruit));
    // ID 8 and PlayEvent are both on offer, but not on the same option.
    EXPECT_FALSE(m_options.IsSelectableInstanceIDWithHint(8, PlayEvent));

    m_options.HideAllOtherOptions(Recruit, 8);
    EXPECT_TRUE(m_options.IsSelectableHint(Recruit));
    EXPECT_TRUE(m_options.IsSelectableInstanceID(8));
    EXPECT_TRUE(m_options.IsSelectableInstanceIDWithHint(8, Recruit));
    EXPECT_FALSE(m_options.IsSelectableHint(PlayEvent));
    EXPECT_FALSE(m_options.IsSelectableInstanceID(7));
    EXPECT_FALSE(m_options.IsSelectableInstanceIDWithHint(7, Recruit));
    EXPECT_THAT(m_options.GetSelectionHints(7), IsEmpty());
    EXPECT_THAT(m_options.GetSelectionIDsForHint(Recruit, false), ElementsAre(8));
    // The second argument decides whether hidden options count. With true, the two hidden 7s
    // follow the visible 8, in list order and without merging repeats.
    EXPECT_THAT(m_options.GetSelectionIDsForHint(Recruit, true), ElementsAre(8, 7, 7));
}

TEST_F(GameOptionsTest, EachHidingReplacesTheLastAndAResendUndoesIt) {
    // No option is both PlayEvent and 8, so there is nothing to spare and the whole list is
    // hidden.
    m_options.HideAllOtherOptions(PlayEvent, 8);
    EXPECT_THAT(GetHiddenFlags(), ElementsAre(1, 1, 1, 1, 1));
    // Both the hint and one of the IDs must fit. Positions 2 and 3 stay visible, but position 4 is
    // hidden although its ID 9 is listed, because its hint is PutBackCard.
    m_options.HideAllOtherOptions(Recruit, IDs{7, 9});
    EXPECT_THAT(GetHiddenFlags(), ElementsAre(1, 1, 0, 0, 1));
    m_options.HideAllOtherOptions(Recruit, IDs{7, 8});
    EXPECT_THAT(GetHiddenFlags(), ElementsAre(1, 0, 0, 0, 1));
    m_options.UnhideAllOptions();
    EXPECT_THAT(GetHiddenFlags(), ElementsAre(0, 0, 0, 0, 0));
    m_options.HideAllOptions();
    EXPECT_THAT(GetHiddenFlags(), ElementsAre(1, 1, 1, 1, 1));

    // Clears the pending change first, so that the last Update can only report the list that was
    // sent again. That list arrives within the resend call, as nothing is pumped in between.
    m_options.Update();
    m_options.ResendGameOptionsList();
    EXPECT_THAT(GetHiddenFlags(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_TRUE(m_options.Update());
}

TEST_F(GameOptionsTest, AResendForgetsTheListAndItsChangeEvenWhenTheLibraryHasNoneToSend) {
    m_options.SelectOption(0);
    m_standIn.TakeCalls();
    m_options.ResendGameOptionsList();
    EXPECT_THAT(m_standIn.TakeCalls(), ElementsAre("ResendGameOptionsList()"));
    EXPECT_EQ(m_options.GetOptionCount(), 0);
    EXPECT_FALSE(m_options.Update()) << "The choice's change was dropped with the list.";
}

// The answer arrives before SelectOptionByHint has returned. The old list therefore has to be
// emptied before the library is called; emptying it afterwards would wipe out the new one.
TEST_F(GameOptionsTest, AListSentFromInsideTheSelectionCallIsKept) {
    m_standIn->SetAnswersInsideSelection(true);
    m_standIn.OnSelection({.options = MakeOptions({{RecruitCountry, 20}}, "Where")});
    m_options.SelectOptionByHint(Recruit);
    EXPECT_TRUE(m_options.IsSelectableInstanceIDWithHint(20, RecruitCountry));
    EXPECT_EQ(m_options.GetPrompt(), "Where");
}

// The put-back is answered from inside the call with a PickUpCard list. Looking up the chosen hint
// after the call would find PickUpCard at position 0 and count it, so the hint must be read
// beforehand. Travel is not on offer, and a refused choice is not counted either.
TEST_F(GameOptionsTest, TheTutorialHearsOfEveryChoiceButAPutBackJudgedByTheListChosenFrom) {
    auto& tutorial = m_engine.CreateObject("Kestrovan Game").AddComponent<CountingTutorial>();
    m_engine.GetInstances().Register<TutorialDriver>(tutorial);
    m_standIn->SetAnswersInsideSelection(true);
    m_standIn.OnSelection({.options = MakeOptions({{PutBackCard, 7}})});
    m_standIn.OnSelection({.options = MakeOptions({{PickUpCard, 7}})});

    m_options.SelectOption(0);
    EXPECT_EQ(tutorial.m_selections, 1);
    EXPECT_TRUE(m_options.SelectOptionByHint(PutBackCard));
    EXPECT_FALSE(m_options.SelectOptionByHint(Travel));
    EXPECT_EQ(tutorial.m_selections, 1);
}

TEST_F(GameOptionsTest, WhileATutorialRunsNoPathChoosesAHiddenOptionAndAnUnexpectedHintIsLogged) {
    auto& tutorial = m_engine.CreateObject("Kestrovan Game").AddComponent<CountingTutorial>();
    m_engine.GetInstances().Register<TutorialDriver>(tutorial);
    // The usual list with its first Recruit (8) hidden: a shortcut by hint takes the visible one further down.
    const std::pair<std::function<bool()>, std::vector<std::string>> cases[] = {
        {[&] { return m_options.SelectOptionByHint(Recruit); }, {"SelectGameOption(2)"}},
        {[&] { return m_options.SelectOptionByHintWithData(Recruit, 6); }, {"SelectGameOptionWithData(2, 6)"}},
        {[&] {
             return m_options.SelectOptionByHintAndInstanceIDList(Recruit, IDs{8, 7});
         },
         {"SelectGameOption(2)"}},
        {[&] { return m_options.SelectOptionByInstanceIDAndHint(8, Recruit); }, {}},
        {[&] { return m_options.SelectOptionByInstanceID(8); }, {}},
        {[&] { return m_options.SelectOption(1); }, {}},
        {[&] { return m_options.SelectOptionWithData(1, 0); }, {}},
        {[&] { return m_options.SelectOptionByHint(PlayEvent); }, {}},
    };
    // The same rows run in both states, which shows that the running tutorial, not the hiding
    // alone, makes the difference.
    for (const bool bRunning : {true, false}) {
        tutorial.m_bRunning = bRunning;
        for (const auto& row : cases) {
            SCOPED_TRACE(testing::Message() << (bRunning ? "running, row " : "not running, row ") << &row - cases);
            const auto& [select, calls] = row;
            OfferTheUsualList();
            // Leaves positions 2 and 3 visible. Recruit 8 at position 1 and PlayEvent at position
            // 0 are thus refused while the tutorial runs.
            m_options.HideAllOtherOptions(Recruit, 7);
            // The counter goes on growing from row to row, so each row is measured against its own
            // starting value.
            const int selections = tutorial.m_selections;
            if (bRunning) {
                EXPECT_EQ(select(), !calls.empty());
                EXPECT_EQ(m_standIn.TakeCalls(), calls);
                EXPECT_EQ(tutorial.m_selections, selections + (calls.empty() ? 0 : 1));
            } else {
                // Outside a tutorial the finders keep to the first match, hidden or not.
                EXPECT_TRUE(select());
                m_standIn.TakeCalls();
            }
        }
    }

    tutorial.m_bRunning = true;
    tutorial.m_expectedHint = Recruit;
    OfferTheUsualList();
    // With nothing hidden, both choices below succeed, and they differ only in whether their hint
    // is the expected one.
    m_options.UnhideAllOptions();
    const std::size_t warnings = m_engine.GetWarnings().size();
    EXPECT_TRUE(m_options.SelectOptionByHint(Recruit));
    EXPECT_EQ(m_engine.GetWarnings().size(), warnings) << "the expected hint is no news";
    OfferTheUsualList();
    m_options.UnhideAllOptions();
    EXPECT_TRUE(m_options.SelectOptionByHint(PlayEvent));
    ASSERT_EQ(m_engine.GetWarnings().size(), warnings + 1);
    // The message must name both hints in hexadecimal; 0xa040 is Recruit, the expected one.
    EXPECT_THAT(m_engine.GetWarnings().back(), AllOf(HasSubstr("0xa040"), HasSubstr("0xa021")));
}

} // namespace
} // namespace kestrovan

/*
 * Offers lists of options to a loaded game and checks which decision buttons show, and which
 * library calls a press makes. Offer sends a list and steps the engine until the bar has
 * refreshed, and GetShown then reads the bar back as names, so a test compares whole sets and
 * notices a button too many as well as one missing. A press is reported as SelectGameOption with
 * the option's index in the latest list, which makes the order within a list part of each
 * expectation.
 */
#include "engine/ui/widgets/RichLabel.h"
#include "tests/board/BoardFixture.h"

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using H = SelectionHint;

class DecisionButtons : public BoardFixture {
protected:
    using Button = engine::Handle<engine::SceneObject> DecisionBarRefs::*;

    /// Offers the options at the next update and steps until the board has refreshed.
    void Offer(std::initializer_list<std::pair<SelectionHint, std::uint16_t>> options, std::string prompt = {}) {
        // The list goes in through the same update call that carries the library's events, here
        // with no events. Reading the bar before both steps have run could still show the previous
        // list.
        OnUpdate({}, test::MakeOptions(options, std::move(prompt)));
        m_engine.Step(2);
    }

    const DecisionBarRefs& Bar() const { return m_game->GetRefs().m_DecisionBar; }

    /// The decision buttons that are shown, in the order of the table.
    std::vector<std::string> GetShown() {
        std::vector<std::string> shown;
        for (const auto& [button, name] : k_buttons) {
            // A handle with no object behind it is skipped, not reported as hidden. That is why
            // DeployGlow is missing from the results of tests whose scene has no such object.
            if ((Bar().*button) && (Bar().*button)->IsActiveSelf())
                shown.emplace_back(name);
        }
        return shown;
    }

    static constexpr std::pair<Button, const char*> k_buttons[] = {
        {&DecisionBarRefs::m_ButtonUseReserves, "UseReserves"},
        {&DecisionBarRefs::m_ButtonReassessment, "Reassessment"},
        {&DecisionBarRefs::m_ButtonDeployToTroopTrack, "Deploy"},
        {&DecisionBarRefs::m_GlowDeployToTroopTrack, "DeployGlow"},
        {&DecisionBarRefs::m_ButtonDeployComplete, "DeployComplete"},
        {&DecisionBarRefs::m_ButtonPostureSoft, "Soft"},
        {&DecisionBarRefs::m_ButtonPostureHard, "Hard"},
        {&DecisionBarRefs::m_ButtonHoldLastCard, "Hold"},
        {&DecisionBarRefs::m_ButtonDiscardLastCard, "DiscardLast"},
        {&DecisionBarRefs::m_Button_NoAction, "NoAction"},
        {&DecisionBarRefs::m_Button_EndTurn, "EndTurn"},
    };
};

TEST_F(DecisionButtons, EachButtonAppearsForItsHintAndItsPressSelectsThatOption) {
    // The glow of the deploy button has no object of its own in this scene.
    m_addToScene = [](engine::SceneObject& views, BoardRefs& refs) {
        refs.m_DecisionBar.m_GlowDeployToTroopTrack = views.CreateChild("Deploy Glow");
    };
    // The hook above has to be set before the game opens, because the scene is built then.
    OpenLoadedGame();
    // The posture buttons stay hidden while this panel is active, so the Soft and Hard cases need
    // it out of the way.
    m_usPanel->GetObject().SetActive(false);
    const struct {
        SelectionHint hint;
        std::vector<std::string> shown;
        Button pressed;
    } cases[] = {
        {H::UseReserves, {"UseReserves"}, &DecisionBarRefs::m_ButtonUseReserves},
        {H::Reassessment, {"Reassessment"}, &DecisionBarRefs::m_ButtonReassessment},
        {H::DeployToTroopTrack, {"Deploy", "DeployGlow"}, &DecisionBarRefs::m_ButtonDeployToTroopTrack},
        {H::DeployComplete, {"DeployComplete"}, &DecisionBarRefs::m_ButtonDeployComplete},
        {H::SoftPosture, {"Soft"}, &DecisionBarRefs::m_ButtonPostureSoft},
        {H::HardPosture, {"Hard"}, &DecisionBarRefs::m_ButtonPostureHard},
        {H::HoldLastCard, {"Hold"}, &DecisionBarRefs::m_ButtonHoldLastCard},
        {H::DiscardLastCard, {"DiscardLast"}, &DecisionBarRefs::m_ButtonDiscardLastCard},
        {H::NoAction, {"NoAction"}, &DecisionBarRefs::m_Button_NoAction},
        {H::EndTurn, {"EndTurn"}, &DecisionBarRefs::m_Button_EndTurn},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{:#x}", static_cast<int>(each.hint)));
        // The button's option is second, so that a press that took the first option would show.
        Offer({{H::RecruitCountry, 7}, {each.hint, 0}});
        EXPECT_EQ(GetShown(), each.shown);
        // Drops the calls made while the offer was handled, so that the selection found below
        // comes from the click.
        m_standIn.TakeCalls();
        m_engine.Click(*(Bar().*each.pressed));
        m_engine.Step();
        EXPECT_THAT(m_standIn.TakeCalls(), testing::Contains("SelectGameOption(1)"));
        // The press itself takes the button down, before any new list has arrived.
        EXPECT_FALSE((Bar().*each.pressed)->IsActiveSelf());
    }
}

// Each state hides its own set. The jihadist overlay holds back UseReserves and NoAction; the US
// overlay holds back those two and DeployComplete; the US panel holds back Soft and Hard. The
// remaining buttons stay, so every expected list is the full one less that set.
TEST_F(DecisionButtons, OverlaysPopupsAndThePanelHoldBackTheirButtonsAndNoHighlightHidesThemAll) {
    OpenLoadedGame();
    const std::initializer_list<std::pair<SelectionHint, std::uint16_t>> all = {
        {H::UseReserves, 0}, {H::Reassessment, 0}, {H::DeployToTroopTrack, 0}, {H::DeployComplete, 0},
        {H::SoftPosture, 0}, {H::HardPosture, 0},  {H::HoldLastCard, 0},       {H::DiscardLastCard, 0},
        {H::NoAction, 0},    {H::EndTurn, 0}};
    m_usPanel->GetObject().SetActive(false);
    // DeployGlow is not among them, although the deploy option is offered, because this test adds
    // no glow object to the scene.
    const std::vector<std::string> everything = {"UseReserves", "Reassessment", "Deploy", "DeployComplete",
                                                 "Soft",        "Hard",         "Hold",   "DiscardLast",
                                                 "NoAction",    "EndTurn"};
    Offer(all);
    EXPECT_EQ(GetShown(), everything);

    m_jihadistOverlay->bActive = true;
    // The list is offered again after every change of state, so that the bar refreshes with the
    // new state in place.
    Offer(all);
    EXPECT_EQ(GetShown(), (std::vector<std::string>{"Reassessment", "Deploy", "DeployComplete", "Soft", "Hard", "Hold",
                                                    "DiscardLast", "EndTurn"}));
    m_jihadistOverlay->bActive = false;
    m_usOverlay->bActive = true;
    Offer(all);
    EXPECT_EQ(GetShown(),
              (std::vector<std::string>{"Reassessment", "Deploy", "Soft", "Hard", "Hold", "DiscardLast", "EndTurn"}));
    m_usOverlay->bActive = false;
    m_usPanel->ShowPanel();
    Offer(all);
    EXPECT_EQ(GetShown(), (std::vector<std::string>{"UseReserves", "Reassessment", "Deploy", "DeployComplete", "Hold",
                                                    "DiscardLast", "NoAction", "EndTurn"}));
    m_usPanel->GetObject().SetActive(false);
    Offer(all);
    // The options are still on offer here; the false argument alone is enough to clear the bar.
    m_game->UpdateGameOptionsSelectionState(false);
    EXPECT_THAT(GetShown(), IsEmpty());
}

TEST_F(DecisionButtons, AButtonWhoseOptionWentAwaySelectsNothingAndEndTurnThenCommitsNothing) {
    OpenLoadedGame();
    Offer({{H::EndTurn, 0}, {H::NoAction, 0}});
    OnUpdate({}, test::MakeOptions({{H::RecruitCountry, 7}}));
    m_engine.Step();
    m_standIn.TakeCalls();
    // The handlers are called directly, so the press arrives whether or not its button still
    // shows. With its option gone, EndTurn must not commit either: the commit belongs to a
    // selection that was made.
    m_game->OnButtonPressedEndTurn();
    m_game->OnButtonPressedNoAction();
    const auto calls = m_standIn.TakeCalls();
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::StartsWith("SelectGameOption"))));
    EXPECT_THAT(calls, testing::Not(testing::Contains("CommitTemporaryMoveBuffer()")));
    EXPECT_FALSE(Bar().m_Button_EndTurn->IsActiveSelf());
}

TEST_F(DecisionButtons, EndTurnSelectsAndThenCommits) {
    OpenLoadedGame();
    Offer({{H::EndTurn, 0}}, "${Key_EndTurn}");
    EXPECT_TRUE(Bar().m_OptionPrompt->IsActiveSelf());
    m_standIn.TakeCalls();
    m_engine.Click(*Bar().m_Button_EndTurn);
    m_engine.Step();
    const auto calls = m_standIn.TakeCalls();
    const auto select = std::ranges::find(calls, "SelectGameOption(0)");
    const auto commit = std::ranges::find(calls, "CommitTemporaryMoveBuffer()");
    ASSERT_NE(select, calls.end());
    // Both iterators point into the same vector, so comparing them compares the order of the
    // calls. The selection has to reach the library first, for the commit to include it.
    EXPECT_LT(select, commit);
    EXPECT_FALSE(Bar().m_OptionPrompt->IsActiveSelf());
    // The text is emptied as well as its object hidden, so an old prompt cannot return with the
    // next one shown.
    EXPECT_EQ(Bar().m_OptionPromptText->GetText(), "");
}

TEST_F(DecisionButtons, AListThatTheLibrarySendsFromInsideTheSelectionIsKept) {
    OpenLoadedGame();
    Offer({{H::NoAction, 0}});
    m_standIn.OnSelection({.events = {}, .options = test::MakeOptions({{H::EndTurn, 0}})});
    m_engine.Click(*Bar().m_Button_NoAction);
    m_engine.Step(2);
    EXPECT_TRUE(Bar().m_Button_EndTurn->IsActiveSelf());
    EXPECT_TRUE(m_engine.GetServices().Get<GameOptions>().IsSelectableHint(H::EndTurn));
}

} // namespace
} // namespace kestrovan

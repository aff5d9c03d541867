/*
 * Checks the end-of-turn summary popup: the lines it shows, how long it holds the game and how it
 * closes. Step 1 begins a summary and clears the lines, later steps add theirs, and each of these
 * holds the game for a delay that depends on the step, the settings and the tutorial; steps 6 and
 * 7 close the summary. EndTurnPopup feeds the popup directly and counts engine frames at fifty a
 * second, while EndTurnInGame sends the same events through a whole scene and works the popup by
 * clicks.
 */
#include "decisions/popups/ActionPopup_EndTurn.h"
#include "decisions/popups/ActionPopupsBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "tests/decisions/DecisionSceneFixture.h"
#include "tests/decisions/popups/PopupFixture.h"

namespace kestrovan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The zeros are the quiet case: unchanged funding, prestige without a reason, reserves kept. A
// test then sets just the fields it is about.
GameEvent::EndTurn Step(std::int32_t step) {
    return {.stepNumber = step,
            .fundingChange = 0,
            .prestigeChange = 0,
            .newFunding = 0,
            .newPrestige = 0,
            .cardsDrawnJihad = 0,
            .cardsDrawnUSA = 0,
            .resourceResetFlags = 0};
}

class EndTurnPopup : public PopupFixture {
protected:
    EndTurnPopup() {
        BuildPopups(ActionPopupsBuilder::Build);
        m_popup = &Get<ActionPopup_EndTurn>(EPopups::END_TURN);
    }

    /// Fills the popup as the controller does, and opens it.
    void Show(const GameEvent::EndTurn& event) {
        m_popup->UpdateDisplay(event);
        m_host->SetPopup(EPopups::END_TURN);
    }

    /// Frames until the popup lets the game go on; -1 when it still holds it after `limit`.
    int FramesHeld(int limit = 400) {
        // The gate is asked before each step, so a popup that holds nothing gives 0 and a delay of
        // 2.5 s gives about 125. The default limit of 400 frames is 8 s, more than the longest
        // timed delay expected here, 5 s, so -1 means that the popup waits for something other
        // than time.
        for (int frame = 0; frame < limit; ++frame) {
            if (!m_host->BlockGameUpdate())
                return frame;
            m_engine.Step();
        }
        return -1;
    }

    ActionPopup_EndTurn* m_popup = nullptr;
};

struct LineCase {
    const char* name;
    GameEvent::EndTurn event;
    std::vector<std::string> lines;
};

TEST_F(EndTurnPopup, ShowsTheLinesOfEachStep) {
    const auto with = [](std::int32_t step, auto change) {
        GameEvent::EndTurn event = Step(step);
        change(event);
        return event;
    };
    // The reasons for prestige are bits: 3 brings both sentences, 4 the world posture alone, and 0
    // leaves just the new value. The reset flags work likewise, 1 for the Jihadist and 2 for the
    // US, so 2 keeps the Jihadist reserves and loses the others. The number of cards drawn picks
    // the prefix: 9 for the Jihadist means high funding and 6 has none, while for the US 7 means
    // few troops at home and 8 some.
    const LineCase cases[] = {
        {"funding down",
         with(2, [](auto& e) { e.fundingChange = -2, e.newFunding = 5; }),
         {"Funding falls by 2 to 5."}},
        {"funding up", with(2, [](auto& e) { e.fundingChange = 1, e.newFunding = 9; }), {"Funding rises by 1 to 9."}},
        {"funding same", with(2, [](auto& e) { e.newFunding = 4; }), {"Funding stays the same."}},
        {"prestige alone", with(3, [](auto& e) { e.newPrestige = 7; }), {"US prestige is now 7."}},
        {"prestige by both",
         with(3, [](auto& e) { e.prestigeChange = 3, e.newPrestige = 4; }),
         {"Islamist Rule costs the US prestige. The world posture moves US prestige. US prestige is now 4."}},
        {"prestige by bit 4",
         with(3, [](auto& e) { e.prestigeChange = 4, e.newPrestige = 6; }),
         {"The world posture moves US prestige. US prestige is now 6."}},
        {"reserves kept", Step(4), {"Jihadist reserves are kept.", "US reserves are kept."}},
        {"reserves reset",
         with(4, [](auto& e) { e.resourceResetFlags = 3; }),
         {"Jihadist reserves are lost.", "US reserves are lost."}},
        {"one reset",
         with(4, [](auto& e) { e.resourceResetFlags = 2; }),
         {"Jihadist reserves are kept.", "US reserves are lost."}},
        {"cards with prefixes",
         with(5, [](auto& e) { e.cardsDrawnJihad = 9, e.cardsDrawnUSA = 7; }),
         {"High funding: the Jihadist draws 9 cards.", "Few troops at home: the US draws 7 cards."}},
        {"cards without prefix",
         with(5, [](auto& e) { e.cardsDrawnJihad = 6, e.cardsDrawnUSA = 8; }),
         {"the Jihadist draws 6 cards.", "Some troops at home: the US draws 8 cards."}},
        {"closing step", Step(7), {}},
        {"unknown step", Step(0), {}},
    };
    for (const LineCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Step 1 empties the list first, or the lines of the case before would still stand in it.
        Show(Step(1));
        Show(test.event);
        EXPECT_EQ(m_popup->GetLineTexts(), test.lines);
    }
}

TEST_F(EndTurnPopup, KeepsTheLinesOfOneSummaryUntilTheNextBegins) {
    Show(Step(1));
    GameEvent::EndTurn funding = Step(2);
    funding.newFunding = 3;
    Show(funding);
    Show(Step(4));
    // Funding adds one line and the reserves add two.
    EXPECT_EQ(m_popup->GetLineCount(), 3u);
    Show(Step(1));
    EXPECT_THAT(m_popup->GetLineTexts(), IsEmpty());
}

// An empty tutorialAutoAdvance leaves the delay to the settings; a value lets the tutorial have
// its say first.
struct DelayCase {
    std::int32_t step;
    std::optional<bool> tutorialAutoAdvance;
    std::int32_t animSpeeds;
    std::int32_t opsAnnounce;
    ActionPopup_EndTurn::Delay delay;
};

TEST_F(EndTurnPopup, ChoosesItsDelayByStepSettingsAndTutorial) {
    using Delay = ActionPopup_EndTurn::Delay;
    // Steps 2, 3 and 5 go by animSpeeds: 0 gives 5 s, 1 gives 2.5 s, and both 2 and the unlisted 7
    // give 1 s. Steps 6 and 7 go by opsAnnounce: 0 gives 5 s, 1 gives 2 s, and 2 or 3 give -1, a
    // wait for the player. A tutorial that advances by itself cuts either kind to 0.5 s; one that
    // does not still turns the wait of step 6 into 5 s.
    const DelayCase cases[] = {
        {2, {}, 0, 0, Delay{.seconds = 5.0f}},          {2, {}, 1, 0, Delay{.seconds = 2.5f}},
        {2, {}, 2, 0, Delay{.seconds = 1.0f}},          {5, {}, 7, 2, Delay{.seconds = 1.0f}},
        {3, true, 0, 0, Delay{.seconds = 0.5f}},        {3, false, 1, 0, Delay{.seconds = 2.5f}},
        {6, {}, 0, 0, Delay{5.0f, true, true, true}},   {6, {}, 0, 1, Delay{2.0f, true, true, true}},
        {7, {}, 2, 2, Delay{-1.0f, true, false, true}}, {6, {}, 0, 3, Delay{-1.0f, true, false, true}},
        {6, true, 0, 2, Delay{0.5f, true, true, true}}, {6, false, 0, 2, Delay{5.0f, true, true, true}},
    };
    for (const DelayCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "step " << test.step << ", speeds " << test.animSpeeds << ", announce "
                                        << test.opsAnnounce);
        EXPECT_EQ(ActionPopup_EndTurn::ChooseDelay(test.step, test.tutorialAutoAdvance, test.animSpeeds,
                                                   test.opsAnnounce, {}),
                  test.delay);
    }
}

TEST_F(EndTurnPopup, HoldsTheGameForTheStepDelayOfTheAnimationSpeed) {
    GetSettings().SetInt("Option_AnimSpeeds", 1);
    Show(Step(2));
    // 2.5 s at fifty frames a second.
    EXPECT_NEAR(FramesHeld(), 125, 1);
    // The end of a step's delay lets the game go on but leaves the popup open for the next step's
    // lines.
    EXPECT_TRUE(m_popup->GetObject().IsActiveSelf());
}

TEST_F(EndTurnPopup, ClosesItselfAfterTheCloseDelayOfTheAnnouncementSpeed) {
    GetSettings().SetInt("Option_OpsAnnounce", 1);
    Show(Step(6));
    EXPECT_TRUE(m_popup->m_TimerImage->GetObject().IsActiveSelf());
    EXPECT_NEAR(FramesHeld(), 100, 1);
    EXPECT_EQ(m_host->GetActivePopup(), EPopups::NONE);
}

TEST_F(EndTurnPopup, WaitsForThePlayerWhenTheAnnouncementSpeedAsksIt) {
    GetSettings().SetInt("Option_OpsAnnounce", 2);
    Show(Step(6));
    EXPECT_FALSE(m_popup->m_TimerImage->GetObject().IsActiveSelf());
    EXPECT_TRUE(m_popup->m_ButtonDismiss->IsActiveSelf());
    // No amount of time ends this wait; the close button's handler below does.
    EXPECT_EQ(FramesHeld(), -1);
    m_popup->OnActionButtonCheck();
    EXPECT_EQ(m_host->GetActivePopup(), EPopups::NONE);
    EXPECT_FALSE(m_host->BlockGameUpdate());
}

TEST_F(EndTurnPopup, ReleasesAtOnceWhenTheSceneSetsNoStepDelay) {
    // All three speeds are set, so the result does not hang on the animation setting. Zero and
    // negative delays alike must never hold the game, not even for one frame.
    m_popup->m_StepDelays = {.fast = 0, .medium = 0, .slow = 0};
    Show(Step(3));
    EXPECT_EQ(FramesHeld(), 0);
    m_popup->m_StepDelays = {.fast = -1, .medium = -1, .slow = -1};
    Show(Step(4));
    EXPECT_EQ(FramesHeld(), 0);
}

TEST_F(EndTurnPopup, StandsStillWhileHiddenOrPausedAndGoesOnWhenRestored) {
    Show(Step(2));
    // These 100 frames use up 2 s of the 5 s delay. The 3 s left must survive 400 frames hidden
    // and 400 frames paused, and then run out in 150.
    m_engine.Step(100);
    m_popup->SetHideValue(true);
    ASSERT_TRUE(m_popup->GetIsHidden());
    EXPECT_EQ(m_host->GetHiddenPopup(), EPopups::END_TURN);
    m_engine.Step(400);
    EXPECT_TRUE(m_host->BlockGameUpdate());
    EXPECT_NEAR(m_popup->GetRemainingTime(), 3.0f, 1e-3);
    m_popup->SetHideValue(false);
    // The same handler pauses and resumes, so this first call stops the timer and the second one
    // below starts it again.
    m_popup->OnButtonPressedPauseDismiss();
    m_engine.Step(400);
    EXPECT_NEAR(m_popup->GetRemainingTime(), 3.0f, 1e-3);
    m_popup->OnButtonPressedPauseDismiss();
    EXPECT_NEAR(FramesHeld(), 150, 1);
}

TEST_F(EndTurnPopup, ComesBackFromHidingAtTheNextStep) {
    Show(Step(2));
    m_popup->ToggleHideValue();
    ASSERT_TRUE(m_popup->GetIsHidden());
    // A new step brings the popup back by itself, and the line added before it was hidden is still
    // there.
    Show(Step(3));
    EXPECT_FALSE(m_popup->GetIsHidden());
    EXPECT_EQ(m_host->GetActivePopup(), EPopups::END_TURN);
    EXPECT_THAT(m_popup->GetLineTexts(), ElementsAre("Funding stays the same.", "US prestige is now 0."));
}

TEST_F(EndTurnPopup, HidesItsCloseButtonForATutorialStepThatAsksIt) {
    Show(Step(6));
    m_host->HandleTutorialFlags(0x20);
    EXPECT_FALSE(m_popup->m_ButtonDismiss->IsActiveSelf());
    // This leaves 0x01: the button heeds bit 0x20 alone and returns once that is clear, whatever
    // other flag is set.
    m_host->HandleTutorialFlags(0x21 & ~0x20);
    EXPECT_TRUE(m_popup->m_ButtonDismiss->IsActiveSelf());
}

/// The popup over the whole in-game scene, used by pointer alone.
class EndTurnInGame : public DecisionSceneFixture {
protected:
    EndTurnInGame() {
        OpenLoadedGame();
        m_popup = &GetPopup<ActionPopup_EndTurn>(EPopups::END_TURN);
    }

    void Deliver(const GameEvent::EndTurn& event) {
        OnUpdate(::test::FrameEvents(event));
        m_engine.Step(3);
    }

    engine::SceneObject& Button(std::string_view name) { return *m_popup->GetObject().FindChild(name); }
    std::string LabelOf(engine::SceneObject& button) { return button.FindInChildren<engine::Label>()->GetText(); }

    ActionPopup_EndTurn* m_popup = nullptr;
};

TEST_F(EndTurnInGame, StepsAsideByItsTabSoThatTheBoardTakesClicksAndComesBackOnlyWhenAsked) {
    Deliver(Step(2));
    ASSERT_EQ(GetHost().GetActivePopup(), EPopups::END_TURN);
    engine::SceneObject& pause = m_game->GetRefs().m_PauseButton->GetObject();
    // The point is kept, not the button, so that the click lands on whatever lies on top there:
    // the popup's curtain first, the pause button once the popup has stepped aside.
    const engine::Vector2 onBoard = ::test::InputDriver::CenterOf(pause);
    m_engine.Click(onBoard);
    EXPECT_FALSE(m_game->IsPaused()) << "the popup's curtain covers the board";

    engine::SceneObject& tab = Button("Button Hide");
    m_engine.Click(tab);
    ASSERT_TRUE(m_popup->GetIsHidden());
    EXPECT_EQ(LabelOf(tab), "Show");
    // 600 frames are 12 s, longer than any step delay, so the popup would have let the game go on
    // if its timer still ran.
    m_engine.Step(600);
    EXPECT_EQ(GetHost().GetHiddenPopup(), EPopups::END_TURN) << "it waits aside until the player brings it back";
    EXPECT_TRUE(GetHost().BlockGameUpdate());
    m_engine.Click(onBoard);
    EXPECT_TRUE(m_game->IsPaused()) << "the board takes the click";
    m_engine.Click(m_game->GetRefs().m_ClosePauseButton->GetObject());
    ASSERT_FALSE(m_game->IsPaused());

    m_engine.Click(tab);
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::END_TURN);
    EXPECT_EQ(LabelOf(tab), "Hide");
}

TEST_F(EndTurnInGame, ItsPauseButtonStopsTheCloseTimerAndSaysHowToResume) {
    Deliver(Step(6));
    engine::SceneObject& pause = Button("Button Pause");
    ASSERT_TRUE(pause.IsActiveInHierarchy());
    m_engine.Click(pause);
    EXPECT_TRUE(m_popup->IsTimerPaused());
    EXPECT_EQ(LabelOf(pause), "Resume");
    m_engine.Step(600);
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::END_TURN);
    m_engine.Click(pause);
    EXPECT_EQ(LabelOf(pause), "Pause");
    // Once resumed, the timer closes the popup within 400 frames, as what is left of its delay is
    // less than 8 s.
    EXPECT_TRUE(m_engine.StepUntil([&] { return !GetHost().HasActivePopup(); }, 400));
}

} // namespace
} // namespace kestrovan::test

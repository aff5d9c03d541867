/*
 * Plays whole operations through the jihadist overlay, from the open step to its release, and
 * checks what the player sees at each stage. A test delivers framed display events together with
 * the list of game options; the events fill the rows, and the options decide which buttons show. A
 * press on a button sends back the place of its option in that list. After the finish step the
 * overlay holds back the game's updates until its delay runs out or Dismiss is pressed.
 */
#include "board/countries/KestrovanCountry.h"
#include "board/tokens/KestrovanToken.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "framework/localization/UILocalizedText.h"
#include "tests/decisions/operations/OverlayFixture.h"

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Row = OperationsOverlayJihadist::OperationsTargetDisplay;
using enum SelectionHint;
using enum OperationStep;

// The overlay fixture is not a test class itself, so the test base is added here, and other tests
// can make fixtures of their own inside a loop.
class OperationsOverlayJihadistTest : public OverlayFixture, public testing::Test {
protected:
    OperationsOverlayJihadistTest() { OpenGame(); }

    // The reference points into the overlay's active rows, so call this only while an operation is
    // open and with an index inside them.
    const Row& RowAt(std::size_t index) const {
        const auto* rows = m_overlay->GetActiveTargetDisplays();
        EXPECT_TRUE(rows && index < rows->size());
        return (*rows)[index];
    }
};

TEST_F(OperationsOverlayJihadistTest, ARecruitShowsItsRowsWarnsCommitsAndPlacesItsResultsThenClosesByItself) {
    // The order matters, because a choice is sent as a place in this list: the commit stands
    // second and is later expected as SelectGameOption(1).
    const auto options = test::MakeOptions({{RecruitCountry, k_iraq}, {CommitOperation, 0}, {UseReserves, 0}});
    // The two targets differ in their roll value. The first carries 3 with the recruit label and
    // reads REC 3; the second carries 0, which stands for an untested country and leaves the text
    // empty.
    Deliver(test::FrameEvents(Step(Recruit, Open, {.operations_points = 3, .available_cells = 2}),
                              Step(Recruit, Target,
                                   {.target_country_index = 0,
                                    .target_country_instance_id = k_iraq,
                                    .target_country_roll_value = RollValue::WithRecruitLabel(3)}),
                              Step(Recruit, Target,
                                   {.target_country_index = 1,
                                    .target_country_instance_id = k_saudiArabia,
                                    .target_country_roll_value = 0})),
            options, true);
    ASSERT_TRUE(m_overlay->IsOverlayActive());
    EXPECT_EQ(Title(), "AB_JH_Recruit");
    EXPECT_EQ(TextOf(Controls().m_OpsValueText), "3");
    EXPECT_TRUE(Shown(m_overlay->m_BannerRadicalization));
    EXPECT_TRUE(Shown(RowAt(0).m_TargetRoot) && Shown(RowAt(1).m_TargetRoot) && Shown(RowAt(2).m_TargetRoot));
    EXPECT_EQ(RowAt(1).m_TargetBackground->GetColor(), m_overlay->m_recruitBackgroundBaseColor);
    // The open step gives three operations points but only two cells, and no target fills row 2.
    // That row takes the warning colour, while row 1 keeps the base one.
    EXPECT_EQ(RowAt(2).m_TargetBackground->GetColor(), m_overlay->m_recruitBackgroundWarningColor);
    EXPECT_EQ(TextOf(RowAt(0).m_TargetCountryName), "Iraq");
    EXPECT_EQ(TextOf(RowAt(0).m_TargetRollValue), "REC 3");
    EXPECT_EQ(TextOf(RowAt(1).m_TargetRollValue), "");
    // An untested country shows the untested token and its test.
    EXPECT_THAT(TokensIn(RowAt(1).m_LocatorTargetRollToken), ElementsAre(DisplayToken::k_untested));
    EXPECT_TRUE(Shown(RowAt(1).m_initialTestObj));
    EXPECT_EQ(RowAt(1).m_initialTestLabel->GetKeyText(), "OPS_GovernanceTest");
    EXPECT_FALSE(Shown(RowAt(0).m_initialTestObj));
    EXPECT_TRUE(Shown(Controls().m_ButtonCommitOperation));
    EXPECT_TRUE(Shown(Controls().m_ButtonUseReserves));
    EXPECT_TRUE(Shown(m_overlay->m_RecruitWarning));
    EXPECT_TRUE(Shown(Controls().m_ButtonUndo));
    // This is a reference to the overlay's own handles, not a copy, so the same two slots can be
    // seen to turn empty after the finish.
    const auto& placeholders = m_overlay->GetRecruitPlaceholderCells();
    ASSERT_TRUE(placeholders[0] && placeholders[1]);
    // The placeholder stands on the map, two levels below the country that the first target names,
    // and not in the overlay's row.
    EXPECT_EQ(placeholders[0]->GetParent()->GetParent()->GetName(), "Country Iraq");

    // The results are set up before the press, so that the commit finds them waiting.
    OnCommit(test::FrameEvents(
        Step(Recruit, Result, {.operations_points = 1, .target_country_index = 0, .target_country_roll_value = 2}),
        Step(Recruit, Result, {.operations_points = 4, .target_country_index = 1, .target_country_roll_value = 0}),
        Step(Recruit, Finish)));
    Press(Controls().m_ButtonCommitOperation);
    // The option is selected first and the buffered moves are committed after it; the matcher
    // checks this order too.
    EXPECT_THAT(TakeChoices(), ElementsAre("SelectGameOption(1)", "CommitTemporaryMoveBuffer()"));
    StepUntilFinished();
    // Row 0 got a roll value of 2 and shows a roll with its success. Row 1 got 0 and shows the
    // label of an automatic success in place of a roll.
    EXPECT_TRUE(Shown(RowAt(0).m_RollResult));
    EXPECT_THAT(TokensIn(RowAt(0).m_LocatorDieRollToken), ElementsAre(0));
    EXPECT_TRUE(Shown(RowAt(0).m_ResultSuccessObj));
    EXPECT_TRUE(Shown(RowAt(1).m_autoSuccessLabel));
    EXPECT_FALSE(Shown(RowAt(1).m_RollResult));
    // The finish destroys the placeholders and holds the pump with only Dismiss and pause.
    EXPECT_FALSE(placeholders[0] || placeholders[1]);
    EXPECT_TRUE(m_overlay->IsBlockingGameUpdate());
    EXPECT_TRUE(Shown(Controls().m_ButtonDismiss));
    EXPECT_TRUE(Shown(Controls().m_ButtonPauseDismiss));
    EXPECT_FALSE(Shown(Controls().m_ButtonCommitOperation) || Shown(Controls().m_ButtonUndo) ||
                 Shown(Controls().m_ButtonUseReserves));
    // Nothing is pressed here, so the release comes from the overlay's own delay, which has to end
    // within this number of frames.
    EXPECT_TRUE(StepUntilReleased(k_releaseFrames));
    EXPECT_FALSE(m_overlay->IsOverlayActive());
    EXPECT_FALSE(Shown(Controls().m_OverlayRoot));
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(OperationsOverlayJihadistTest, AJihadShowsTheButtonOfEachRowAndEachSelectsItsOwnHint) {
    // Each jihad option names its country, which ties it to the row of that country: Iraq's is
    // place 0 and Saudi Arabia's is place 1.
    const auto options = test::MakeOptions({{MinorJihad, k_iraq}, {MajorJihad, k_saudiArabia}, {CommitOperation, 0}});
    // Both targets carry 3 as their value, and the second has the flag of a major jihad added to
    // the same number, so the overlay must take the two apart.
    Deliver(test::FrameEvents(Step(Jihad, Open, {.operations_points = 2}),
                              Step(Jihad, Target,
                                   {.target_country_index = 0,
                                    .target_cell_instance_id = k_cell,
                                    .target_country_instance_id = k_iraq,
                                    .target_country_roll_value = 3}),
                              Step(Jihad, Target,
                                   {.operations_points = 1,
                                    .target_country_index = 1,
                                    .target_country_instance_id = k_saudiArabia,
                                    .target_country_roll_value = 3 | RollValue::k_majorJihadFlag})),
            options, true);
    EXPECT_EQ(Title(), "AB_JH_Jihad");
    EXPECT_TRUE(Shown(RowAt(0).m_ButtonMinorJihad) && !Shown(RowAt(0).m_ButtonMajorJihad));
    EXPECT_TRUE(Shown(RowAt(1).m_ButtonMajorJihad) && !Shown(RowAt(1).m_ButtonMinorJihad));
    EXPECT_TRUE(RowAt(0).m_ButtonMinorJihad->IsInteractable());
    EXPECT_TRUE(RowAt(1).m_ButtonMajorJihad->IsInteractable());
    // The roll token is the governance without the flag, and the target's own flag shows its test.
    EXPECT_THAT(TokensIn(RowAt(1).m_LocatorTargetRollToken), ElementsAre(303));
    EXPECT_TRUE(Shown(RowAt(1).m_initialTestObj));
    EXPECT_THAT(TokensIn(RowAt(0).m_LocatorCellToken), ElementsAre(1));

    // The second row is pressed before the first, so a button that sent the place of the press
    // instead of its own option would fail.
    Press(RowAt(1).m_ButtonMajorJihad->GetObject());
    EXPECT_THAT(TakeChoices(), ElementsAre("SelectGameOption(1)"));
    // The library sends the list again after each choice.
    Deliver({}, options, true);
    Press(RowAt(0).m_ButtonMinorJihad->GetObject());
    EXPECT_THAT(TakeChoices(), ElementsAre("SelectGameOption(0)"));
    Deliver({}, options, true);

    OnCommit(test::FrameEvents(
        Step(Jihad, Result, {.operations_points = 4, .target_country_index = 1, .target_country_roll_value = 1}),
        GameEvent::MajorJihadResult{1, 1, 6}, Step(Jihad, Finish)));
    Press(Controls().m_ButtonCommitOperation);
    StepUntilFinished();
    // The result carries 4 and shows as token 304, just as the target's value of 3 showed as 303
    // before the roll.
    EXPECT_THAT(TokensIn(RowAt(1).m_LocatorResultCellToken), ElementsAre(304));
    EXPECT_TRUE(Shown(m_overlay->m_MajorJihadSuccess));
    // The change is written with its sign, so 1 reads +1, while the new funding is the plain
    // number.
    EXPECT_EQ(TextOf(m_overlay->m_MajorJihadSuccessFundingChange), "+1");
    EXPECT_EQ(TextOf(m_overlay->m_MajorJihadSuccessFundingResult), "6");
    EXPECT_TRUE(StepUntilReleased(k_releaseFrames));
}

TEST_F(OperationsOverlayJihadistTest, AWmdAttemptWithoutADieShowsTheMarkerSmallerAndNoDie) {
    // The operation comes as one batch from open to finish and without options, because the player
    // has nothing to choose in it. The result step leaves its roll value at 0, so there is no die
    // to show.
    Deliver(test::FrameEvents(Step(PlotToken, Open, {.operations_points = 1, .target_country_roll_value = 1}),
                              Step(PlotToken, Target,
                                   {.target_country_index = 0,
                                    .target_cell_instance_id = k_cell,
                                    .target_country_instance_id = k_unitedStates,
                                    .target_country_roll_value = 7}),
                              Step(PlotToken, Result, {.operations_points = 4, .target_country_index = 0}),
                              Step(PlotToken, Finish)));
    EXPECT_EQ(Title(), "Key_WMD_Attempt");
    EXPECT_FALSE(Shown(Controls().m_OpsValueDisplay));
    EXPECT_THAT(TokensIn(RowAt(0).m_LocatorTargetRollToken), ElementsAre(38));
    // The marker that stands in the target's place is used again in the place of the die.
    EXPECT_THAT(TokensIn(RowAt(0).m_LocatorDieRollToken), ElementsAre(38));
    const auto& marker = *RowAt(0).m_LocatorDieRollToken->GetObject().GetChild(0);
    // The scale is read from the marker itself, the locator's first child, since the locator's own
    // scale would not tell whether the marker shrank.
    EXPECT_FLOAT_EQ(marker.GetTransform().GetLocalScale().x, 0.7f);
    EXPECT_THAT(TokensIn(RowAt(0).m_LocatorResultCellToken), ElementsAre(3));
    // Success is shown by another object than in a recruit: the one that the recruit used must
    // stay hidden.
    EXPECT_TRUE(Shown(RowAt(0).m_ResultSuccessObj) == false && Shown(RowAt(0).m_SuccessResult));
}

TEST_F(OperationsOverlayJihadistTest, ReservesShowOnlyForTheJihadistAndAnotherOperationWaitsItsTurn) {
    // This step differs from the default only in its player, and that alone must keep the
    // jihadist's overlay closed.
    GameEvent::OperationsDisplay us = Step(PlayForReserves, Open, {.operations_points = ReservesValue{1, 3, 2}.Pack()});
    us.operations_player_index = k_us;
    Deliver(test::FrameEvents(us));
    EXPECT_FALSE(m_overlay->IsOverlayActive());

    // The recruit's open step and the step cast from 6 arrive while the reserves are up, and the
    // title and amounts must remain those of the reserves. The packed value holds three numbers,
    // and the 200 shows that a large one comes through whole.
    Deliver(test::FrameEvents(Step(PlayForReserves, Open, {.operations_points = ReservesValue{1, 3, 200}.Pack()}),
                              Step(Recruit, Open, {.operations_points = 2}),
                              Step(PlayForReserves, static_cast<OperationStep>(6)),
                              GameEvent::UsedReserves{k_jihadist, 3}));
    EXPECT_EQ(Title(), "Map_Reserves");
    EXPECT_EQ(TextOf(Controls().m_OpsValueText), "200");
    EXPECT_EQ(TextOf(m_overlay->m_ReservesBeforeAmount), "1");
    EXPECT_EQ(TextOf(m_overlay->m_ReservesAfterAmount), "3");
    EXPECT_TRUE(Shown(Controls().m_UsedReservesObject));
    EXPECT_EQ(TextOf(Controls().m_UsedReservesText), "3");
    Deliver(test::FrameEvents(Step(PlayForReserves, Finish)));
    EXPECT_TRUE(Shown(Controls().m_ButtonDismiss));
    // Dismissing closes the reserves at once, so the travel steps below meet a closed overlay.
    Press(Controls().m_ButtonDismiss);

    // A finish without an open step only resets, and ends its batch, so that the next open step finds it closed.
    Deliver(test::FrameEvents(Step(Travel, Finish), Step(Travel, Open, {.operations_points = 1})));
    EXPECT_EQ(Title(), "AB_JH_Travel");
    EXPECT_FALSE(m_overlay->IsBlockingGameUpdate());
}

} // namespace
} // namespace kestrovan

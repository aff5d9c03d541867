#include "board/countries/KestrovanCountry.h"
#include "board/tokens/KestrovanToken.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/UILocalizedText.h"
#include "tests/decisions/operations/OverlayFixture.h"

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Row = OperationsOverlayJihadist::OperationsTargetDisplay;
using enum SelectionHint;
using enum OperationStep;

// gtest builds a new fixture for each test and the constructor opens the game, so the plot index
// and the rows that the overlay holds do not carry over from one test to the next.
class OperationsOverlayPlotsTest : public OverlayFixture, public testing::Test {
protected:
    OperationsOverlayPlotsTest() { OpenGame(); }

    // The checked access throws for an index outside the rows, so a wrong index fails the test
    // instead of reading past the end.
    const Row& RowAt(std::size_t index) const { return m_overlay->m_PlotResolveTargetDisplays.at(index); }

    // Returns the Open step without delivering it, so that a caller can frame it together with
    // later steps or keep it for a replay. The country goes into the source field, not the target
    // field.
    GameEvent::OperationsDisplay OpenPlots(std::int32_t country, std::initializer_list<std::int32_t> faces) {
        PlotFaces plots;
        // The flag is set for a face of 2 alone: {1, 2} gives one plain and one flagged plot, and
        // {3} gives no flagged plot.
        for (const std::int32_t face : faces)
            plots.Add(face, face == 2);
        // The count has to travel beside the faces, because packed faces of 0 already stand for a
        // single plot of value 1 and cannot tell how many plots there are.
        return Step(ResolvePlot, Open,
                    {.operations_points = plots.faces,
                     .available_cells = plots.count,
                     .target_cell_instance_id = 1,
                     .source_country_instance_id = country,
                     .target_country_roll_value = plots.backlash});
    }

    // Sets the answer first, since the overlay shows the state's figures as soon as the resolution
    // arrives. The reveal and the resolution share one delivery, and no options go with them, so
    // this suits only results that offer no choice.
    void Resolve(std::int32_t country, std::int32_t displayReroll, const GameData::PlayerPlotResolveState& state) {
        m_standIn.SetAnswer(EntryPoint::GetGamePlayerPlotResolveState, state, k_jihadist);
        Deliver(test::FrameEvents(Step(ResolvePlot, PlotReveal),
                                  GameEvent::PlotResolution{k_jihadist, country, displayReroll}));
    }
};

// DescribePlots gives one letter for each plot and a star behind the one that glows. The test
// follows it from DD through U*D to UU* while the country stays the same, then to a lone D once
// another country opens.
TEST_F(OperationsOverlayPlotsTest, PlotsOfOneCountryKeepTheirRowAndThoseOfTheNextMoveTheHeldGlow) {
    // A single plot of value 1 packs its faces into 0, and row 0 still shows it.
    Deliver(test::FrameEvents(OpenPlots(k_iraq, {1, 2})));
    ASSERT_EQ(m_overlay->GetActiveDisplayType(), static_cast<std::int32_t>(ResolvePlot));
    EXPECT_TRUE(Shown(RowAt(0).m_TargetRoot));
    EXPECT_EQ(DescribePlots(*m_overlay), "DD");
    EXPECT_TRUE(Shown(m_overlay->m_PlotResolveTroopsRoot));
    KestrovanCountry* iraq = m_game->GetRefs().m_CountryManager->GetCountryByInstanceID(k_iraq);

    // The row texts below follow from these numbers: fundingChange -1 with newFunding 4 reads
    // "Funding -1 = 4", and the step from oldPrestige 5 to newPrestige 6 reads "Prestige +1 = 6".
    GameData::PlayerPlotResolveState state{.plotCountryInstanceID = k_iraq,
                                           .plotCountryType = 1,
                                           .plotValue = 2,
                                           .fundingChange = -1,
                                           .newFunding = 4,
                                           .backlash = 1,
                                           .oldPrestige = 5,
                                           .newPrestige = 6,
                                           .governanceRollTarget = 3,
                                           .plotGovernanceRolls = {2, 5, 0, 0},
                                           .newGovernancePosture = 3};
    Resolve(k_iraq, 0, state);
    EXPECT_EQ(DescribePlots(*m_overlay), "U*D");
    // A state with plotCountryType 1 fills row 1 and leaves rows 2 and 3 hidden. The reroll test
    // below uses type 2 and finds its result in row 2 instead.
    EXPECT_TRUE(Shown(RowAt(1).m_TargetRoot) && !Shown(RowAt(2).m_TargetRoot) && !Shown(RowAt(3).m_TargetRoot));
    EXPECT_EQ(TextOf(RowAt(0).m_TextResultIcon), "Plot 2");
    EXPECT_EQ(TextOf(RowAt(1).m_TargetRollValue), "Funding -1 = 4");
    EXPECT_EQ(TextOf(RowAt(1).m_TextResultIcon), "Prestige +1 = 6");
    EXPECT_TRUE(Shown(RowAt(1).m_ResultFailureObj));
    EXPECT_TRUE(Shown(RowAt(1).m_DisplayCell) && Shown(RowAt(1).m_TargetRoll) && !Shown(RowAt(1).m_RollResult));
    // With no choice offered, the result closes by the timer and then only releases the pump.
    EXPECT_TRUE(m_overlay->IsBlockingGameUpdate());
    // The limit is 5 * 60 + 10 = 310 steps, ten more than the 300 of the timer, so the check does
    // not hang on the exact step at which the pump is released.
    EXPECT_TRUE(StepUntilReleased(5 * 60 + 10));
    EXPECT_TRUE(m_overlay->IsOverlayActive());

    // The same country opens again with the same two plots. The overlay must go on with the second
    // one, index 1, and keep the first turned up, rather than start over with both face down.
    Deliver(test::FrameEvents(OpenPlots(k_iraq, {1, 2}), Step(ResolvePlot, PlotReveal)));
    EXPECT_EQ(m_overlay->GetPlotTokenIndex(), 1);
    EXPECT_EQ(DescribePlots(*m_overlay), "UU*");
    ASSERT_TRUE(iraq);

    // A different country sets the index back to 0 and replaces the plots, so nothing of the two
    // earlier ones may remain in the description.
    Deliver(test::FrameEvents(OpenPlots(k_france, {3})));
    EXPECT_EQ(m_overlay->GetPlotTokenIndex(), 0);
    EXPECT_EQ(DescribePlots(*m_overlay), "D");

    // The finish closes the plot resolution at once, without holding the pump.
    Deliver(test::FrameEvents(Step(ResolvePlot, Finish)));
    EXPECT_FALSE(m_overlay->IsOverlayActive());
    EXPECT_FALSE(m_overlay->IsBlockingGameUpdate());
    // Checked last, so that it covers the errors logged in any of the deliveries above.
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

// Covers the reroll button from offer to commit. The continue button is clicked in a later test,
// where it must send the other option.
TEST_F(OperationsOverlayPlotsTest, ARerollChoiceShowsItsButtonsWithoutTimerAndEachSelectsAndCommits) {
    Deliver(test::FrameEvents(OpenPlots(k_france, {3})));
    // Rolls and country ids pair up by position: 5 belongs to France, 3 to Germany and 0 to Spain.
    // A roll of 0 means no die, which is why Germany is named below while Spain gives "No
    // neighbour".
    GameData::PlayerPlotResolveState state{.plotCountryInstanceID = k_france,
                                           .plotCountryType = 2,
                                           .plotValue = 3,
                                           .fundingChange = 2,
                                           .newFunding = 7,
                                           .oldPrestige = 6,
                                           .newPrestige = 5,
                                           .plotGovernanceRolls = {5, 3, 0, 0},
                                           .plotGovernanceCountryIds = {k_france, k_germany, k_spain, 0},
                                           .newGovernancePosture = 2};
    // Resolve is not used here because it passes no options, and the offer has to arrive in the
    // same delivery as the resolution.
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerPlotResolveState, state, k_jihadist);
    Deliver(test::FrameEvents(GameEvent::PlotResolution{k_jihadist, k_france, 1}),
            test::MakeOptions({{RerollPlot, 0}, {NoAction, 0}}), true);
    EXPECT_TRUE(Shown(m_overlay->m_ButtonPlotReroll) && Shown(m_overlay->m_ButtonPlotContinue));
    // An offered choice must leave the pump free, unlike the timed result in the test above. The
    // dismiss button stays hidden, so the player answers through the two plot buttons.
    EXPECT_FALSE(m_overlay->IsBlockingGameUpdate());
    EXPECT_FALSE(Shown(m_overlay->GetControls().m_ButtonDismiss));
    EXPECT_TRUE(Shown(m_overlay->m_PlotResolveSchengenRoot));
    EXPECT_EQ(TextOf(m_overlay->m_PlotResolveSchengenNames[0]), "Germany");
    // The second neighbour has no die: it shows no name of its own and nothing in its places.
    EXPECT_EQ(TextOf(m_overlay->m_PlotResolveSchengenNames[1]), "No neighbour");
    EXPECT_EQ(m_overlay->m_PlotResolveSchengenTokens[1]->GetObject().GetChildCount(), 0);
    EXPECT_TRUE(Shown(RowAt(2).m_TargetRoot));
    EXPECT_EQ(TextOf(RowAt(2).m_TextResultIcon), "Prestige -1 = 5");

    // RerollPlot is first in the option list, so the click selects index 0 and commits at once.
    // Both buttons then disappear, which keeps a second click from sending another choice for the
    // same offer.
    m_engine.Click(*m_overlay->m_ButtonPlotReroll);
    EXPECT_THAT(TakeChoices(), ElementsAre("SelectGameOption(0)", "CommitTemporaryMoveBuffer()"));
    EXPECT_FALSE(Shown(m_overlay->m_ButtonPlotReroll) || Shown(m_overlay->m_ButtonPlotContinue));

    // A test and a prestige roll during the resolution open no popup: the overlay shows them.
    EXPECT_TRUE(m_overlay->HandleGovernancePostureTest(k_germany, 0));
    EXPECT_TRUE(m_overlay->HandleEventPostureRoll(0, 0, 0));
}

TEST_F(OperationsOverlayPlotsTest, ARebuildWhileTheRerollIsOfferedShowsTheResolutionAndItsChoiceAgain) {
    // The hot-seat hand-over to the Jihadist rebuilds the board while the reroll waits: the replay carries the open
    // step alone, and the library offers the reroll again.
    const GameEvent::OperationsDisplay open = OpenPlots(k_iraq, {3});
    Deliver(test::FrameEvents(open));
    const GameData::PlayerPlotResolveState state{.plotCountryInstanceID = k_iraq,
                                                 .plotCountryType = 1,
                                                 .plotValue = 3,
                                                 .fundingChange = 1,
                                                 .newFunding = 6,
                                                 .oldPrestige = 7,
                                                 .newPrestige = 6,
                                                 .governanceRollTarget = 2,
                                                 .plotGovernanceRolls = {1, 4, 6, 0},
                                                 .newGovernancePosture = 3};
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerPlotResolveState, state, k_jihadist);
    const standin::OptionList offer = test::MakeOptions({{RerollPlot, 0}, {NoAction, 0}});
    Deliver(test::FrameEvents(GameEvent::PlotResolution{k_jihadist, k_iraq, 1}), offer, true);
    ASSERT_TRUE(Shown(m_overlay->m_ButtonPlotReroll) && Shown(m_overlay->m_ButtonPlotContinue));

    // The replay answer must be in place before RebuildGame, which asks for the current
    // operation's events while it restores the overlay.
    m_standIn.SetAnswer(EntryPoint::GetCurrentOperationsDisplayEvents, std::vector{open});
    m_game->RebuildGame();
    // No events go with this delivery, so the offer alone has to bring back the result and its
    // buttons.
    Deliver({}, offer, true);
    EXPECT_TRUE(Shown(m_overlay->m_ButtonPlotReroll) && Shown(m_overlay->m_ButtonPlotContinue));
    EXPECT_TRUE(Shown(RowAt(1).m_TargetRoot));
    // The text comes from fundingChange 1 and newFunding 6, which shows that the row was filled
    // from the resolve state again and not merely made visible.
    EXPECT_EQ(TextOf(RowAt(1).m_TargetRollValue), "Funding +1 = 6");
    EXPECT_FALSE(m_overlay->IsBlockingGameUpdate());
    // Counts the result tokens at the time of each call, so the same lambda serves before and
    // after the refresh.
    const auto dice = [&] { return m_overlay->GetProtocol().GetResultDisplayTokens().size(); };
    const std::size_t kept = dice();

    // Another refresh of the same offer draws nothing twice.
    m_game->UpdateGameOptionsSelectionState(true);
    EXPECT_EQ(dice(), kept);
    m_engine.Click(*m_overlay->m_ButtonPlotReroll);
    EXPECT_THAT(TakeChoices(), ElementsAre("SelectGameOption(0)", "CommitTemporaryMoveBuffer()"));
}

// The resolution and the offer come in separate deliveries here. The buttons must follow the
// options that are really offered, even when the event's reroll value pointed to no choice.
TEST_F(OperationsOverlayPlotsTest, ARerollThatTheLibraryOffersAfterSayingThereIsNoChoiceStillHasItsButtons) {
    Deliver(test::FrameEvents(OpenPlots(k_iraq, {3})));
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerPlotResolveState,
                        GameData::PlayerPlotResolveState{.plotCountryInstanceID = k_iraq,
                                                         .plotCountryType = 1,
                                                         .plotValue = 1,
                                                         .plotGovernanceRolls = {3, 0, 0, 0},
                                                         .newGovernancePosture = 3},
                        k_jihadist);
    Deliver(test::FrameEvents(GameEvent::PlotResolution{k_jihadist, k_iraq, 2}));
    EXPECT_FALSE(Shown(m_overlay->m_ButtonPlotReroll) || Shown(m_overlay->m_ButtonPlotContinue));
    // Only options are delivered; the result is already on display and the buttons have to be
    // added to it.
    Deliver({}, test::MakeOptions({{RerollPlot, 0}, {NoAction, 0}}), true);
    EXPECT_TRUE(Shown(m_overlay->m_ButtonPlotReroll) && Shown(m_overlay->m_ButtonPlotContinue));
    // NoAction is second in the option list, so continuing selects index 1, where the reroll
    // button selects index 0.
    m_engine.Click(*m_overlay->m_ButtonPlotContinue);
    EXPECT_THAT(TakeChoices(), ElementsAre("SelectGameOption(1)", "CommitTemporaryMoveBuffer()"));
}

// The return value tells the caller who shows the test: true when the overlay has a row for the
// country, false when the popup has to take it.
TEST_F(OperationsOverlayPlotsTest, AnAnacondaTestFillsTheRowOfItsCountryAndLeavesOthersToThePopup) {
    // The two Target steps tie row 0 to Iraq and row 1 to France. The tests delivered afterwards
    // name only a country, so the overlay has to find the row through this link.
    Deliver(test::FrameEvents(
        Step(ScenarioSetup, Open, {.operations_points = 2}),
        Step(ScenarioSetup, Target, {.target_country_index = 0, .target_country_instance_id = k_iraq}),
        Step(ScenarioSetup, Target, {.target_country_index = 1, .target_country_instance_id = k_france})));
    const auto& rows = m_overlay->m_AnacondaTargetDisplays;
    EXPECT_TRUE(m_overlay->HandleGovernancePostureTest(k_iraq, CountryTestData{1, 4, 2}.Pack()));
    EXPECT_TRUE(m_overlay->HandleGovernancePostureTest(k_france, CountryTestData{2, 9, 1}.Pack()));
    // Germany was never a target and has no row, so the overlay must refuse its test.
    EXPECT_FALSE(m_overlay->HandleGovernancePostureTest(k_germany, CountryTestData{2, 3, 1}.Pack()));
    EXPECT_EQ(rows[0].m_LocatorDieRollToken->GetObject().GetChildCount(), 1);
    // A die beyond the templates shows no die, and the posture still shows.
    EXPECT_EQ(rows[1].m_LocatorDieRollToken->GetObject().GetChildCount(), 0);
    EXPECT_EQ(rows[1].m_LocatorResultCellToken->GetObject().GetChildCount(), 1);
}

TEST_F(OperationsOverlayPlotsTest, UndoMidOperationReachesTheControllerAndTheReplayShowsTheSameRows) {
    // One list serves as the live batch and as the replay after the undo, so any difference in the
    // rows comes from the replay itself and not from its input.
    const std::vector<GameEvent::OperationsDisplay> steps{
        Step(Travel, Open, {.operations_points = 2}),
        Step(Travel, Target,
             {.target_country_index = 0,
              .target_cell_instance_id = k_cell,
              .target_country_instance_id = k_saudiArabia,
              .target_country_roll_value = 0}),
        Step(Travel, Source,
             {.target_country_index = 0, .target_cell_instance_id = k_cell, .source_country_instance_id = k_iraq})};
    std::vector<std::byte> batch;
    for (const auto& step : steps)
        AppendEvent(batch, step);
    Deliver(batch, test::MakeOptions({{TravelCell, k_cell}, {CommitOperation, 0}}), true);
    // Reads the rows afresh on every call, which lets the same description be compared before and
    // after the undo. The last entry tells whether the second row shows, although the steps fill
    // only row 0 of the two that operations_points opens.
    const auto describe = [&] {
        const Row& row = m_overlay->m_TravelTargetDisplays[0];
        return std::vector<std::string>{TextOf(row.m_SourceCountryName), TextOf(row.m_TargetCountryName),
                                        Shown(row.m_initialTestObj) ? "test" : "-",
                                        Shown(row.m_DisplayCell) ? "cell" : "-",
                                        Shown(m_overlay->m_TravelTargetDisplays[1].m_TargetRoot) ? "row 1" : "-"};
    };
    const std::vector<std::string> live = describe();
    EXPECT_THAT(live, ElementsAre("Iraq", "Saudi Arabia", "test", "cell", "row 1"));
    ASSERT_TRUE(Shown(m_overlay->GetControls().m_ButtonUndo));

    // Has to be set before the click, because the undo makes the overlay rebuild itself from these
    // events.
    m_standIn.SetAnswer(EntryPoint::GetCurrentOperationsDisplayEvents, steps);
    m_engine.Click(*m_overlay->GetControls().m_ButtonUndo);
    EXPECT_THAT(TakeChoices(), ElementsAre("RevertTemporaryMoveBuffer()"));
    EXPECT_TRUE(m_overlay->IsOverlayActive());
    EXPECT_EQ(describe(), live);
}

// Each round writes one good Recruit record and then a bare header with a wrong size. The good
// record must still show, and the bad one must be logged without the walk leaving the buffer.
TEST_F(OperationsOverlayPlotsTest, AReplayReadsNoFurtherThanItsRecordsWhateverItsCountClaims) {
    for (const std::int32_t badSize : {4, 20, 2000}) {
        // Clears the Recruit display of the round before, which would otherwise satisfy the type
        // check even if nothing were replayed.
        m_overlay->ResetDisplay();
        // Taken anew in each round, so every bad size has to add at least one error of its own.
        const std::size_t errors = m_engine.GetErrors().size();
        m_game->GetGameEventBuffer().Replay([&](std::span<std::byte> buffer) {
            std::vector<std::byte> events = test::FrameEvents(Step(Recruit, Open, {.operations_points = 1}));
            const EventHeader header{badSize, GameEventID::OperationsDisplay};
            const auto* bytes = reinterpret_cast<const std::byte*>(&header);
            events.insert(events.end(), bytes, bytes + sizeof(header));
            std::ranges::copy(events, buffer.begin());
            // Claims 40 events where only two headers were written, so the walk cannot rely on the
            // count to stop in time.
            return 40;
        });
        EXPECT_EQ(m_overlay->GetActiveDisplayType(), static_cast<std::int32_t>(Recruit)) << badSize;
        // A short record is skipped; the walk ends at the first event that does not fit, or at the buffer's end.
        EXPECT_GT(m_engine.GetErrors().size(), errors) << badSize;
    }
}

TEST_F(OperationsOverlayPlotsTest, TheResolutionShowsItsHelpButtonByTheSetting) {
    for (const std::int32_t setting : {0, 1}) {
        SCOPED_TRACE(setting);
        // The setting is changed before the reset and the new resolution, so the help button is
        // decided under the new value in both rounds.
        GetSettings().SetInt("Option_ShowHelpButton", setting);
        m_overlay->ResetDisplay();
        Deliver(test::FrameEvents(OpenPlots(k_iraq, {2})));
        Resolve(k_iraq, 2,
                {.plotCountryInstanceID = k_iraq,
                 .plotCountryType = 1,
                 .plotValue = 2,
                 .plotGovernanceRolls = {1, 2, 0, 0},
                 .newGovernancePosture = 3});
        EXPECT_EQ(Shown(m_overlay->m_PlotResolveHelpButton), setting != 0);
    }
}

} // namespace
} // namespace kestrovan

/*
 * Plays the US side's operations through the overlay, from the opening step to its release, and
 * checks the widgets as well as the choices sent back to the library. Deliver brings a frame of
 * events and the selectable options, a press or a click on the map makes a choice, and TakeChoices
 * shows which option indices and commits came of it. The overlay keeps its rows and state between
 * steps, so tests that run several operations reset or close it in between. A parameterised
 * fixture repeats the operations at two window sizes and checks the layout by its rectangles.
 */
#include "board/countries/KestrovanCountry.h"
#include "decisions/operations/OperationsOverlayTray.h"
#include "engine/backend/Backend.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Label.h"
#include "tests/decisions/operations/OverlayFixture.h"

#include <filesystem>
#include <functional>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Overlay = OperationsOverlayUS;
using Row = Overlay::OperationsTargetDisplay;
using enum SelectionHint;
using enum OperationStep;

constexpr std::int32_t k_plot = 402;
constexpr std::int32_t k_cardA = 121;
constexpr std::int32_t k_cardB = 122;

// An empty locator counts as no children, so a row without dice and a row without a locator both
// give 0.
std::size_t ChildrenIn(const engine::Handle<KestrovanAnimationLocator>& locator) {
    return locator ? locator->GetObject().GetChildren().size() : 0;
}

// Fills in what the US steps have in common and leaves the rest to the caller. The player, the
// type and the event are overwritten, so a test that needs another player must change the returned
// step.
GameEvent::OperationsDisplay USStep(SelectionHint operation, OperationStep step,
                                    GameEvent::OperationsDisplay fields = {}) {
    fields.operations_player_index = k_secondOfflinePlayerID;
    fields.operations_type = static_cast<std::int32_t>(operation);
    fields.operations_event = OperationsEvent::Make(step, true);
    return fields;
}

/// The US side local, in a small world of its own.
class OperationsOverlayUSTest : public OverlayFixture, public testing::Test {
protected:
    // The screen size is optional: the plain tests leave it out, and the picture tests pass the
    // window size they are run with.
    explicit OperationsOverlayUSTest(std::optional<engine::Vector2> screen = {}) : OverlayFixture(screen, EPlayer::US) {
        // The short close delay keeps the runs to a finish short.
        GetSettings().SetInt("Option_OpsAnnounce", 1);
        // Four kinds of target: a country under Islamist Rule, which turns a Deploy into a regime
        // change, an untested one and two non-Muslim ones. The War of Ideas tests give Iraq
        // another state through AnswerWarOfIdeas, so the board and the preview differ there on
        // purpose.
        SetCountries(
            {Country(k_iraq, "Iraq", Religion::Muslim1, Governance::IslamistRule, Alignment::Adversary),
             Country(k_saudiArabia, "Saudi Arabia", Religion::Muslim2, Governance::None),
             Country(k_france, "France", Religion::NonMuslim, Governance::Good, Alignment::None, Posture::Soft),
             Country(k_germany, "Germany", Religion::NonMuslim, Governance::Good, Alignment::None, Posture::Soft)});
        // The plot lies in France, which is why the Alert rows name France.
        SetToken(k_plot, TokenType::Plot, k_france);
        OpenGame();
    }

    // A fatal failure in SetUp keeps the test body from running, so the tests can use m_us without
    // a check.
    void SetUp() override { ASSERT_TRUE(m_us); }

    // Reads the rows of the operation that is active now, so the same index can mean another row
    // once a different operation opens. There is no list to read without an active operation that
    // has target rows.
    const Row& RowAt(std::size_t index) const {
        const auto* rows = m_us->GetActiveTargetDisplays();
        EXPECT_TRUE(rows && index < rows->size());
        return (*rows)[index];
    }
    KestrovanCountry* CountryBox(std::int32_t id) {
        return m_game->GetRefs().m_CountryManager->GetCountryByInstanceID(id);
    }

    // Waits out the close delay without pressing Dismiss, then checks that the overlay has ended
    // and that its root is hidden, not only that the game may go on.
    void ExpectReleased() {
        EXPECT_TRUE(m_engine.StepUntil([&] { return !m_us->IsBlockingGameUpdate(); }, k_releaseFrames));
        EXPECT_FALSE(m_us->IsOverlayActive());
        EXPECT_FALSE(Shown(Controls().m_OverlayRoot));
    }
    // The two answers are kept per country for the US player. They must be set before the click or
    // the target step that shows the country, since the preview is built from them.
    void AnswerWarOfIdeas(std::int32_t country, const GameData::PlayerWarOfIdeasState& state, std::int32_t failure) {
        m_standIn.SetAnswer(EntryPoint::GetGamePlayerWarOfIdeasState, state, k_us, country);
        m_standIn.SetAnswer(EntryPoint::GetGameWarOfIdeasFailureState, failure, k_us, country);
    }
    // Joins label and value of the shown rows only, so a row left over but hidden does not appear
    // in the comparison.
    std::vector<std::string> ModifierTexts() {
        std::vector<std::string> texts;
        for (const auto& row : m_us->m_WarOfIdeasModifierDisplays)
            if (Shown(row.m_ModifierRoot))
                texts.push_back(TextOf(row.m_ModifierLabel) + " " + TextOf(row.m_ModifierValue));
        return texts;
    }
};

// The adjustments cancel out, -1 + 1 = 0, which puts aid on a 4 and success on 5 and 6. The
// expected dice of the tests below rest on this.
GameData::PlayerWarOfIdeasState IraqState() {
    GameData::PlayerWarOfIdeasState state{};
    state.woiUsPosture = Posture::Hard;
    state.woiCountryReligion = Religion::Muslim1;
    state.woiCountryGovernanceBefore = Governance::Poor;
    state.woiCountryAlignmentBefore = Alignment::Neutral;
    state.woiGwotAdjust = -1;
    state.woiPrestigeAdjust = 1;
    return state;
}

TEST_F(OperationsOverlayUSTest, AWarOfIdeasPreviewsTheClickedCountryCommitsItAndRollsIntoItsRows) {
    AnswerWarOfIdeas(k_iraq, IraqState(), 0);
    GameData::PlayerWarOfIdeasState france{};
    france.woiCountryReligion = Religion::NonMuslim;
    france.woiCountryPosture = Posture::Soft;
    // The failure state 6 is the one whose note says that the posture is fixed; Iraq has 0, which
    // shows no note.
    AnswerWarOfIdeas(k_france, france, 6);
    Deliver(test::FrameEvents(USStep(WarOfIdeas, Open, {.operations_points = 2})),
            test::MakeOptions({{WarOfIdeasCountry, k_iraq}, {WarOfIdeasCountryWithReserves, k_saudiArabia}}), true);
    EXPECT_TRUE(m_us->IsOverlayActive());
    EXPECT_EQ(Title(), "AB_US_WarOfIdeas");
    EXPECT_EQ(TextOf(Controls().m_OpsValueText), "2");
    EXPECT_TRUE(Shown(m_us->m_BannerHomelandSecurity));
    EXPECT_FALSE(Shown(Controls().m_ButtonCommitOperation)) << "no target yet";

    // A country without an option shows why; the preview and the note come from the library.
    engine::PointerEvent click;
    // France is not among the options, so the click may explain the refusal but must not bring up
    // Commit.
    CountryBox(k_france)->OnClick(click);
    EXPECT_EQ(m_us->m_WarOfIdeasInvalidCountryText->GetKeyText(), "${OPS_US_WoIFail_FixedPosture}");
    EXPECT_TRUE(Shown(m_us->m_WarOfIdeasInvalidCountryObject));
    EXPECT_TRUE(Shown(m_us->m_ButtonInvalidTarget));
    EXPECT_EQ(m_us->GetResultDisplayCount(), 0) << "a fixed posture shows no posture rows";
    EXPECT_FALSE(Shown(Controls().m_ButtonCommitOperation));

    // A valid target after an invalid one has to clear the note and its button before the preview
    // shows.
    CountryBox(k_iraq)->OnClick(click);
    EXPECT_FALSE(Shown(m_us->m_WarOfIdeasInvalidCountryObject));
    EXPECT_FALSE(Shown(m_us->m_ButtonInvalidTarget));
    EXPECT_THAT(ModifierTexts(), ElementsAre("Global War on Terror -1", "Prestige +1"));
    EXPECT_EQ(TextOf(m_us->m_WarOfIdeasTotalModifierText), "0");
    EXPECT_EQ(TextOf(RowAt(0).m_TargetCountryName), "Iraq");
    // The token is the one for Poor, taken from the library's answer, and not 304, which stands
    // for the Islamist Rule that the board was given.
    EXPECT_THAT(TokensIn(RowAt(0).m_LocatorTargetRollToken), ElementsAre(303));
    const auto& results = m_us->m_WarOfIdeasResultDisplays;
    ASSERT_EQ(m_us->GetResultDisplayCount(), 2);
    EXPECT_THAT(TokensIn(results[0].m_ResultTokenLocator), ElementsAre(5));
    EXPECT_EQ(ChildrenIn(results[0].m_ResultDiceLocator), 1U) << "the aid roll is a 4";
    EXPECT_EQ(ChildrenIn(results[1].m_ResultDiceLocator), 2U) << "success on 5 and 6";
    ASSERT_TRUE(Shown(Controls().m_ButtonCommitOperation));
    // Empties the record of calls, so that the choices taken later are those of the press alone.
    m_standIn.TakeCalls();

    // Commit selects the country under its own hint and commits; the library then reports the roll.
    OnCommit(test::FrameEvents(
        USStep(WarOfIdeas, Target,
               {.operations_points = 1, .target_country_index = 0, .target_country_instance_id = k_iraq}),
        USStep(WarOfIdeas, Result, {.target_country_index = 0, .target_country_roll_value = 5}),
        USStep(WarOfIdeas, Finish)));
    Press(Controls().m_ButtonCommitOperation);
    // The number is the position in the option list. Iraq is its first entry, so selecting it
    // gives 0, and the commit must follow the selection.
    EXPECT_THAT(TakeChoices(), ElementsAre("SelectGameOption(0)", "CommitTemporaryMoveBuffer()"));
    StepUntilFinished();
    EXPECT_TRUE(Shown(results[1].m_RolledResultGlow)) << "a 5 is a success";
    EXPECT_FALSE(Shown(results[0].m_RolledResultGlow));
    EXPECT_EQ(ChildrenIn(results[1].m_RolledDiceLocator), 1U);
    EXPECT_TRUE(Shown(RowAt(0).m_RollResult));
    // The finish alone does not let the game go on: the result stays on screen until the close
    // delay has run out.
    EXPECT_TRUE(m_us->IsBlockingGameUpdate());
    ExpectReleased();
}

// Which of None, Use Reserves and Commit show for which options, and what each selects and commits.
TEST_F(OperationsOverlayUSTest, TheChoiceButtonsFollowTheOptionsAndSelectWhatTheyShow) {
    struct Case {
        const char* name;
        SelectionHint operation;
        standin::OptionList options;
        bool bNone, bReserves, bCommit;
        // Points at the button to press among the shared controls. It stays null for the None
        // button, which belongs to the US overlay itself and is pressed through bPressNone.
        engine::Handle<engine::SceneObject> OperationsOverlayControls::*press = nullptr;
        bool bPressNone = false;
        std::vector<std::string> choices;
    };
    // The expected indices are positions in each case's option list. Disrupt has the commit hint
    // second and so selects 1, although the finishing hint comes first. Use Reserves commits at
    // once only in the War of Ideas with None open; in the Deploy it selects and leaves the
    // operation running.
    const Case cases[] = {
        {"Deploy commits by its finishing hint",
         Deploy,
         test::MakeOptions({{DeployComplete, 0}}),
         false,
         false,
         true,
         &OperationsOverlayControls::m_ButtonCommitOperation,
         false,
         {"SelectGameOption(0)", "CommitTemporaryMoveBuffer()"}},
        {"Disrupt prefers the commit hint",
         Disrupt,
         test::MakeOptions({{DeployComplete, 0}, {CommitOperation, 0}}),
         false,
         false,
         true,
         &OperationsOverlayControls::m_ButtonCommitOperation,
         false,
         {"SelectGameOption(1)", "CommitTemporaryMoveBuffer()"}},
        {"None selects no action and commits",
         WarOfIdeas,
         test::MakeOptions({{None, 0}, {UseReserves, 0}}),
         true,
         true,
         false,
         nullptr,
         true,
         {"SelectGameOption(0)", "CommitTemporaryMoveBuffer()"}},
        {"Use Reserves in a War of Ideas with None open commits",
         WarOfIdeas,
         test::MakeOptions({{None, 0}, {UseReserves, 0}}),
         true,
         true,
         false,
         &OperationsOverlayControls::m_ButtonUseReserves,
         false,
         {"SelectGameOption(1)", "CommitTemporaryMoveBuffer()"}},
        {"Use Reserves elsewhere only selects",
         Deploy,
         test::MakeOptions({{UseReserves, 0}}),
         false,
         true,
         false,
         &OperationsOverlayControls::m_ButtonUseReserves,
         false,
         {"SelectGameOption(0)"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Deliver(test::FrameEvents(USStep(test.operation, Open, {.operations_points = 1})), test.options);
        EXPECT_EQ(Shown(m_us->m_ButtonNone), test.bNone);
        EXPECT_EQ(Shown(Controls().m_ButtonUseReserves), test.bReserves);
        EXPECT_EQ(Shown(Controls().m_ButtonCommitOperation), test.bCommit);
        m_standIn.TakeCalls();
        if (test.bPressNone)
            Press(m_us->m_ButtonNone);
        else
            Press(Controls().*test.press);
        EXPECT_EQ(TakeChoices(), test.choices);
        EXPECT_FALSE(Shown(m_us->m_ButtonNone));
        // The overlay is shared by the cases, so it is cleared before the next operation opens.
        m_us->ResetDisplay();
    }
}

TEST_F(OperationsOverlayUSTest, AHandedOverCommitShowsInAWarOfIdeasWithoutATargetAndCommitsThroughTheController) {
    Deliver(test::FrameEvents(USStep(WarOfIdeas, Open, {.operations_points = 2})),
            test::MakeOptions({{WarOfIdeasCountry, k_iraq}}));
    // A War of Ideas without a target keeps Commit hidden. The handover lifts that, and
    // UpdateSelectionState then brings the button up.
    ASSERT_TRUE(m_us->SetCommitOnForGameController());
    m_us->UpdateSelectionState(true);
    EXPECT_TRUE(Shown(Controls().m_ButtonCommitOperation));
    m_standIn.TakeCalls();
    Press(Controls().m_ButtonCommitOperation);
    // No option is selected first: the handed-over commit goes straight to the move buffer.
    EXPECT_THAT(TakeChoices(), ElementsAre("CommitTemporaryMoveBuffer()"));
}

TEST_F(OperationsOverlayUSTest, ADieOutsideEveryRowGoesToRowTwoAndAPanelWithoutItShowsNoDie) {
    AnswerWarOfIdeas(k_iraq, IraqState(), 0);
    // The target step leaves out the GWOT adjustment, so the total is 0 + 1 = 1, with aid on 3 and
    // success from 4. The rolled 2 is in neither range and falls to row two with the token of no
    // result.
    Deliver(test::FrameEvents(
        USStep(WarOfIdeas, Open, {.operations_points = 2}),
        USStep(WarOfIdeas, Target,
               {.operations_points = 1, .target_country_index = 0, .target_country_instance_id = k_iraq}),
        USStep(WarOfIdeas, Result, {.target_country_index = 0, .target_country_roll_value = 2})));
    const auto& results = m_us->m_WarOfIdeasResultDisplays;
    EXPECT_THAT(TokensIn(results[2].m_ResultTokenLocator), ElementsAre(DisplayToken::k_outsideEveryRow));
    EXPECT_TRUE(Shown(results[2].m_RolledResultGlow));
    EXPECT_THAT(ModifierTexts(), ElementsAre("Global War on Terror 0", "Prestige +1")) << "a target step's flag";
    m_us->ResetDisplay();

    // With two result rows only, the die has nowhere to go and nothing breaks.
    m_us->m_WarOfIdeasResultDisplays.resize(2);
    Deliver(test::FrameEvents(
        USStep(WarOfIdeas, Open, {.operations_points = 2}),
        USStep(WarOfIdeas, Target,
               {.operations_points = 1, .target_country_index = 0, .target_country_instance_id = k_iraq}),
        USStep(WarOfIdeas, Result, {.target_country_index = 0, .target_country_roll_value = 2})));
    // With no row to hold it, the die is not shown in the target row either, while the two result
    // rows remain.
    EXPECT_FALSE(Shown(RowAt(0).m_RollResult));
    EXPECT_EQ(m_us->GetResultDisplayCount(), 2);
}

TEST_F(OperationsOverlayUSTest, ARegimeChangeShowsItsRowsTheTestAndThePrestigeAndALaterDeployMatchesNoStaleRange) {
    // A Deploy whose target is under Islamist Rule opens as a regime change, with a title and
    // result rows of its own. The source step names no country, and the row then reads Troop
    // Track.
    Deliver(test::FrameEvents(USStep(Deploy, Open, {.operations_points = 3}),
                              USStep(Deploy, Target,
                                     {.target_country_index = 1,
                                      .target_cell_instance_id = 2,
                                      .target_country_instance_id = k_iraq,
                                      .target_country_roll_value = RollValue::FromGovernanceAndAlignment(
                                          Governance::IslamistRule, Alignment::Adversary)}),
                              USStep(Deploy, Source, {.target_country_index = 0, .target_cell_instance_id = k_cell})),
            test::MakeOptions({{DeployComplete, 0}}));
    EXPECT_EQ(Title(), "Key_RegimeChange");
    // Held through both operations, so the later checks look at the same rows that the regime
    // change has used.
    const auto& rows = m_us->m_DeployTroopDisplays;
    for (std::size_t row : {1U, 2U, 3U, 4U})
        EXPECT_TRUE(Shown(rows[row].m_ResultRoot)) << row;
    EXPECT_THAT(TokensIn(rows[4].m_ResultTokenLocator), ElementsAre(1, 1));
    EXPECT_THAT(TokensIn(m_us->m_DeployUsPostureTokenLocator), ElementsAre(502));
    // The roll value packs two things and shows two tokens: 304 for the governance and 403 for the
    // alignment.
    EXPECT_THAT(TokensIn(RowAt(0).m_LocatorTargetRollToken), ElementsAre(304, 403));
    EXPECT_EQ(TextOf(RowAt(0).m_SourceCountryName), "Troop Track");

    // The controller hands the test and the prestige roll to the overlay; the prestige popup still opens.
    Deliver(test::FrameEvents(
        GameEvent::CountryTest{k_iraq, CountryTestData{CountryTestData::k_governanceTest, 5, 2}.Pack(), 0},
        GameEvent::PrestigeRoll{PrestigeRollData{5, 7, 4, {4, 5}}.PackPrestige(), 0,
                                PrestigeRollData{5, 7, 4, {4, 5}}.PackDice()},
        GameEvent::TroopWithdrawal{}, USStep(Deploy, Finish)));
    EXPECT_TRUE(Shown(rows[2].m_RolledResultGlow)) << "a 5 gives Fair";
    // Follows from the packed prestige values: from 5 to 7 is +2.
    EXPECT_EQ(TextOf(m_us->m_DeployRegimeChangePrestigeValue), "+2");
    EXPECT_TRUE(Shown(rows[5].m_ResultRoot)) << "the withdrawal";
    EXPECT_THAT(TokensIn(m_us->m_DeployUsPostureTokenLocator), ElementsAre(502, 501));
    EXPECT_EQ(m_us->m_DeployRegimeChangeResultsText->GetKeyText(), "${OPS_Results}:");
    ExpectReleased();

    // A plain Deploy with a test finds no range left from the regime change.
    Deliver(test::FrameEvents(
        USStep(Deploy, Open, {.operations_points = 1}),
        USStep(
            Deploy, Target,
            {.target_country_index = 0, .target_country_instance_id = k_saudiArabia, .target_country_roll_value = 0}),
        GameEvent::CountryTest{k_saudiArabia, CountryTestData{CountryTestData::k_governanceTest, 5, 2}.Pack(), 0}));
    EXPECT_EQ(Title(), "AB_US_Deploy");
    EXPECT_FALSE(Shown(rows[1].m_RolledResultGlow));
    // This row glows after both operations, so the glow alone proves nothing. Its token does: a
    // range left from the regime change would have matched the 5 again as Fair, and the token of
    // no result shows that none did.
    EXPECT_THAT(TokensIn(rows[2].m_ResultTokenLocator), ElementsAre(DisplayToken::k_outsideEveryRow));
    EXPECT_TRUE(Shown(rows[2].m_RolledResultGlow)) << "the die shows beside the token of no result";
}

TEST_F(OperationsOverlayUSTest, ALaterOpenStepShowsTheRollOfARowAsItsTargetStepDidAndNeverItsPackedValue) {
    // A single integer that holds governance and alignment. Written as text it would be a
    // meaningless number, so the row's text has to stay empty.
    const std::int32_t packed = RollValue::FromGovernanceAndAlignment(Governance::Fair, Alignment::Neutral);
    Deliver(test::FrameEvents(USStep(Deploy, Open, {.operations_points = 2}),
                              USStep(Deploy, Target,
                                     {.target_country_index = 0,
                                      .target_country_instance_id = k_saudiArabia,
                                      .target_country_roll_value = packed})),
            test::MakeOptions({{DeployComplete, 0}}));
    ASSERT_EQ(TextOf(RowAt(0).m_TargetCountryName), "Saudi Arabia");
    EXPECT_EQ(TextOf(RowAt(0).m_TargetRollValue), "");

    // The second Open step carries no target. The row must keep its country and its shown roll
    // from before, still without the number.
    Deliver(test::FrameEvents(USStep(Deploy, Open, {.operations_points = 2})),
            test::MakeOptions({{DeployComplete, 0}}));
    EXPECT_EQ(TextOf(RowAt(0).m_TargetCountryName), "Saudi Arabia");
    EXPECT_TRUE(Shown(RowAt(0).m_TargetRoll));
    EXPECT_EQ(TextOf(RowAt(0).m_TargetRollValue), "") << "not " << packed;
}

TEST_F(OperationsOverlayUSTest, ADisruptRevealsMarksAndRewardsItsCells) {
    // These two join the cell that the fixture has in Iraq. The cadre is the target of the second
    // step, and it is what changes the heading from cells to cadre.
    SetToken(403, TokenType::Cell, k_iraq);
    SetToken(404, TokenType::Cadre, k_iraq);
    Deliver(test::FrameEvents(
        USStep(Disrupt, Open, {.operations_points = 2, .target_country_index = 6}),
        USStep(Disrupt, Target,
               {.operations_points = 0,
                .target_country_index = 0,
                .target_cell_instance_id = k_cell,
                .source_country_instance_id = 2,
                .target_country_instance_id = k_iraq}),
        USStep(Disrupt, Target, {.operations_points = 0, .target_country_index = 1, .target_cell_instance_id = 404}),
        GameEvent::DisruptPrestigeGained{1, 7}, USStep(Disrupt, Finish)));
    EXPECT_EQ(Title(), "AB_US_Disrupt");
    EXPECT_EQ(m_us->m_DisruptTargetText->GetKeyText(), "OPS_US_TargetCadre");
    EXPECT_TRUE(Shown(m_us->m_DisruptCellResults[3]));
    // The locator is looked up below the result object, and a missing one ends the test before it
    // is read.
    auto* revealed = m_us->m_DisruptCellResults[0]->FindInChildren<KestrovanAnimationLocator>();
    ASSERT_TRUE(revealed);
    EXPECT_THAT(TokensIn(engine::Handle<KestrovanAnimationLocator>(revealed)), ElementsAre(1));
    EXPECT_THAT(TokensIn(m_us->m_DisruptRewardDisplays[0].m_ResultDiceLocator), ElementsAre(2, 2));
    // The event carries the gain and the new prestige, 1 and 7: the gain is written with its sign,
    // the prestige without.
    EXPECT_EQ(TextOf(m_us->m_DisruptPrestigeChangeText), "+1");
    EXPECT_EQ(TextOf(m_us->m_DisruptPrestigeText), "7");
    EXPECT_TRUE(Shown(m_us->m_DisruptRewardDisplays[0].m_ResultPrestigeBonus));
    ExpectReleased();
    // The release puts the heading back to cells, so the next Disrupt does not open with the
    // cadre's text.
    EXPECT_EQ(m_us->m_DisruptTargetText->GetKeyText(), "OPS_US_TargetCells");
}

TEST_F(OperationsOverlayUSTest, AnAlertTakesTheClickedPlotCommitsItAndShowsAWmdPlotFourRowsDown) {
    // Both options carry the plot's id under different hints. A search by id alone would find the
    // first one, so the expected choice of 1 shows that the hint is compared too.
    Deliver(test::FrameEvents(USStep(Alert, Open, {.operations_points = 3})),
            test::MakeOptions({{WarOfIdeasCountry, k_plot}, {AlertPlot2, k_plot}}), true);
    EXPECT_TRUE(Shown(m_us->m_AlertStartingText));
    EXPECT_FALSE(Shown(Controls().m_ButtonCommitOperation));
    auto* plot = m_game->GetRefs().m_TokenManager->GetTokenFromInstanceID(k_plot, true)->GetComponent<KestrovanToken>();
    // Offers the plot from the token's side, as a choice on the map does. The return value tells
    // that the overlay took it, and the starting text gives way to the plot's row.
    ASSERT_TRUE(plot->OfferAlertTarget());
    EXPECT_FALSE(Shown(m_us->m_AlertStartingText));
    EXPECT_EQ(TextOf(RowAt(0).m_TargetCountryName), "France");
    EXPECT_TRUE(Shown(RowAt(0).m_DisplayCell));
    m_standIn.TakeCalls();
    OnCommit(test::FrameEvents(USStep(Alert, Target,
                                      {.target_country_index = 0,
                                       .target_cell_instance_id = k_plot,
                                       .target_country_instance_id = k_france,
                                       .target_country_roll_value = 4}),
                               USStep(Alert, Finish)));
    Press(Controls().m_ButtonCommitOperation);
    EXPECT_THAT(TakeChoices(), ElementsAre("SelectGameOption(1)", "CommitTemporaryMoveBuffer()"))
        << "the plot's Alert option, not the first option of its id";
    StepUntilFinished();
    // The target step has index 0, yet with a roll value of 4 the plot shows in row 4.
    EXPECT_TRUE(Shown(RowAt(4).m_TargetRoot));
    EXPECT_THAT(TokensIn(RowAt(4).m_LocatorCellToken), ElementsAre(3));
    ExpectReleased();
}

// With one plot chosen the library offers the next plots and the end of the Alert; Commit must end it, since the next
// plot may lie where no click reaches it.
TEST_F(OperationsOverlayUSTest, AnAlertWithItsFirstPlotChosenEndsOnCommit) {
    // Known only from the option list: this test places no token for it, so there is nothing on
    // the board to click.
    constexpr std::int32_t k_otherPlot = 403;
    Deliver(
        test::FrameEvents(USStep(Alert, Open, {.operations_points = 3}), USStep(Alert, Target,
                                                                                {.target_country_index = 0,
                                                                                 .target_cell_instance_id = k_plot,
                                                                                 .target_country_instance_id = k_france,
                                                                                 .target_country_roll_value = 2})),
        test::MakeOptions({{AlertPlot2, k_otherPlot}, {CommitOperation, 0}}), true);
    ASSERT_TRUE(Shown(Controls().m_ButtonCommitOperation));
    m_standIn.TakeCalls();
    Press(Controls().m_ButtonCommitOperation);
    // Commit has to pass over the next plot at index 0 and choose the ending option at index 1.
    EXPECT_THAT(TakeChoices(), ElementsAre("SelectGameOption(1)", "CommitTemporaryMoveBuffer()"));
}

TEST_F(OperationsOverlayUSTest, AReassessmentShowsEachCardButtonOnlyWhenItsCardIsSelectable) {
    // Rows 0 and 1 are the two cards, row 2 is the posture. Only the second card has an option, so
    // row 0 stays hidden although its target step came in.
    Deliver(test::FrameEvents(
                USStep(Reassessment, Open),
                USStep(Reassessment, Target, {.target_country_index = 0, .target_cell_instance_id = k_cardA}),
                USStep(Reassessment, Target, {.target_country_index = 1, .target_cell_instance_id = k_cardB})),
            test::MakeOptions({{None, k_cardB}, {SoftPosture, 0}, {HardPosture, 0}}));
    m_us->UpdateSelectionState(true);
    EXPECT_FALSE(Shown(RowAt(0).m_TargetRoot));
    EXPECT_TRUE(Shown(RowAt(1).m_TargetRoot));
    EXPECT_TRUE(Shown(RowAt(2).m_TargetRoot));
    // Soft and hard are both offered, yet the row has one button. It shows 502, the hard posture,
    // and the press further down selects the matching option.
    EXPECT_THAT(TokensIn(RowAt(2).m_LocatorDieRollToken), ElementsAre(502)) << "the harder posture wins";
    EXPECT_FALSE(Shown(Controls().m_OpsValueDisplay));
    m_standIn.TakeCalls();
    m_us->OnButtonPressesdReassessment(1);
    EXPECT_THAT(TakeChoices(), ElementsAre("SelectGameOption(0)"));
    EXPECT_FALSE(Shown(RowAt(1).m_TargetRoot));
    // Brings new options without any event. The card's entry is gone, so the hard posture is now
    // at index 1.
    Deliver({}, test::MakeOptions({{SoftPosture, 0}, {HardPosture, 0}}));
    m_standIn.TakeCalls();
    m_us->OnButtonPressesdReassessment(2);
    EXPECT_THAT(TakeChoices(), ElementsAre("SelectGameOption(1)"));
    EXPECT_FALSE(Shown(RowAt(2).m_TargetRoot));
    m_us->ResetDisplay();

    // After the reset there is no Reassessment to act on: the press sends no choice and logs an
    // error.
    m_us->OnButtonPressesdReassessment(0);
    EXPECT_THAT(TakeChoices(), IsEmpty());
    EXPECT_THAT(m_engine.GetErrors(),
                testing::Contains(testing::HasSubstr("Reassessment button pressed when not in reassessment mode.")));
}

TEST_F(OperationsOverlayUSTest, TheCardTestFillsARowPerCountryAndOffersNoneWhenNothingIsLeft) {
    // Rows are given out in the order in which countries are first tested: France takes row 0 and
    // Germany row 1. The third test is France again and goes back to row 0, with the later result
    // in place of the first.
    Deliver(test::FrameEvents(USStep(TestCountry, Open, {.target_country_roll_value = 2}),
                              GameEvent::CountryTest{k_france, CountryTestData{2, 3, 1}.Pack(), 0},
                              GameEvent::CountryTest{k_germany, CountryTestData{2, 6, 2}.Pack(), 8},
                              GameEvent::CountryTest{k_france, CountryTestData{2, 5, 2}.Pack(), 0}),
            test::MakeOptions({{None, 0}}));
    EXPECT_EQ(Title(), "Card029_US_Title");
    EXPECT_EQ(TextOf(RowAt(0).m_SourceCountryName), "France");
    EXPECT_EQ(TextOf(RowAt(1).m_SourceCountryName), "Germany");
    EXPECT_EQ(TextOf(RowAt(2).m_SourceCountryName), "") << "a second test of France refills its row";
    EXPECT_THAT(TokensIn(RowAt(0).m_LocatorCellToken), ElementsAre(502));
    EXPECT_THAT(TokensIn(RowAt(0).m_LocatorDieRollToken), ElementsAre(501, 502));
    EXPECT_TRUE(Shown(RowAt(1).m_SuccessResult));
    // The 8 came with the test of Germany, whereas both tests of France carried 0, and still it is
    // read from row 0.
    EXPECT_EQ(TextOf(RowAt(0).m_TextResultIcon), "8");
    Deliver(test::FrameEvents(USStep(TestCountry, Target, {.target_cell_instance_id = 0})));
    EXPECT_TRUE(Shown(m_us->m_ButtonNone));
}

TEST_F(OperationsOverlayUSTest, ReservesShowOnlyForTheUSPlayer) {
    // The three numbers are the reserves before, the reserves after and the value of the card: 1 +
    // 2 = 3. Packed together they travel in operations_points.
    ReservesValue reserves{1, 3, 2};
    auto other = USStep(PlayForReserves, Open, {.operations_points = reserves.Pack()});
    // Set after USStep, which would otherwise put the US player back in. A step of the other
    // player must leave the overlay closed.
    other.operations_player_index = k_jihadist;
    Deliver(test::FrameEvents(other));
    EXPECT_FALSE(m_us->IsOverlayActive());
    Deliver(test::FrameEvents(USStep(PlayForReserves, Open, {.operations_points = reserves.Pack()}),
                              GameEvent::UsedReserves{k_us, 2}));
    EXPECT_EQ(Title(), "Map_Reserves");
    EXPECT_EQ(TextOf(m_us->m_ReservesBeforeAmount), "1");
    EXPECT_EQ(TextOf(m_us->m_ReservesAfterAmount), "3");
    EXPECT_EQ(TextOf(Controls().m_OpsValueText), "2");
    EXPECT_EQ(TextOf(Controls().m_UsedReservesText), "2");
}

// The player hides the frame with its tray's switch to see the map under it; a choice on the map that shows in the
// frame, a War of Ideas target or an Alert plot, opens it again.
TEST_F(OperationsOverlayUSTest, TheTraySwitchHidesTheFrameAndAChoiceOnTheMapShowsItAgain) {
    AnswerWarOfIdeas(k_iraq, IraqState(), 0);
    // The gesture is a function because the two choices are made in different ways, a click on the
    // country's box and an offer by the plot's token.
    struct Choice {
        SelectionHint operation;
        SelectionHint option;
        std::int32_t id;
        std::function<void()> choose;
    };
    const Choice choices[] = {
        {WarOfIdeas, WarOfIdeasCountry, k_iraq,
         [&] {
             engine::PointerEvent click;
             CountryBox(k_iraq)->OnClick(click);
         }},
        {Alert, AlertPlot1, k_plot,
         [&] {
             // ASSERT_TRUE returns from the lambda only, which works because the lambda returns
             // nothing; the loop goes on and its own checks follow.
             ASSERT_TRUE(m_game->GetRefs()
                             .m_TokenManager->GetTokenFromInstanceID(k_plot, true)
                             ->GetComponent<KestrovanToken>()
                             ->OfferAlertTarget());
         }},
    };
    // The overlay holds its tray through a more general type, so the cast may give null. It is
    // checked along with the two parts that the loop reads.
    const auto* tray = dynamic_cast<OperationsOverlayTray*>(m_us->m_TrayToggle.Get());
    ASSERT_TRUE(tray && tray->m_Content && tray->m_SwitchLabel);
    const engine::Handle<engine::SceneObject> traySwitch(
        Controls().m_OverlayRoot->FindChild(OperationsOverlayTray::k_switchName));
    for (const Choice& choice : choices) {
        Deliver(test::FrameEvents(USStep(choice.operation, Open, {.operations_points = 2})),
                test::MakeOptions({{choice.option, choice.id}}), true);
        ASSERT_TRUE(Shown(tray->m_Content)) << "the frame shows when its operation opens";
        // Hides the content of the tray and not the overlay: the operation stays active, and the
        // label changes to what the next press would do.
        Press(traySwitch);
        EXPECT_FALSE(Shown(tray->m_Content));
        EXPECT_TRUE(m_us->IsOverlayActive()) << "the operation goes on under the closed tray";
        EXPECT_EQ(tray->m_SwitchLabel->GetKeyText(), "${Key_Show}");
        choice.choose();
        EXPECT_TRUE(Shown(tray->m_Content));
        EXPECT_EQ(tray->m_SwitchLabel->GetKeyText(), "${Key_Hide}");
        EXPECT_TRUE(Shown(Controls().m_ButtonCommitOperation)) << "the choice shows in the frame";
        // The switch goes with the overlay.
        Deliver(test::FrameEvents(USStep(choice.operation, Finish)));
        // The overlay is closed before the next choice, so the second operation has to open the
        // tray anew.
        Press(Controls().m_ButtonDismiss);
        EXPECT_FALSE(Shown(traySwitch));
    }
}

/// The overlay of each operation at a window size, written as a picture and checked: the overlay lies inside the
/// window, no label's text is wider than its rectangle, and no two shown rows overlap.
class OperationsOverlayUSPictureTest : public OperationsOverlayUSTest,
                                       public testing::WithParamInterface<std::pair<int, int>> {
protected:
    OperationsOverlayUSPictureTest()
        : OperationsOverlayUSTest(
              engine::Vector2{static_cast<float>(GetParam().first), static_cast<float>(GetParam().second)}) {}

    // Runs a frame before it saves the picture and reads the rectangles, so both belong to the
    // state just delivered. The file name joins the name and the size, as in deploy-1280x720.png,
    // so the sizes do not overwrite each other.
    void Check(const std::string& name) {
        m_engine.Step();
        const auto size = GetParam();
        const std::filesystem::path folder = std::filesystem::current_path() / "screenshots" / "operations-us";
        std::filesystem::create_directories(folder);
        const std::filesystem::path file =
            folder / (name + "-" + std::to_string(size.first) + "x" + std::to_string(size.second) + ".png");
        ASSERT_TRUE(m_engine.GetServices().Get<engine::Backend>().SaveScreenshot(file));
        const engine::Rect window{0, 0, static_cast<float>(size.first), static_cast<float>(size.second)};
        const engine::Rect overlay = engine::RectTransform::Of(*Controls().m_OverlayRoot).GetScreenBounds();
        // The intersection equals the overlay only if no part of it lies outside the window.
        EXPECT_EQ(window.Intersection(overlay), overlay) << name;
        CheckLabels(*Controls().m_OverlayRoot, name);
        std::vector<engine::Rect> rows;
        // Hidden rows keep a rectangle too, but they cover nothing on screen and are left out.
        const auto add = [&](const engine::Handle<engine::SceneObject>& row) {
            if (Shown(row))
                rows.push_back(engine::RectTransform::Of(*row).GetScreenBounds());
        };
        EXPECT_TRUE(m_us->IsOverlayActive()) << name;
        // Not every operation has target rows or result rows. A null list is skipped, and whatever
        // is shown from all three lists is then compared together.
        if (const auto* targets = m_us->GetActiveTargetDisplays()) {
            for (const Row& row : *targets) {
                add(row.m_TargetRoot);
                if (Shown(row.m_TargetRoot)) {
                    EXPECT_THAT(FindOverlaps(*row.m_TargetRoot), IsEmpty()) << name;
                }
            }
        }
        if (const auto* results = m_us->GetActiveResultDisplays())
            for (const auto& row : *results)
                add(row.m_ResultRoot);
        for (const auto& row : m_us->m_WarOfIdeasModifierDisplays)
            add(row.m_ModifierRoot);
        // Compares each pair once. The shared area must stay below one, which allows for rows that
        // touch or overlap by a rounding error: 300 wide and 0.002 high is 0.6 and passes, while a
        // full unit of height gives 300 and fails.
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                EXPECT_TRUE(rows[i].Intersection(rows[j]).width * rows[i].Intersection(rows[j]).height < 1)
                    << name << ": rows " << i << " and " << j;
    }

    // Walks down the tree and stops at the first inactive object, since nothing below it is shown.
    void CheckLabels(engine::SceneObject& object, const std::string& name) {
        if (!object.IsActiveInHierarchy())
            return;
        if (auto* label = object.GetComponent<engine::Label>(); label && !label->GetText().empty()) {
            const float width = engine::RectTransform::Of(object).GetRect().width;
            // The half unit of room allows for rounding in the text's measured width.
            EXPECT_LE(label->GetPreferredSize(engine::Axis::Horizontal), width + 0.5f)
                << name << ": \"" << label->GetText() << "\" in " << object.GetName();
        }
        for (const auto& child : object.GetChildren())
            CheckLabels(*child, name);
    }
};

TEST_P(OperationsOverlayUSPictureTest, EachOperationFitsTheWindowAndItsRows) {
    AnswerWarOfIdeas(k_iraq, IraqState(), 0);
    Deliver(test::FrameEvents(USStep(WarOfIdeas, Open, {.operations_points = 2})),
            test::MakeOptions({{WarOfIdeasCountry, k_iraq}, {UseReserves, 0}, {None, 0}}));
    engine::PointerEvent click;
    // The click fills the modifier and result rows; without it the picture would lack the content
    // whose fit is checked.
    CountryBox(k_iraq)->OnClick(click);
    Check("war-of-ideas");
    // Each picture starts from a cleared overlay, so rows of the previous operation cannot count
    // as overlaps in the next.
    m_us->ResetDisplay();

    Deliver(test::FrameEvents(USStep(Deploy, Open, {.operations_points = 3}),
                              USStep(Deploy, Target,
                                     {.target_country_index = 1,
                                      .target_cell_instance_id = 2,
                                      .target_country_instance_id = k_iraq,
                                      .target_country_roll_value = RollValue::FromGovernanceAndAlignment(
                                          Governance::IslamistRule, Alignment::Adversary)}),
                              USStep(Deploy, Source, {.target_country_index = 0, .target_cell_instance_id = k_cell})),
            test::MakeOptions({{DeployComplete, 0}}));
    Check("deploy");
    m_us->ResetDisplay();

    Deliver(test::FrameEvents(USStep(Disrupt, Open, {.operations_points = 2, .target_country_index = 6}),
                              USStep(Disrupt, Target,
                                     {.target_country_index = 0,
                                      .target_cell_instance_id = k_cell,
                                      .source_country_instance_id = 2,
                                      .target_country_instance_id = k_iraq}),
                              GameEvent::DisruptPrestigeGained{1, 7}));
    Check("disrupt");
    m_us->ResetDisplay();

    Deliver(
        test::FrameEvents(USStep(Alert, Open, {.operations_points = 3}), USStep(Alert, Target,
                                                                                {.target_country_index = 0,
                                                                                 .target_cell_instance_id = k_plot,
                                                                                 .target_country_instance_id = k_france,
                                                                                 .target_country_roll_value = 4})));
    Check("alert");
    m_us->ResetDisplay();

    // Both cards and a posture are selectable here, so all three rows are shown at once and are
    // checked against each other.
    Deliver(test::FrameEvents(
                USStep(Reassessment, Open),
                USStep(Reassessment, Target, {.target_country_index = 0, .target_cell_instance_id = k_cardA}),
                USStep(Reassessment, Target, {.target_country_index = 1, .target_cell_instance_id = k_cardB})),
            test::MakeOptions({{None, k_cardA}, {None, k_cardB}, {HardPosture, 0}}));
    Check("reassessment");
    m_us->ResetDisplay();

    Deliver(test::FrameEvents(USStep(TestCountry, Open, {.target_country_roll_value = 2}),
                              GameEvent::CountryTest{k_france, CountryTestData{2, 3, 1}.Pack(), 8}));
    Check("card-test");
    m_us->ResetDisplay();

    Deliver(test::FrameEvents(USStep(PlayForReserves, Open, {.operations_points = ReservesValue{1, 3, 2}.Pack()})));
    Check("reserves");
}

// Both sizes have the same proportions, so the second run tests the layout at a smaller scale and
// not in another shape.
INSTANTIATE_TEST_SUITE_P(Sizes, OperationsOverlayUSPictureTest,
                         testing::Values(std::pair{1920, 1080}, std::pair{1280, 720}));

TEST_F(OperationsOverlayUSTest, AFinishEndsItsBatchSoThatTheNextOperationOpensOnceTheFirstHasClosed) {
    // Both operations arrive in one batch. The Disrupt must wait behind the finish, or it would
    // replace the War of Ideas before the player has seen its end.
    Deliver(test::FrameEvents(USStep(WarOfIdeas, Open, {.operations_points = 1}), USStep(WarOfIdeas, Finish),
                              USStep(Disrupt, Open, {.operations_points = 1})));
    StepUntilFinished();
    // Still the first operation, although the step that opens the second has already been
    // delivered.
    EXPECT_EQ(m_us->GetActiveDisplayType(), static_cast<std::int32_t>(WarOfIdeas));
    Press(Controls().m_ButtonDismiss);
    // The rest of the batch comes with the next pump, which the closed overlay no longer holds.
    EXPECT_TRUE(m_engine.StepUntil([&] { return m_us->IsOverlayActive(); }, 20));
    EXPECT_EQ(m_us->GetActiveDisplayType(), static_cast<std::int32_t>(Disrupt));
}

} // namespace
} // namespace kestrovan

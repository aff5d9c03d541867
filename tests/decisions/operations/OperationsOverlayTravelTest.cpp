/*
 * Runs planned Travel and Recruit operations through the operations overlay and reads the result
 * back from the scene: which cells stand in a country, which travel mark a token carries and what
 * the dice sound like. The fixture places its cells and answers before it opens the game, and the
 * tests then send steps and options in through Deliver. Events handed to OnCommit play the
 * library's reply to a Commit click, so they are set up before that click. The helpers reduce
 * tokens to names and mark numbers, which lets a test compare the board before and after a step.
 */
#include "board/audio/KestrovanAudioHandlerIngame.h"
#include "board/countries/KestrovanCountry.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tracks/KestrovanAvailableUnitTrack.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClockedAudioOutput.h"
#include "engine/ui/widgets/Image.h"
#include "framework/animation/AnimateObject.h"
#include "tests/decisions/operations/OverlayFixture.h"

#include <cmath>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SelectionHint;
using enum OperationStep;

constexpr std::int16_t k_trackCellA = 402;
constexpr std::int16_t k_trackCellB = 403;

/// The travel mark of a token as it is drawn: 0 none, 1 leaving, 2 arriving, -1 another colour or no mark.
int TravelMarkOf(const engine::SceneObject* token) {
    // A null token, a token without a child named Travel and a child without an Image all end in
    // -1, so callers can pass a lookup result straight in.
    const engine::SceneObject* mark = token ? token->FindChild("Travel") : nullptr;
    const auto* image = mark ? mark->GetComponent<engine::Image>() : nullptr;
    if (!image)
        return -1;
    // The mark number is the position of the colour in palette::k_travel, so the order of that
    // array fixes the numbers the tests expect: a colour equal to its third entry gives 2.
    const auto found = std::ranges::find(palette::k_travel, image->GetColor());
    return found == std::end(palette::k_travel) ? -1 : static_cast<int>(found - std::begin(palette::k_travel));
}

/// A board with a cell in Iraq and two on the track, whose moves are shown as they are planned.
class OperationsOverlayTravelTest : public OverlayFixture, public testing::Test {
protected:
    OperationsOverlayTravelTest() {
        SetToken(k_trackCellA, TokenType::Cell, 0);
        SetToken(k_trackCellB, TokenType::Cell, 0);
        // The cell in Iraq goes into the list of cells in play, the two track cells with country 0
        // into the list of available ones. OpenGame comes after these answers so that they are in
        // place when the game starts.
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector{Record(k_cell, k_iraq)}, TokenList::CellsInPlay);
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector{Record(k_trackCellA, 0), Record(k_trackCellB, 0)},
                            TokenList::AvailableCells);
        // The short close delay keeps the runs to a finish short.
        GetSettings().SetInt("Option_OpsAnnounce", 1);
        OpenGame();
    }

    // Builds the library's record of a face-down jihadist cell. Only the id and the country vary,
    // and country 0 stands for a cell on the track.
    static GameData::TokenData Record(std::int16_t id, std::int16_t country) {
        return {.token_instance_id = id,
                .token_owner_instance_id = static_cast<std::int16_t>(k_jihadist),
                .token_type = TokenType::Cell,
                .token_facedown = 1,
                .assigned_country_instance_id = country};
    }

    engine::SceneObject* Board(std::int32_t id) {
        return m_game->GetRefs().m_TokenManager->GetTokenFromInstanceID(id, false);
    }
    KestrovanCountry& CountryOf(std::int32_t id) {
        return *m_game->GetRefs().m_CountryManager->GetCountryByInstanceID(id);
    }
    /// The cells shown in the country, placeholders included, by name.
    std::vector<std::string> CellsIn(std::int32_t country) {
        std::vector<std::string> names;
        // Inactive children and children without a KestrovanToken are skipped, so a hidden cell
        // counts as gone. The names come in child order, which ElementsAre compares as well.
        for (const auto& child : CountryOf(country).GetLocatorTokenCells()->GetObject().GetChildren())
            if (child->IsActiveSelf() && child->GetComponent<KestrovanToken>())
                names.push_back(child->GetName());
        return names;
    }
    int TrackMark(std::int32_t offset) {
        // The offset counts from the leftmost available cell. A missing cell gives -1 just as a
        // missing mark does, so an expected 0 or 1 also proves that the track has a cell there.
        KestrovanToken* cell = m_game->GetAvailableCellTrack()->GetLeftmostAvailableCell(offset);
        return cell ? TravelMarkOf(&cell->GetObject()) : -1;
    }

    void StepUntilReleased() {
        // A failed ASSERT leaves this helper only, and the calling test goes on. The message
        // therefore names the pump gate that still holds the game.
        ASSERT_TRUE(m_engine.StepUntil([&] { return !m_overlay->IsBlockingGameUpdate(); }, 2 * 60 + 10))
            << "held by " << GetPumpGateName(m_game->GetPumpGate());
    }
};

TEST_F(OperationsOverlayTravelTest, ATravellerLeavesMarkedAndArrivesInItsMarkedCopyThenEveryMarkGoes) {
    ASSERT_TRUE(Board(k_cell));
    ASSERT_THAT(CellsIn(k_iraq), ElementsAre(Board(k_cell)->GetName()));
    // The name is kept as a string of its own, since it is compared both with the copy's name now
    // and with the cell found in Saudi Arabia after the move.
    const std::string cellName = Board(k_cell)->GetName();
    Deliver(
        test::FrameEvents(
            Step(Travel, Open, {.operations_points = 1}),
            Step(Travel, Target,
                 {.target_country_index = 0,
                  .target_cell_instance_id = k_cell,
                  .target_country_instance_id = k_saudiArabia,
                  .target_country_roll_value =
                      RollValue::FromGovernanceAndAlignment(Governance::Fair, Alignment::Neutral)}),
            Step(Travel, Source,
                 {.target_country_index = 0, .target_cell_instance_id = k_cell, .source_country_instance_id = k_iraq})),
        test::MakeOptions({{CommitOperation, 0}}), true);

    // The copy holds the cell's coming place in Saudi Arabia, face-down and marked as arriving; the cell is marked as
    // leaving Iraq, and the copy is no piece of the library.
    engine::SceneObject* copy = m_overlay->GetRecruitPlaceholderCells()[0].Get();
    // The checks below dereference the copy, so a missing one has to end the test here.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetName(), "[placeholder] " + cellName);
    EXPECT_THAT(CellsIn(k_saudiArabia), ElementsAre(copy->GetName()));
    EXPECT_TRUE(copy->GetComponent<KestrovanToken>()->IsTokenFacedown());
    EXPECT_EQ(copy->GetComponent<KestrovanToken>()->GetTokenInstanceID(), 0);
    EXPECT_EQ(copy->GetComponent<KestrovanToken>()->GetTokenType(), 1);
    EXPECT_EQ(TravelMarkOf(copy), 2);
    EXPECT_EQ(TravelMarkOf(Board(k_cell)), 1);
    // The cell's own AnimateObject knows the copy as its placeholder, which ties the two together
    // beyond the shared name.
    EXPECT_EQ(Board(k_cell)->GetComponent<AnimateObject>()->GetPlaceholder(false), copy);
    EXPECT_EQ(TrackMark(0), 0) << "a Travel takes nothing from the track";

    // The cell moves into its copy's place, and the finish takes every mark off.
    OnCommit(test::FrameEvents(
        Step(Travel, Result, {.operations_points = 1, .target_country_index = 0, .target_country_roll_value = 2}),
        GameEvent::AssignToken{k_saudiArabia, k_cell, 0, 1}, Step(Travel, Finish)));
    // The click sends the commit, and the queued result, token assignment and finish follow from
    // it. The Dismiss button marks the end of that run, so the checks wait for it.
    m_engine.Click(*Controls().m_ButtonCommitOperation);
    ASSERT_TRUE(m_engine.StepUntil([&] { return Shown(Controls().m_ButtonDismiss); }, 600));
    EXPECT_THAT(CellsIn(k_saudiArabia), ElementsAre(cellName));
    EXPECT_THAT(CellsIn(k_iraq), IsEmpty());
    EXPECT_FALSE(m_overlay->GetRecruitPlaceholderCells()[0]);
    // A mark that is taken off reads 0 and not -1: the mark object stays on the cell with the
    // first travel colour.
    EXPECT_EQ(TravelMarkOf(Board(k_cell)), 0);
    StepUntilReleased();
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(OperationsOverlayTravelTest, ARecruitMarksTheTrackCellsThatItWouldTakeUntilTheOperationEnds) {
    Deliver(test::FrameEvents(Step(Recruit, Open, {.operations_points = 2, .available_cells = 2}),
                              Step(Recruit, Target,
                                   {.target_country_index = 0,
                                    .target_country_instance_id = k_iraq,
                                    .target_country_roll_value = RollValue::WithRecruitLabel(3)}),
                              Step(Recruit, Target,
                                   {.target_country_index = 1,
                                    .target_country_instance_id = k_saudiArabia,
                                    .target_country_roll_value = RollValue::WithRecruitLabel(2)})),
            test::MakeOptions({{CommitOperation, 0}}), true);
    // Two targets take two cells from the track, so the leftmost cell and its neighbour are both
    // marked as leaving while one placeholder per target is marked as arriving.
    EXPECT_EQ(TrackMark(0), 1);
    EXPECT_EQ(TrackMark(1), 1);
    const auto& placeholders = m_overlay->GetRecruitPlaceholderCells();
    EXPECT_EQ(TravelMarkOf(placeholders[0].Get()), 2);
    EXPECT_EQ(TravelMarkOf(placeholders[1].Get()), 2);

    // An undo rebuilds the board, whose pieces come back unmarked; a reset takes the track's marks off too.
    m_overlay->ResetDisplay();
    EXPECT_EQ(TrackMark(0), 0);
    EXPECT_EQ(TrackMark(1), 0);
    // One check covers both slots: it fails if either of the two placeholders outlives the reset.
    EXPECT_FALSE(placeholders[0] || placeholders[1]);
}

TEST_F(OperationsOverlayTravelTest, ADieRolledInTheOverlayIsHeard) {
    // Every sound but the dice is silenced, so that what is heard is the dice.
    m_engine.GetServices().Emplace<engine::AudioSystem>(m_engine);
    auto& output = m_engine.GetServices().Emplace<engine::ClockedAudioOutput>(m_engine);
    KestrovanAudioHandlerIngame& handler = *m_game->GetAudioManager();
    for (KestrovanAudioHandlerIngame::ClipList* list :
         {&handler.m_ClipActionSelect, &handler.m_ClipStartAnimCardSlide, &handler.m_ClipCellPlaced,
          &handler.m_ClipOperationRecruit, &handler.m_ClipOperationTravel, &handler.m_ClipTrayOpen,
          &handler.m_ClipTrayClose, &handler.m_ClipUseCardSounds})
        list->clear();
    constexpr std::uint32_t k_rate = 44'100;
    // Three seconds of one constant sample, 64 * 64 = 4096, so it makes no difference which moment
    // of the clip a frame catches.
    handler.m_ClipDiceRoll = {std::make_shared<engine::AudioClip>(
        engine::AudioClip{"dice", k_rate, 1, std::vector(3 * k_rate, static_cast<std::int16_t>(64 * 64))})};
    // Runs one frame and scales its last left sample back to units of 64. At full volume the clip
    // gives 4096 / 32768 = 0.125, and 0.125 * 32768 / 64 = 64; silence gives 0.
    const auto heard = [&] {
        m_engine.Step();
        return std::lround(output.GetLastFrame().back().left * 32768 / 64);
    };
    Deliver(test::FrameEvents(Step(Recruit, Open, {.operations_points = 1}),
                              Step(Recruit, Target, {.target_country_index = 0, .target_country_instance_id = k_iraq})),
            test::MakeOptions({{CommitOperation, 0}}), true);
    // Silence after the target step shows that the 64 heard later comes from the result step and
    // from no other clip.
    EXPECT_EQ(heard(), 0);
    Deliver(test::FrameEvents(
        Step(Recruit, Result, {.operations_points = 1, .target_country_index = 0, .target_country_roll_value = 2})));
    EXPECT_EQ(heard(), 64);
}

} // namespace
} // namespace kestrovan

#include "tests/standin/TutorialReplay.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace standin {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

/// A script, and the last step that its replay reaches in order: the end of a stretch of the scripted game.
struct ReplayStretch {
    const char* name;
    const kestrovan::TutorialScriptTable& script;
    std::int32_t lastStep;
};

/// Each script from its set-up, seen from either seat: to the end of action phase 2 (the Jihadist's Recruit, Travel,
/// event 157 and first plot, the US's two War of Ideas, event 104 and the Deploy troop by troop, then the plots in
/// round 5), and on through the Jihad by cell, event 172, the Disrupt with 192, event 204, the Travel with 200 that
/// tests Somalia and the Recruit with 122 there, to action round 3 of action phase 4; through event 206, the War of
/// Ideas with 142, the Recruit with 185 and the discard of 163 to the six steps of the end of turn 1; and through turn
/// 2's major jihad in Somalia to the exit, with the queues of dice and opponent steps empty.
const ReplayStretch k_stretches[] = {
    {"the Jihadist's script to the end of action phase 2", kestrovan::TutorialSteps1::m_TutorialSteps, 210},
    {"the US's script to the end of action phase 2", kestrovan::TutorialSteps2::m_TutorialSteps, 236},
    {"the Jihadist's script to the end of the Recruit with 122", kestrovan::TutorialSteps1::m_TutorialSteps, 314},
    {"the US's script to the end of the Recruit with 122", kestrovan::TutorialSteps2::m_TutorialSteps, 351},
    {"the Jihadist's script to the end of turn 1", kestrovan::TutorialSteps1::m_TutorialSteps, 383},
    {"the US's script to the end of turn 1", kestrovan::TutorialSteps2::m_TutorialSteps, 430},
    {"the Jihadist's script to its exit", kestrovan::TutorialSteps1::m_TutorialSteps, 413},
    {"the US's script to its exit", kestrovan::TutorialSteps2::m_TutorialSteps, 466},
};

TEST(TutorialReplayTest, EachOperationsScriptReplaysWithEveryWaitMetByTheUpdateThatTheDriverSees) {
    for (const ReplayStretch& stretch : k_stretches) {
        SCOPED_TRACE(stretch.name);
        TutorialReplay replay(stretch.script.Get());
        EXPECT_EQ(replay.PlayThrough(stretch.lastStep), "");
        EXPECT_GT(replay.GetCurrentStep(), stretch.lastStep);
        // Every die and opponent step that the script has passed is used, and no other.
        const TutorialQueues queues = replay.GetDriver().GetTutorialQueues();
        EXPECT_EQ(queues.diceLeft, replay.CountScriptedDiceLeft());
        EXPECT_EQ(queues.opponentStepsLeft, replay.CountOpponentStepsLeft());
    }
}

/// What one seat's game shows of the board: the places and faces of the cells on the map, and the tracks and counts.
std::vector<std::int32_t> DescribeBoard() {
    std::vector<std::int32_t> board;
    for (const GameData::TokenData& cell : GetList(TokenList::CellsWithCountries))
        board.push_back(cell.assigned_country_instance_id * 2 + (cell.token_facedown != 0 ? 1 : 0));
    std::ranges::sort(board);
    const auto world = GetInstance<GameData::WorldData>();
    board.insert(board.end(), {world.track_prestige, world.track_funding, world.count_countries_poorislamist,
                               world.count_countries_fairgood, world.track_world_posture});
    return board;
}

std::vector<std::int32_t> DescribeBoardAfter(const kestrovan::TutorialScriptTable& script, std::int32_t lastStep) {
    TutorialReplay replay(script.Get());
    EXPECT_EQ(replay.PlayThrough(lastStep), "");
    return DescribeBoard();
}

TEST(TutorialReplayTest, WhereTheTwoScriptsDifferBothSeatsPlayOneGame) {
    // The action round that follows each difference, as each script waits for it.
    const struct {
        const char* name;
        std::int32_t jihadistStep;
        std::int32_t usStep;
    } cases[] = {
        {"the US's preview of its first War of Ideas, which chooses nothing (entry 2 step 103)", 109, 112},
        {"the US's preview of its second War of Ideas (entry 2 step 119)", 122, 130},
        {"the Disrupt's cells, named with any face and with a face-up one, and its commit by id 0 and by \"USA\"", 260,
         294},
        {"the cell of the Travel with 200, named with a face-up one and with any face", 296, 333},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const std::vector<std::int32_t> jihadistSeat =
            DescribeBoardAfter(kestrovan::TutorialSteps1::m_TutorialSteps, each.jihadistStep);
        EXPECT_EQ(DescribeBoardAfter(kestrovan::TutorialSteps2::m_TutorialSteps, each.usStep), jihadistSeat);
    }
}

/// The cells on the map by country and face, as "Somalia 1 up 4 down".
std::vector<std::string> CountCellFaces() {
    std::map<std::string, std::pair<int, int>> faces;
    for (const GameData::TokenData& cell : GetList(TokenList::CellsWithCountries)) {
        const auto country = GetInstance<GameData::CountryData>(cell.assigned_country_instance_id);
        auto& [up, down] = faces[std::string(country.country_name.GetText())];
        ++(cell.token_facedown != 0 ? down : up);
    }
    std::vector<std::string> lines;
    for (const auto& [country, count] : faces)
        lines.push_back(country + " " + std::to_string(count.first) + " up " + std::to_string(count.second) + " down");
    return lines;
}

TEST(TutorialReplayTest, CellsShowTheFacesOfTheReadmesTableAfterTheLastRecruitOfTurnOneAndTheJihadOfTurnTwo) {
    // The action round that follows each action, as each script waits for it.
    const struct {
        const char* name;
        std::int32_t jihadistStep;
        std::int32_t usStep;
        std::vector<std::string> faces;
    } rows[] = {
        // Afghanistan's recruit needs no die beside the troops, Somalia's two succeed on 3.
        {"the Recruit with 185",
         362,
         406,
         {"Afghanistan 1 up 1 down", "Philippines 0 up 2 down", "Somalia 1 up 4 down"}},
        // The face-up cell is among the three, all turn face up, and the two that fail (4 and 6) go to the track.
        {"the major jihad with 214",
         411,
         463,
         {"Afghanistan 1 up 1 down", "Philippines 0 up 2 down", "Somalia 1 up 2 down"}},
    };
    for (const auto& row : rows) {
        for (const auto& [seat, script, step] :
             {std::tuple{"the Jihadist's seat", &kestrovan::TutorialSteps1::m_TutorialSteps, row.jihadistStep},
              std::tuple{"the US's seat", &kestrovan::TutorialSteps2::m_TutorialSteps, row.usStep}}) {
            SCOPED_TRACE(std::string(row.name) + " from " + seat);
            TutorialReplay replay(script->Get());
            ASSERT_EQ(replay.PlayThrough(step), "");
            EXPECT_THAT(CountCellFaces(), ElementsAreArray(row.faces));
        }
    }
}

TEST(TutorialReplayTest, ADieTakenOutOfTheScriptsOrderFailsTheReplayAtTheWaitThatShowsIt) {
    const kestrovan::LoadedTutorialScript& script = kestrovan::TutorialSteps1::m_TutorialSteps.Get();
    TutorialConfig config = TutorialReplay::MakeConfig(script);
    // The Travel to the Philippines rolls its country test with the first die and its move with the second.
    std::swap(config.dice[0], config.dice[1]);
    TutorialReplay replay(script, config);
    const std::string failure = replay.PlayThrough(165);
    EXPECT_THAT(failure, StartsWith("tutorials/scripts/TutorialSteps1.tut:"));
    EXPECT_THAT(failure, HasSubstr("step 77: the event shows the dice 1 where the script rolls 2"));
}

TEST(TutorialReplayTest, AnOpponentChoiceThatDiffersFromTheScriptFailsTheReplayAtTheWaitThatFollowsIt) {
    const kestrovan::LoadedTutorialScript& script = kestrovan::TutorialSteps2::m_TutorialSteps.Get();
    TutorialConfig config = TutorialReplay::MakeConfig(script);
    // The Jihadist's third recruit goes to Pakistan, where the script's display wait names Afghanistan.
    config.opponentSteps[4].selectionInstanceNameHash = HashInstanceName(u"Pakistan");
    TutorialReplay replay(script, config);
    const std::string failure = replay.PlayThrough(184);
    EXPECT_THAT(failure, HasSubstr("step 32: it stalls"));
    EXPECT_THAT(failure, HasSubstr("25:A040.2 t=Pakistan"));
}

} // namespace
} // namespace standin

#include "tests/standin/TutorialReplay.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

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

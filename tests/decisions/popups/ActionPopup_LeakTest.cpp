#include "decisions/popups/ActionPopup_Leak.h"
#include "decisions/popups/ActionPopup_MissionAcomplished.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/decisions/DecisionSceneFixture.h"

namespace kestrovan::test {
namespace {

using testing::Contains;
using testing::Not;

class ChoicePopups : public DecisionSceneFixture {
protected:
    ChoicePopups() { OpenLoadedGame(); }

    void Offer(standin::OptionList options) {
        GetOptions().Reset();
        OnUpdate({}, std::move(options));
        m_engine.Step(3);
    }
};

TEST_F(ChoicePopups, LeakWithoutTheBoardsManagersClosesAndCommitsNothing) {
    auto& leak = GetPopup<ActionPopup_Leak>(EPopups::LEAK);
    Offer(::test::MakeOptions({{SelectionHint::LeakToken, 301}, {SelectionHint::LeakToken, 302}}));
    GetHost().SetPopup(EPopups::LEAK);
    leak.UpdateDisplay(*m_game, 0);
    EXPECT_THAT(m_engine.GetErrors(), Contains("ActionPopup_Leak: missing manager!"));
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::NONE);
    leak.m_leakEffectSlots[0].toggleSlot->SetOn(true);
    m_standIn.TakeCalls();
    leak.OnActionButtonCommit();
    EXPECT_THAT(m_standIn.TakeCalls(), Not(Contains(testing::StartsWith("SelectGameOption"))));
}

TEST_F(ChoicePopups, MissionAccomplishedHoldsTheGameOnlyWhileItsCloseButtonShows) {
    auto& mission = GetPopup<ActionPopup_MissionAcomplished>(EPopups::SETUP_MISSION_ACCOMPLISHED);
    OnUpdate(::test::FrameEvents(GameEvent::MissionAccomplished{.step = 1}));
    m_engine.Step(2);
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::SETUP_MISSION_ACCOMPLISHED);
    EXPECT_FALSE(mission.BlockGameUpdate());
    OnUpdate(::test::FrameEvents(GameEvent::MissionAccomplished{.step = 2}));
    m_engine.Step(3);
    EXPECT_TRUE(mission.BlockGameUpdate());
    mission.OnActionButtonCheck();
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::NONE);
}

TEST_F(ChoicePopups, MissionAccomplishedLogsATestThatNoNodeCanShow) {
    auto& mission = GetPopup<ActionPopup_MissionAcomplished>(EPopups::SETUP_MISSION_ACCOMPLISHED);
    mission.m_countryNodes.clear();
    mission.HandleCountryTest(*m_game, 7, 0x231);
    EXPECT_THAT(m_engine.GetErrors(), Contains("ActionPopup_MissionAccomplished: no available country node"));
}

} // namespace
} // namespace kestrovan::test

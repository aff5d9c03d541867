/*
 * Checks what one frame of the game still does while something holds the library's update, here
 * called the pump. Open brings up a game with a watched tutorial, a method of the fixture sets one
 * gate up, and StepWatched runs a single frame and reports which of four jobs were done. GateTable
 * runs this sequence for each row of k_gateCases, and two further tests pin down the pause timer
 * and the order of work within a frame.
 */
#include "board/animation/KestrovanAnimationManager.h"
#include "board/trays/TrayToggle.h"
#include "framework/animation/AnimateObject.h"
#include "tests/board/BoardFixture.h"

namespace kestrovan {
namespace {

using testing::IsEmpty;

/// What one frame step did.
struct FrameOutcome {
    // True only for exactly one library update in the frame; two would read as false.
    bool bPumped;
    bool bRefreshed; ///< The option refresh ran, and with it the test for a new local player, which hands over.
    bool bButtonsUpdated;
    bool bTutorialUpdated;

    bool operator==(const FrameOutcome&) const = default;
};

// GoogleTest prints a failed comparison through this operator, so a mismatch names the job instead
// of showing raw bytes.
std::ostream& operator<<(std::ostream& stream, const FrameOutcome& outcome) {
    return stream << "{pumped " << outcome.bPumped << ", refreshed " << outcome.bRefreshed << ", buttons "
                  << outcome.bButtonsUpdated << ", tutorial " << outcome.bTutorialUpdated << "}";
}

class KestrovanGameGates : public BoardFixture {
protected:
    KestrovanGameGates() {
        // A panel of the local side takes part, and there is always something to undo.
        m_standIn.SetAnswer(EntryPoint::GetLocalPlayerFaction, EPlayer::US);
        m_standIn.SetAnswer(EntryPoint::HasTemporaryMoveBuffer, std::int32_t{1});
        // No scene of the board has a log tray of its own yet, and this fixture's scene lacks the board's animation
        // manager: both idle until a gate's set-up uses them.
        m_addToScene = [](engine::SceneObject& views, BoardRefs& refs) {
            refs.m_Log_Tray = views.CreateChild("Log Tray").AddComponent<TrayToggle>();
            refs.m_AnimationManager = views.CreateChild("Animation Manager").AddComponent<KestrovanAnimationManager>();
        };
    }

    /// Opens a game whose tutorial can be watched, before or after its loading is complete.
    void Open(bool bLoaded) {
        auto tutorial = std::make_unique<FakeTutorial>(m_trace);
        // The game takes ownership of the tutorial below, so the plain pointer is kept first. It
        // is valid only as long as the game keeps that tutorial.
        m_tutorial = tutorial.get();
        // The tutorial starts out completed, so that it holds nothing until TutorialPause clears
        // this flag.
        m_tutorial->bCompleted = true;
        OpenGame();
        m_game->StartTutorial(std::move(tutorial));
        if (!bLoaded)
            return;
        FinishLoading();
    }

    /// Runs one frame and tells what its frame step did. Each thing that the step may do is set up to leave a trace:
    /// the Undo button is in the wrong state, and the library names another local player, whom a refresh hands over to.
    FrameOutcome StepWatched() {
        // Undo is expected to be hidden while a tutorial runs and shown otherwise. It is set to
        // the opposite, so finding it right after the step proves that the game updated the
        // buttons.
        const bool bUndoShown = !m_game->IsTutorialRunning();
        m_game->GetRefs().m_DecisionBar.m_Button_Undo->SetActive(!bUndoShown);
        const int updates = m_tutorial->updateCount;
        // The library must name a player other than the current one, or a refresh would have
        // nothing to hand over. After the HandOver gate the current player is already k_opponent,
        // so k_localPlayer is named.
        const std::int32_t handedTo = m_game->GetLocalPlayerIndex() == k_opponent ? k_localPlayer : k_opponent;
        m_standIn.SetAnswer(EntryPoint::GetLocalPlayerIndex, handedTo);
        // Setting a gate up may have stepped frames of its own; their calls and traces must not
        // count for this one.
        m_standIn.TakeCalls();
        TakeTrace();

        m_engine.Step();
        const std::vector<std::string> calls = m_standIn.TakeCalls();
        const bool bHandedOver = m_game->GetLocalPlayerIndex() == handedTo;
        // The hot-seat screen has to appear exactly once with a hand-over and must not do so
        // without one.
        EXPECT_EQ(std::ranges::count(TakeTrace(), "Hotseat.SetIsVisible(true)") == 1, bHandedOver);
        return {std::ranges::count(calls, "UpdateGame(buffer, 16384)") == 1, bHandedOver,
                m_game->GetRefs().m_DecisionBar.m_Button_Undo->IsActiveSelf() == bUndoShown,
                m_tutorial->updateCount > updates};
    }

    // Owned by the game, not by the fixture.
    FakeTutorial* m_tutorial = nullptr;
    // Set by WaitForAnimation and kept so that a test can take the object off the list and end the
    // wait.
    AnimateObject* m_moving = nullptr;

public:
    // Each sets one gate up.
    void Nothing() {}
    void Pause() { m_game->PauseButtonPressed(); }
    void OpenLogTray() { m_game->GetRefs().m_Log_Tray->SetTrayState(true); }
    // The hand-over happens in the frame stepped here, so the frame that StepWatched runs next is
    // one that begins in the wait.
    void HandOver() {
        m_standIn.SetAnswer(EntryPoint::GetLocalPlayerIndex, k_opponent);
        m_engine.Step();
    }
    /// The animation manager waits for a move under way.
    void WaitForAnimation() {
        KestrovanAnimationManager& manager = *m_game->GetAnimationManager();
        m_moving = &manager.GetObject().CreateChild("Moving").AddComponent<AnimateObject>();
        // The object is listed before the wait is requested, so that there is a move to wait for.
        manager.AddToAnimationList(m_moving, {}, false);
        ASSERT_TRUE(manager.AddWaitForAllAnimation());
    }
    void OpenPopup() { m_game->GetPopupManager()->SetPopup(EPopups::GAME_OVER); }
    void BlockOverlay() { m_jihadistOverlay->bBlocking = true; }
    void BlockPanel() { m_usPanel->bBlocking = true; }
    void PauseEvent() {
        // The event only arrives with a library update, so one frame is stepped to start the timer
        // before the watched frame.
        OnUpdate(test::FrameEvents(GameEvent::OutputEventPause{PauseType::Short, 0, 0}));
        m_engine.Step();
    }
    void ShowCommit() { m_game->GetRefs().m_DecisionBar.m_Button_Commit->SetActive(true); }
    void ShowContinue() { m_game->GetRefs().m_DecisionBar.m_Button_Continue->SetActive(true); }
    void TutorialPause() {
        m_tutorial->bCompleted = false;
        m_tutorial->bPause = true;
    }
    void ShowForfeit() { m_game->GetRefs().m_Popup_Forfeit->SetActive(true); }
};

// The row holds a pointer to a fixture method, which is why those methods are public: the table
// lies outside the class. The gate is set up after Open, with loading complete or not as bLoaded
// says.
struct GateCase {
    const char* name;
    bool bLoaded;
    void (KestrovanGameGates::*apply)();
    PumpGate gate;
    FrameOutcome outcome;
};

// The flags stand in the order of FrameOutcome: pumped, refreshed, buttons, tutorial.
constexpr FrameOutcome k_pumped{true, true, true, true};
constexpr FrameOutcome k_held{false, true, true, true};
// The refresh is left out as well, so a new local player is not handed over to during an
// animation, a popup or a running hand-over.
constexpr FrameOutcome k_heldWithoutRefresh{false, false, true, true};
constexpr FrameOutcome k_nothing{false, false, false, false};

// Rows in pairs show how loading matters. Pause, the log tray, an animation and the forfeit notice
// hold in either state, whereas Commit, Continue and the tutorial hold only once loading is
// complete. A game that is still loading is otherwise pumped.
const GateCase k_gateCases[] = {
    {"none", true, &KestrovanGameGates::Nothing, PumpGate::None, k_pumped},
    {"none while loading", false, &KestrovanGameGates::Nothing, PumpGate::None, k_pumped},
    {"paused", true, &KestrovanGameGates::Pause, PumpGate::Paused, k_nothing},
    {"paused while loading", false, &KestrovanGameGates::Pause, PumpGate::Paused, k_nothing},
    {"log tray", true, &KestrovanGameGates::OpenLogTray, PumpGate::LogTrayOpen, k_nothing},
    {"log tray while loading", false, &KestrovanGameGates::OpenLogTray, PumpGate::LogTrayOpen, k_nothing},
    {"hot-seat hand-over", true, &KestrovanGameGates::HandOver, PumpGate::HotseatWait, k_heldWithoutRefresh},
    {"animation", true, &KestrovanGameGates::WaitForAnimation, PumpGate::AnimationPause, k_heldWithoutRefresh},
    {"animation while loading", false, &KestrovanGameGates::WaitForAnimation, PumpGate::AnimationPause,
     k_heldWithoutRefresh},
    {"popup", true, &KestrovanGameGates::OpenPopup, PumpGate::BlockingPopup, k_heldWithoutRefresh},
    {"overlay", true, &KestrovanGameGates::BlockOverlay, PumpGate::BlockingOverlay, k_held},
    {"reassessment panel", true, &KestrovanGameGates::BlockPanel, PumpGate::BlockingReassessment, k_held},
    {"pause timer", true, &KestrovanGameGates::PauseEvent, PumpGate::PauseTimer, k_held},
    {"Commit", true, &KestrovanGameGates::ShowCommit, PumpGate::CommitButton, k_held},
    {"Commit while loading", false, &KestrovanGameGates::ShowCommit, PumpGate::None, k_pumped},
    {"Continue", true, &KestrovanGameGates::ShowContinue, PumpGate::ContinueButton, k_held},
    {"Continue while loading", false, &KestrovanGameGates::ShowContinue, PumpGate::None, k_pumped},
    {"tutorial", true, &KestrovanGameGates::TutorialPause, PumpGate::TutorialPause, k_held},
    {"tutorial while loading", false, &KestrovanGameGates::TutorialPause, PumpGate::None, k_pumped},
    {"forfeit notice", true, &KestrovanGameGates::ShowForfeit, PumpGate::ForfeitNotice, k_held},
    {"forfeit notice while loading", false, &KestrovanGameGates::ShowForfeit, PumpGate::ForfeitNotice, k_held},
};

class GateTable : public KestrovanGameGates, public testing::WithParamInterface<GateCase> {};

TEST_P(GateTable, EachGateHoldsWhatItShould) {
    const GateCase& gate = GetParam();
    Open(gate.bLoaded);
    ASSERT_EQ(GetLoadingScreen().m_bLoadSequenceComplete, gate.bLoaded);
    (this->*gate.apply)();

    // The step comes before the gate is read, because GetPumpGate tells what the latest frame
    // found.
    EXPECT_EQ(StepWatched(), gate.outcome);
    EXPECT_EQ(m_game->GetPumpGate(), gate.gate);
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(KestrovanGame, GateTable, testing::ValuesIn(k_gateCases),
                         [](const testing::TestParamInfo<GateCase>& each) {
                             std::string name = each.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and the rows contain hyphens too: "hot-seat hand-over"
                             // becomes "hot_seat_hand_over".
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// Of the frames after the one that sets 2.0, only five count: three plain ones, the one that ends
// the animation wait and the one that hands over. The five frames of the animation wait and the
// five of the hot-seat wait leave the timer as it was.
TEST_F(KestrovanGameGates, ThePauseTimerRunsDownOnlyInFramesThatReachThePumpGates) {
    Open(true);
    OnUpdate(test::FrameEvents(GameEvent::OutputEventPause{PauseType::Long, 0, 0}));
    m_engine.Step();
    EXPECT_FLOAT_EQ(m_game->GetPauseSimulationTimer(), 2.0f);

    m_engine.Step(3);
    EXPECT_FLOAT_EQ(m_game->GetPauseSimulationTimer(), 2.0f - 3 * test::TestEngine::k_frameSeconds);

    WaitForAnimation();
    m_engine.Step(5);
    EXPECT_FLOAT_EQ(m_game->GetPauseSimulationTimer(), 2.0f - 3 * test::TestEngine::k_frameSeconds);
    m_game->GetAnimationManager()->RemoveFromAnimationList(m_moving, true);
    // Leaving the wait and running the timer down must fall in the same frame, hence four frames
    // in the next check and not three.
    ASSERT_TRUE(m_engine.StepUntil([&] { return m_game->GetPumpGate() != PumpGate::AnimationPause; }, 3));
    EXPECT_FLOAT_EQ(m_game->GetPauseSimulationTimer(), 2.0f - 4 * test::TestEngine::k_frameSeconds);

    m_standIn.SetAnswer(EntryPoint::GetLocalPlayerIndex, k_opponent);
    m_engine.Step();
    ASSERT_TRUE(m_game->IsWaitingAfterTurn());
    const float timer = m_game->GetPauseSimulationTimer();
    EXPECT_FLOAT_EQ(timer, 2.0f - 5 * test::TestEngine::k_frameSeconds);
    m_engine.Step(5);
    // Compared exactly, since a timer that nothing touches has no rounding error.
    EXPECT_EQ(m_game->GetPauseSimulationTimer(), timer);
}

TEST_F(KestrovanGameGates, AFrameTestsTheGatesThenPumpsThenRefreshesTheOptions) {
    Open(true);
    OnUpdate(test::FrameEvents(GameEvent::OutputEventPause{PauseType::Long, 0, 0}),
             test::MakeOptions({{SelectionHint::EndTurn, 0}}));
    TakeUpdateCount();
    m_engine.Step();

    // The gates were tested before the pump brought the pause, and the timer ran down before it was set.
    EXPECT_EQ(TakeUpdateCount(), 1);
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::None);
    EXPECT_FLOAT_EQ(m_game->GetPauseSimulationTimer(), 2.0f);
    // The refresh came after the pump: the option that it brought shows in the same frame.
    EXPECT_TRUE(m_game->GetRefs().m_DecisionBar.m_Button_EndTurn->IsActiveSelf());

    // The pause that the last frame brought takes effect only now, as this is the first frame
    // whose gate test can see it.
    m_engine.Step();
    EXPECT_EQ(TakeUpdateCount(), 0);
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::PauseTimer);
}

} // namespace
} // namespace kestrovan

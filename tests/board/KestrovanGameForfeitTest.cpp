/*
 * Scripts the library's answers for an online game, then steps the engine to see when the game
 * shows its forfeit notice, stops updating the library, logs a stall or leaves for another screen.
 * Answers go in through m_standIn before the game opens or between steps, and effects are read
 * from the game, the recorded library calls and ScreenManager. Where a test measures a single
 * action, it first takes the calls or updates recorded so far.
 */
#include "framework/localization/UILocalizedText.h"
#include "shell/Network.h"
#include "shell/ScreenManager.h"
#include "tests/board/BoardFixture.h"

namespace kestrovan {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr std::uint32_t k_gameID = 7;

/// An online game between the local player and one opponent, with the forfeits and the opponent's id that each case
/// sets.
class KestrovanGameOnline : public BoardFixture {
protected:
    KestrovanGameOnline() {
        m_standIn.SetAnswer(EntryPoint::GetIsOnlineGame, std::int32_t{1});
        m_standIn.SetAnswer(EntryPoint::GetCurrentGameID, k_gameID);
        SetOpponent(k_opponent);
    }

    // The answer is tied to this player's id, so the game has to ask about the right player to
    // find the forfeit.
    void SetForfeit(std::int32_t playerID) {
        m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo, GamePlayerInfo{.forfeit = 1}, playerID);
    }
    void SetOpponent(std::int32_t playerID) { m_standIn.SetAnswer(EntryPoint::GetLocalOpponentPlayerIndex, playerID); }
    bool IsNoticeShown() { return m_game->GetRefs().m_Popup_Forfeit->IsActiveSelf(); }
    std::string GetNoticeKey() { return m_game->GetRefs().m_Popup_Forfeit_Text->GetKeyText(); }
};

// Player 0 means nobody: as forfeitedPlayer it leaves the forfeit unset, as opponent it is the
// library's answer. With framesToNotice 0 the test returns before it reads key and bLastPlayer.
struct ForfeitCase {
    const char* name;
    std::int32_t forfeitedPlayer;
    std::int32_t opponent;
    int framesToNotice; ///< 0 for none within a second.
    const char* key;
    bool bLastPlayer;
};

// A reported forfeit shows in the first frame after loading, while an opponent who is missing, or
// is the local player, must stay so for k_missingOpponentFrames. Among the rows with a notice,
// only the local player's own expired timer has bLastPlayer false.
const ForfeitCase k_forfeitCases[] = {
    {"none", 0, BoardFixture::k_opponent, 0, "", false},
    {"local timer", BoardFixture::k_localPlayer, BoardFixture::k_opponent, 1, "${Key_NoticeExpiredTimer}", false},
    {"opponent", BoardFixture::k_opponent, BoardFixture::k_opponent, 1, "${Key_NoticeOpponentsForfeit}", true},
    {"no opponent", 0, 0, KestrovanGame::k_missingOpponentFrames, "${Key_NoticeOpponentsForfeit}", true},
    {"opponent is the local player", 0, BoardFixture::k_localPlayer, KestrovanGame::k_missingOpponentFrames,
     "${Key_NoticeOpponentsForfeit}", true},
};

class ForfeitTable : public KestrovanGameOnline, public testing::WithParamInterface<ForfeitCase> {};

TEST_P(ForfeitTable, ANoticeIsShownOnceTheLoadingIsCompleteAndAMissingOpponentOnlyAfterAWhile) {
    const ForfeitCase& forfeit = GetParam();
    if (forfeit.forfeitedPlayer != 0)
        SetForfeit(forfeit.forfeitedPlayer);
    SetOpponent(forfeit.opponent);
    OpenGame();
    // The hold count turns nonzero near the end of loading, so the next check runs with the
    // forfeit already set but the loading still incomplete.
    ASSERT_TRUE(m_engine.StepUntil([&] { return KestrovanGame::GetLoadingScreenHoldUpdateCount() != 0; }, 10));
    EXPECT_FALSE(IsNoticeShown()) << "No notice is shown before the loading is complete.";
    FinishLoading();

    int frames = 0;
    // The bound must not fall below k_missingOpponentFrames, or the rows that wait that long would
    // end without a notice and read 0.
    while (!IsNoticeShown() && frames < 50) {
        m_engine.Step();
        ++frames;
    }
    EXPECT_EQ(IsNoticeShown() ? frames : 0, forfeit.framesToNotice);
    if (forfeit.framesToNotice == 0)
        return;
    EXPECT_EQ(GetNoticeKey(), forfeit.key);
    EXPECT_EQ(m_game->GetForfeitLastPlayer(), forfeit.bLastPlayer);

    m_standIn.TakeCalls();
    m_game->OnForfeitPopupButtonPressed();
    const std::vector<std::string> calls = m_standIn.TakeCalls();
    // The cast is needed because fmt writes a bool as true or false. The opponent's forfeit gives
    // "NetworkForfeitGame(7, 1)", the local timer "NetworkForfeitGame(7, 0)".
    EXPECT_THAT(calls, Contains(fmt::format("NetworkForfeitGame({}, {})", k_gameID, int(forfeit.bLastPlayer))));
    EXPECT_THAT(calls, Not(Contains("ExitCurrentGame()")));
    EXPECT_EQ(ScreenManager::instance(m_engine).s_onStartScreen, "Online Lobby");
}

INSTANTIATE_TEST_SUITE_P(KestrovanGame, ForfeitTable, testing::ValuesIn(k_forfeitCases),
                         [](const testing::TestParamInfo<ForfeitCase>& each) {
                             std::string name = each.param.name;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

TEST_F(KestrovanGameOnline, AnOpponentMissingForAMomentIsNoForfeit) {
    OpenLoadedGame();
    SetOpponent(0);
    m_engine.Step(KestrovanGame::k_missingOpponentFrames - 1);
    SetOpponent(k_opponent);
    // This one frame with an opponent must restart the count; otherwise the two absences would add
    // up to 2 * (k_missingOpponentFrames - 1) frames.
    m_engine.Step();
    SetOpponent(0);
    m_engine.Step(KestrovanGame::k_missingOpponentFrames - 1);
    EXPECT_FALSE(IsNoticeShown());
}

TEST_F(KestrovanGameOnline, AnotherCurrentGameHoldsThePumpButNotTheButtons) {
    OpenLoadedGame();
    m_standIn.SetAnswer(EntryPoint::GetCurrentGameID, k_gameID + 1);
    m_standIn.SetAnswer(EntryPoint::HasTemporaryMoveBuffer, std::int32_t{1});
    TakeUpdateCount();
    m_engine.Step(3);
    EXPECT_EQ(TakeUpdateCount(), 0);
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::OtherOnlineGame);
    EXPECT_TRUE(m_game->GetRefs().m_DecisionBar.m_Button_Undo->IsActiveSelf());
}

// The warning must fall between 495 and 505 held frames, which is 9.9 s to 10.1 s for frames of
// 0.02 s. The last 1000 frames show that the same hold is not reported again.
TEST_F(KestrovanGameOnline, APumpHeldLongerThanTenSecondsByNoPlayerIsLoggedOnce) {
    OpenLoadedGame();
    m_standIn.SetAnswer(EntryPoint::GetCurrentGameID, k_gameID + 1);
    m_engine.Step(495);
    EXPECT_THAT(m_engine.GetWarnings(), IsEmpty());
    m_engine.Step(10);
    EXPECT_THAT(m_engine.GetWarnings(), testing::ElementsAre("KestrovanGame: The library has not been pumped for 10 s. "
                                                             "Held by: another online game"));
    m_engine.Step(1000);
    EXPECT_THAT(m_engine.GetWarnings(), testing::SizeIs(1));
}

TEST_F(KestrovanGameOnline, APumpHeldByThePlayerIsNoStall) {
    OpenLoadedGame();
    m_game->PauseButtonPressed();
    m_engine.Step(1000);
    EXPECT_THAT(m_engine.GetWarnings(), IsEmpty());
}

TEST_F(KestrovanGameOnline, ASuspendLeavesAConnectedGameForTheConnectingScreen) {
    OpenLoadedGame();
    m_game->OnAppSuspend(true);
    EXPECT_THAT(m_standIn.TakeCalls(), Not(Contains("ExitCurrentGame()")));

    auto& network = m_engine.CreateObject("Network").AddComponent<Network>();
    network.m_bConnectedToServer = true;
    // The pause is set so that its end can be seen: a resume, OnAppSuspend(false), must keep it,
    // and the suspend that leaves the game must clear it.
    m_game->PauseButtonPressed();
    m_game->OnAppSuspend(false);
    EXPECT_TRUE(m_game->IsPaused());
    m_game->OnAppSuspend(true);
    EXPECT_FALSE(m_game->IsPaused());
    EXPECT_FALSE(network.m_bConnectedToServer);
    EXPECT_EQ(ScreenManager::instance(m_engine).s_onStartScreen, "Connecting");
    EXPECT_THAT(m_standIn.TakeCalls(), testing::IsSupersetOf({"ExitCurrentGame()", "NetworkDisconnect()"}));
}

TEST_F(KestrovanGameOnline, ALossOfFocusIsNoSuspend) {
    OpenLoadedGame();
    auto& network = m_engine.CreateObject("Network").AddComponent<Network>();
    network.m_bConnectedToServer = true;
    m_engine.SetApplicationFocus(false);
    m_engine.Step();
    m_engine.SetApplicationFocus(true);
    m_engine.Step();
    EXPECT_TRUE(network.m_bConnectedToServer);
    EXPECT_THAT(m_standIn.TakeCalls(), Not(Contains("ExitCurrentGame()")));
}

} // namespace
} // namespace kestrovan

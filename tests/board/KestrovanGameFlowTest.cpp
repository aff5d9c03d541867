#include "board/PumpGateReadout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/board/BoardFixture.h"

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class KestrovanGameFlow : public BoardFixture {
protected:
    // Looks the screen up by its path on each call and dereferences the result, so the in-game
    // scene has to be loaded.
    engine::SceneObject& GetPauseScreen() { return *m_engine.GetScenes().Find("/Game Canvas/Pause Screen"); }
    std::string GetPrompt() { return m_game->GetRefs().m_DecisionBar.m_OptionPromptText->GetText(); }
};

TEST_F(KestrovanGameFlow, TheOpenedGameHasItsControllerByPathAndTagAndItsPlaces) {
    OpenLoadedGame();
    EXPECT_EQ(m_engine.GetScenes().FindWithTag(KestrovanGame::k_tag), &m_game->GetObject());
    EXPECT_NE(m_engine.GetScenes().Find(InGameScene::k_hotseatPlacePath), nullptr);
    EXPECT_NE(m_engine.GetScenes().Find(InGameScene::k_popupPlacePath), nullptr);
    EXPECT_TRUE(m_game->IsInitialized());
    // The controller has to be found under the interface TutorialDriver as well, and as the very
    // same object.
    EXPECT_EQ(m_engine.GetInstances().Find<TutorialDriver>(), m_game);
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(KestrovanGameFlow, TheSceneHandsOverItsReferencesOnlyWhileItIsBuilt) {
    engine::Handle<engine::SceneObject> handed;
    // Runs while the scene is being built, inside OpenLoadedGame, so the captured handle is filled
    // by the time of the comparison below.
    m_addToScene = [&](engine::SceneObject& views, BoardRefs& refs) {
        handed = views.CreateChild("Chat");
        refs.m_Chat.m_Popup_Chat = handed;
    };
    OpenLoadedGame();
    EXPECT_EQ(m_game->GetRefs().m_Chat.m_Popup_Chat, handed);
    // Once the controller acts on its references, nothing may swap one under it.
    EXPECT_EQ(InGameScene::FindRefs(m_engine.GetScenes().GetActiveScene()), nullptr);
}

// A tapped key takes effect in the following step. The counts are discarded after each change, so
// that the step which opens or closes the screen does not blur the result: no updates in three
// paused frames, one in the first frame after.
TEST_F(KestrovanGameFlow, ThePauseKeyOpensThePauseScreenAndClosesItAgain) {
    OpenLoadedGame();
    m_engine.TapKey(engine::KeyCode::Escape);
    m_engine.Step();
    EXPECT_TRUE(m_game->IsPaused());
    EXPECT_TRUE(GetPauseScreen().IsActiveSelf());
    TakeUpdateCount();
    m_engine.Step(3);
    EXPECT_EQ(TakeUpdateCount(), 0);

    m_engine.TapKey(engine::KeyCode::Escape);
    m_engine.Step();
    EXPECT_FALSE(m_game->IsPaused());
    EXPECT_FALSE(GetPauseScreen().IsActiveSelf());
    TakeUpdateCount();
    m_engine.Step();
    EXPECT_EQ(TakeUpdateCount(), 1);
}

TEST_F(KestrovanGameFlow, F3ShowsAndHidesTheReadoutOfThePumpsGate) {
    OpenLoadedGame();
    const auto& readout = *m_game->GetObject().GetComponent<PumpGateReadout>();
    EXPECT_FALSE(readout.IsShown());
    m_engine.TapKey(engine::KeyCode::F3);
    m_engine.Step();
    EXPECT_TRUE(readout.IsShown());
    m_engine.TapKey(engine::KeyCode::F3);
    m_engine.Step();
    EXPECT_FALSE(readout.IsShown());
}

TEST_F(KestrovanGameFlow, TheTrayKeysSwitchTheirTraysOn) {
    // The toggles have to be in the references before the game opens, since the scene offers those
    // for changing only while it is built.
    m_addToScene = [](engine::SceneObject& views, BoardRefs& refs) {
        refs.m_HandTrayToggleButton = views.CreateChild("Hand").AddComponent<engine::Toggle>();
        refs.m_DiscardTrayToggleButton = views.CreateChild("Discard").AddComponent<engine::Toggle>();
        refs.m_RemovedCardsTrayToggleButton = views.CreateChild("Removed").AddComponent<engine::Toggle>();
    };
    OpenLoadedGame();
    engine::Toggle& hand = *m_game->GetRefs().m_HandTrayToggleButton;
    engine::Toggle& discard = *m_game->GetRefs().m_DiscardTrayToggleButton;
    engine::Toggle& removed = *m_game->GetRefs().m_RemovedCardsTrayToggleButton;
    int opened = 0;
    // Adds 1 for a change to on and 0 for a change to off.
    hand.GetValueChanged().Add([&](bool bOn) { opened += bOn; });

    // H is pressed twice on purpose, the second time with its tray already open.
    for (const engine::KeyCode key : {engine::KeyCode::H, engine::KeyCode::H, engine::KeyCode::D, engine::KeyCode::R}) {
        m_engine.TapKey(key);
        m_engine.Step();
    }
    // Both checks on the hand are needed. A key that toggled would leave the count at 1 but the
    // tray closed; one that announced the tray again would leave it open with a count of 2.
    EXPECT_TRUE(hand.IsOn());
    EXPECT_EQ(opened, 1) << "A key switches a tray on, never off.";
    EXPECT_TRUE(discard.IsOn());
    EXPECT_TRUE(removed.IsOn());
}

// Escape is a command of the in-game scene. Were it still registered after the change, the tap
// would reach for a controller whose scene has gone.
TEST_F(KestrovanGameFlow, TheKeyCommandsGoWithTheScene) {
    OpenLoadedGame();
    m_engine.GetScenes().Register("Other", [](engine::Scene&) {});
    m_engine.GetScenes().Load("Other");
    // Lets the change of scene take place before the key is tapped.
    m_engine.Step();
    m_engine.TapKey(engine::KeyCode::Escape);
    m_engine.Step();
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

// The opponent's event comes first and must neither stop the batch nor show the button; the local
// player's, right behind it, does the holding.
TEST_F(KestrovanGameFlow, RevealedCardsHoldThePumpUntilContinueIsPressed) {
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::PauseForRevealedCards{k_opponent},
                               GameEvent::PauseForRevealedCards{k_localPlayer}));
    m_engine.Step();
    EXPECT_TRUE(m_game->GetRefs().m_DecisionBar.m_Button_Continue->IsActiveSelf());
    EXPECT_EQ(GetPrompt(), "Look at the revealed cards and continue.");
    TakeUpdateCount();
    m_engine.Step(3);
    EXPECT_EQ(TakeUpdateCount(), 0);
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::ContinueButton);

    // The click hides the button at once, without a step. The pump itself runs again in the next
    // frame.
    m_game->GetRefs().m_DecisionBar.m_Button_Continue->GetComponent<engine::Button>()->GetClicked().Invoke();
    EXPECT_FALSE(m_game->GetRefs().m_DecisionBar.m_Button_Continue->IsActiveSelf());
    m_engine.Step();
    EXPECT_EQ(TakeUpdateCount(), 1);
}

// The counterpart of the test before: with the opponent's event alone, both the button and the
// prompt stay as they were.
TEST_F(KestrovanGameFlow, RevealedCardsOfTheOtherPlayerShowNothing) {
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::PauseForRevealedCards{k_opponent}));
    m_engine.Step();
    EXPECT_FALSE(m_game->GetRefs().m_DecisionBar.m_Button_Continue->IsActiveSelf());
    EXPECT_EQ(GetPrompt(), "");
}

TEST_F(KestrovanGameFlow, AHotseatGameWaitsForEachTapAndSwitchesTheBoardOnlyThen) {
    // Each player has two different avatars, so that the trace tells which was chosen. Ann plays
    // the US and shows avatarIndex1, which is 5; Bob plays the Jihadists and shows avatarIndex0,
    // which is 4.
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo,
                        GamePlayerInfo{.userID = k_localPlayer,
                                       .faction = static_cast<std::uint32_t>(EPlayer::US),
                                       .avatarIndex0 = 3,
                                       .avatarIndex1 = 5,
                                       .displayName = "Ann"},
                        k_localPlayer);
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo,
                        GamePlayerInfo{.userID = k_opponent,
                                       .faction = static_cast<std::uint32_t>(EPlayer::JIHADIST),
                                       .avatarIndex0 = 4,
                                       .avatarIndex1 = 6,
                                       .displayName = "Bob"},
                        k_opponent);
    // Loading is finished later, by a separate call, because the hand-over screen for the first
    // player comes up before that and its lines are checked first.
    OpenGame(PlayerType::Human);
    ASSERT_TRUE(m_engine.StepUntil([&] { return m_game->IsWaitingAfterTurn(); }, 10));
    // The screen shows the avatar of the side that the player takes.
    EXPECT_THAT(TakeTrace(), ElementsAre("Hotseat.SetIsVisible(true)", "Hotseat.SetData(Ann, 5, 2)"));
    FinishLoading();
    TakeUpdateCount();
    m_engine.Step(5);
    EXPECT_EQ(TakeUpdateCount(), 0);
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::HotseatWait);

    m_game->OnHotseatScreenPressed();
    EXPECT_FALSE(m_game->IsWaitingAfterTurn());
    EXPECT_THAT(TakeTrace(), ElementsAre("Hotseat.SetIsVisible(false)"));
    m_engine.Step();
    EXPECT_EQ(TakeUpdateCount(), 1);

    // The next player's turn: the board stays on the last player's view until the tap.
    m_standIn.SetAnswer(EntryPoint::GetLocalPlayerIndex, k_opponent);
    // Together with the player's index this makes the library report another local player, which
    // the next step notices.
    m_standIn.SetAnswer(EntryPoint::GetLocalPlayerInstanceID, std::int32_t{2});
    m_engine.Step();
    EXPECT_TRUE(m_game->IsWaitingAfterTurn());
    // The index already names the new player while the screen waits. What the tap still has to do
    // is rebuild the board.
    EXPECT_EQ(m_game->GetLocalPlayerIndex(), k_opponent);
    EXPECT_THAT(TakeTrace(), ElementsAre("Hotseat.SetIsVisible(true)", "Hotseat.SetData(Bob, 4, 1)"));
    // Discards the calls made so far, so that the list below holds just those caused by the tap.
    m_standIn.TakeCalls();

    m_game->OnHotseatScreenPressed();
    // The side switch reads the new player, rebuilds the board for it and asks for its options last.
    const std::vector<std::string> calls = m_standIn.TakeCalls();
    // Guards the range of three and the call to back() below, which need that many entries.
    ASSERT_GE(calls.size(), 4U);
    EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 3),
                ElementsAre("GetLocalPlayerIndex()", "GetLocalPlayerInstanceID()", "GetLocalPlayerFaction()"));
    EXPECT_EQ(calls.back(), "ResendGameOptionsList()");
    // A second tap finds nobody waiting and must do nothing; the trace therefore holds one line
    // for hiding the screen, not two.
    m_game->OnHotseatScreenPressed();
    EXPECT_THAT(TakeTrace(), ElementsAre("Hotseat.SetIsVisible(false)"));
}

// The library announces a leak before it hands the choice to the other player of a hot-seat game, whose options come
// only once that player has the device. An empty popup would hold the pump, and with it the hand-over, for ever.
TEST_F(KestrovanGameFlow, AHotseatLeakOpensForThePlayerWhoChoosesOnceTheHandOverIsTapped) {
    OpenGame(PlayerType::Human);
    ASSERT_TRUE(m_engine.StepUntil([&] { return m_game->IsWaitingAfterTurn(); }, 10));
    FinishLoading();
    m_game->OnHotseatScreenPressed();
    m_engine.Step();
    TakeTrace();

    // Announces the leak without any options for it. The two steps show that it is remembered
    // quietly: no popup opens and the pump is free.
    OnUpdate(test::FrameEvents(GameEvent::LeakEvent{60}));
    m_engine.Step(2);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::None);

    // Makes the other player the local one, which starts the hand-over.
    m_standIn.SetAnswer(EntryPoint::GetLocalPlayerIndex, k_opponent);
    m_engine.Step();
    ASSERT_TRUE(m_game->IsWaitingAfterTurn());
    TakeTrace();

    // The options with the LeakToken hint are what the popup was waiting for. They are queued
    // before the tap, yet the trace shows the hand-over screen going away first, then the popup
    // being filled with 60 and opened.
    OnUpdate({}, test::MakeOptions({{SelectionHint::LeakToken, 7}, {SelectionHint::OtherChoice, 0}}));
    m_game->OnHotseatScreenPressed();
    m_engine.Step(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("Hotseat.SetIsVisible(false)", "Leak.UpdateDisplay(60)", "Leak.Open"));
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::BlockingPopup);
    EXPECT_THAT(m_standIn->TakeBreaches(), IsEmpty());
}

TEST_F(KestrovanGameFlow, AnUndoneLeakNeverOpensItsPopup) {
    OpenLoadedGame();
    // The last argument marks the moves as not yet committed, which is what gives the undo button
    // something to take back.
    OnUpdate(test::FrameEvents(GameEvent::LeakEvent{60}), {}, true);
    m_engine.Step();
    m_game->GetRefs().m_DecisionBar.m_Button_Undo->GetComponent<engine::Button>()->GetClicked().Invoke();
    // Sends the very options that would open the popup if the leak were still remembered, so an
    // empty trace shows that the undo dropped it.
    OnUpdate({}, test::MakeOptions({{SelectionHint::LeakToken, 7}}));
    m_engine.Step(3);
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(KestrovanGameFlow, AGameOverWithoutUncommittedMovesOpensItsPopupAtOnce) {
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::GameOver{k_localPlayer, k_opponent, GameOverType::END_OF_GAME}));
    m_engine.Step();
    // The numbers are the winner 123, here the local player, the loser 456 and the outcome
    // END_OF_GAME as 7.
    EXPECT_THAT(TakeTrace(), ElementsAre("GameOver.UpdateDisplay(123, 456, 7)", "GameOver.Open"));
    EXPECT_EQ(GetPrompt(), "The game is over.");
    EXPECT_FALSE(m_game->IsShowingConfirmPrompt());
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::None);
    // Just after the opening the gate still reads None; the popup counts as the reason for the
    // hold one step later.
    m_engine.Step();
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::BlockingPopup);
}

// The popup is filled as soon as the event arrives but opened only after the commit, since an undo
// could still take the result back.
TEST_F(KestrovanGameFlow, AnUncommittedGameOverOpensItsPopupInTheFrameAfterTheCommit) {
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::GameOver{k_opponent, k_localPlayer, GameOverType::RESOURCES_US}), {}, true);
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("GameOver.UpdateDisplay(456, 123, 2)"));
    EXPECT_TRUE(m_game->IsEndGameWaitingForCommit());
    EXPECT_TRUE(m_game->GetRefs().m_DecisionBar.m_Button_Commit->IsActiveSelf());
    EXPECT_EQ(GetPrompt(), "Commit your moves to go on.");
    EXPECT_TRUE(m_game->IsShowingConfirmPrompt());
    m_engine.Step(3);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::CommitButton);

    // The click by itself opens nothing, as the empty trace right after it shows; the next step
    // does.
    m_game->GetRefs().m_DecisionBar.m_Button_Commit->GetComponent<engine::Button>()->GetClicked().Invoke();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("GameOver.Open"));
    EXPECT_FALSE(m_game->IsEndGameWaitingForCommit());
    // Further steps check that the popup is opened once and not again in each frame.
    m_engine.Step(3);
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(KestrovanGameFlow, AnUndoneGameOverNeverOpensItsPopup) {
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::GameOver{k_opponent, k_localPlayer, GameOverType::RESOURCES_US}), {}, true);
    m_engine.Step();
    TakeTrace();
    // Clears the calls made up to here, so that those found below come from the undo.
    m_standIn.TakeCalls();

    m_game->GetRefs().m_DecisionBar.m_Button_Undo->GetComponent<engine::Button>()->GetClicked().Invoke();
    // Compares without regard to order and allows other calls as well. Both named ones matter: the
    // library has to take the moves back and then offer its options afresh.
    EXPECT_THAT(m_standIn.TakeCalls(), IsSupersetOf({"RevertTemporaryMoveBuffer()", "ResendGameOptionsList()"}));
    EXPECT_FALSE(m_game->IsEndGameWaitingForCommit());
    EXPECT_FALSE(m_game->GetRefs().m_DecisionBar.m_Button_Commit->IsActiveSelf());
    m_engine.Step(3);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_THAT(m_standIn->TakeBreaches(), IsEmpty());
}

// With a tutorial running, a commit request goes straight to the library and neither button
// appears. The line "J.Event21" shows that the request did not stop the batch either.
TEST_F(KestrovanGameFlow, ATutorialCommitsAtOnceAndHearsItsKeyAndTheChoices) {
    OpenLoadedGame();
    m_game->StartTutorial(std::make_unique<FakeTutorial>(m_trace));
    OnUpdate(test::FrameEvents(GameEvent::CommitRequest{}, GameEvent::MajorJihadResult{}), {}, true);
    m_standIn.TakeCalls();
    m_engine.Step();
    EXPECT_THAT(m_standIn.TakeCalls(), testing::Contains("CommitTemporaryMoveBuffer()"));
    EXPECT_FALSE(m_game->GetRefs().m_DecisionBar.m_Button_Commit->IsActiveSelf());
    EXPECT_FALSE(m_game->GetRefs().m_DecisionBar.m_Button_Undo->IsActiveSelf());

    OnUpdate({}, test::MakeOptions({{SelectionHint::NoAction, 0}}));
    m_engine.TapKey(engine::KeyCode::Space);
    m_engine.Step();
    // The choice is made directly on the options, without a button, and the tutorial still hears
    // of it. The confirm key came a step earlier, so its line stands first.
    EXPECT_TRUE(m_engine.GetServices().Get<GameOptions>().SelectOptionByHint(SelectionHint::NoAction));
    EXPECT_THAT(TakeTrace(), ElementsAre("J.Event21", "Tutorial.OnConfirmPressed", "Tutorial.OnOptionSelected"));
}

// An overlay records the question whenever it is asked, so the empty trace of the first half means
// that inactive overlays are passed over.
TEST_F(KestrovanGameFlow, ACommitRequestShowsTheCommitButtonUnlessAnActiveOverlayTakesIt) {
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::CommitRequest{}), {}, true);
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_TRUE(m_game->GetRefs().m_DecisionBar.m_Button_Commit->IsActiveSelf());
    EXPECT_EQ(GetPrompt(), "Commit your moves to go on.");

    // Settles the first request, so that the button found hidden below tells about the second one.
    m_game->OnButtonPressedCommit();
    // Both flags are needed: one makes the controller ask the overlay, the other makes the overlay
    // accept.
    m_usOverlay->bActive = true;
    m_usOverlay->bTakesCommit = true;
    OnUpdate(test::FrameEvents(GameEvent::CommitRequest{}), {}, true);
    m_engine.Step(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("US.SetCommitOn"));
    EXPECT_FALSE(m_game->GetRefs().m_DecisionBar.m_Button_Commit->IsActiveSelf());
    // The prompt for confirmation counts as shown although the button is hidden, because the
    // overlay has taken over that part.
    EXPECT_TRUE(m_game->IsShowingConfirmPrompt());
}

} // namespace
} // namespace kestrovan

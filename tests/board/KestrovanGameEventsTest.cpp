#include "board/tracks/KestrovanTrack.h"
#include "tests/board/BoardFixture.h"

#include <numeric>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KestrovanGameEvents : public BoardFixture {};

TEST_F(KestrovanGameEvents, EachIdReachesItsHandlersInTheOrderOfRegistration) {
    OpenLoadedGame();
    auto tutorial = std::make_unique<FakeTutorial>(m_trace);
    tutorial->stopAt = GameEventID::AssignToken;
    m_game->StartTutorial(std::move(tutorial));
    TakeTrace();

    using namespace GameEvent;
    OnUpdate(test::FrameEvents(
        OutputEventAnimationCard{}, OutputEventAnimationToken{}, AssignToken{}, CardInPlayStatus{}, TrackPrestige{},
        TrackFunding{}, MajorJihadResult{}, OperationsDisplay{}, CountryTest{5, 0, 0}, PrestigeRoll{1, 0, 0},
        TutorialAISelectedOption{}, TroopWithdrawal{}, DisruptPrestigeGained{}, UsedReserves{}, EndTurn{3}));
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("Tutorial.Event2", "Tutorial.Event3", "Tutorial.Event11"));
    m_engine.Step();
    // The country test finds no popup of its kind in its slot, so it does not stop the batch.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Tutorial.Event12", "Tutorial.Event16", "Tutorial.Event17", "J.Event21", "Tutorial.Event25",
                            "J.Event25", "US.Event25", "US.Test(5)", "J.Test(5)", "Tutorial.Event33",
                            "US.PrestigeRoll(1)", "J.PostureRoll(1)", "Tutorial.Event51", "Tutorial.Event55",
                            "US.Event57", "US.Event58", "J.Event60", "US.Event60", "EndTurn.UpdateDisplay(3)",
                            "EndTurn.Open", "Tutorial.Event50"));
}

TEST_F(KestrovanGameEvents, WithoutATutorialTheTutorialHandlersStopNothing) {
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::TutorialAISelectedOption{}, GameEvent::AssignToken{},
                               GameEvent::MajorJihadResult{}));
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("J.Event21"));
}

TEST_F(KestrovanGameEvents, ACountryTestThatAnOverlayTakesStopsTheBatch) {
    OpenLoadedGame();
    m_jihadistOverlay->bTakesTests = true;
    OnUpdate(test::FrameEvents(GameEvent::CountryTest{5, 0, 0}, GameEvent::MajorJihadResult{}));
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("US.Test(5)", "J.Test(5)"));
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("J.Event21"));
}

struct PauseCase {
    PauseType type;
    std::int32_t excludedPlayer;
    float timerAfter;
    bool bStops;
};

class PauseTable : public KestrovanGameEvents, public testing::WithParamInterface<PauseCase> {};

TEST_P(PauseTable, APauseEventSetsTheTimerAndStopsTheBatch) {
    const PauseCase& pause = GetParam();
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::OutputEventPause{pause.type, 0, pause.excludedPlayer},
                               GameEvent::MajorJihadResult{}));
    m_engine.Step();
    EXPECT_NEAR(m_game->GetPauseSimulationTimer(), pause.timerAfter, 1e-4);
    EXPECT_EQ(TakeTrace(), pause.bStops ? CallTrace{} : CallTrace{"J.Event21"});
}

INSTANTIATE_TEST_SUITE_P(KestrovanGame, PauseTable,
                         testing::Values(PauseCase{PauseType::Short, 0, 0.4f, true},
                                         PauseCase{PauseType::Long, 0, 2.0f, true},
                                         PauseCase{PauseType::Short, k_firstOfflinePlayerID, 0, false},
                                         PauseCase{PauseType::UntilAllAnimationsEnd, 0, 0, false},
                                         PauseCase{PauseType::UntilAnimationsToDestinationEnd, 0, 0, false}));

TEST_F(KestrovanGameEvents, AShortPauseKeepsALongerTimer) {
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::OutputEventPause{PauseType::Long, 0, 0},
                               GameEvent::OutputEventPause{PauseType::Short, 0, 0}));
    m_engine.Step();
    EXPECT_FLOAT_EQ(m_game->GetPauseSimulationTimer(), 2.0f);
    // The rest of the batch is delivered while the timer holds the pump.
    m_engine.Step();
    EXPECT_FLOAT_EQ(m_game->GetPauseSimulationTimer(), 2.0f - test::TestEngine::k_frameSeconds);
}

TEST_F(KestrovanGameEvents, AnUnknownPauseIsLoggedAndIgnored) {
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::OutputEventPause{PauseType{9}, 17, 0}, GameEvent::MajorJihadResult{}));
    m_engine.Step();
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre("OutputEventPause event unknown: 9:17"));
    EXPECT_THAT(TakeTrace(), ElementsAre("J.Event21"));
}

TEST_F(KestrovanGameEvents, TrackEventsMoveTheMarkersOfEveryCopy) {
    OpenLoadedGame();
    engine::SceneObject& tracks = m_engine.CreateObject("Tracks");
    const auto track = [&](engine::Handle<KestrovanTrack>& reference) -> KestrovanTrack& {
        auto& added = tracks.CreateChild("Track").AddComponent<KestrovanTrack>();
        for (std::int32_t slot = 1; slot <= KestrovanTrack::k_slotCount; ++slot)
            added.SetTrackToken(slot, &added.GetObject().CreateChild("Marker"));
        reference = added;
        return added;
    };
    KestrovanTrack& usSoft = track(m_game->m_TrackPostureUSSoft);
    KestrovanTrack& usHardPopup = track(m_game->m_TrackPostureUSHardPopup);
    KestrovanTrack& worldSoft = track(m_game->m_TrackPostureWorldSoft);
    KestrovanTrack& worldHardPopup = track(m_game->m_TrackPostureWorldHardPopup);
    KestrovanTrack& victoryPopup = track(m_game->m_TrackVictory_Popup);
    KestrovanTrack& usReserves = track(m_game->m_TrackReservesUS);
    KestrovanTrack& jihadistReserves = track(m_game->m_TrackReservesJihadist);
    KestrovanTrack& prestigePopup = track(m_game->m_TrackPrestigePopup);

    using namespace GameEvent;
    OnUpdate(test::FrameEvents(UpdateGWOT{Posture::Hard, 2, 3, 0, 0}, ControlCount{1, 2, 3, 4},
                               PlayerReserves{0, EPlayer::US, 2}, PlayerReserves{0, EPlayer::NONE, 3},
                               TrackPrestige{7}));
    m_engine.Step();
    EXPECT_EQ(usSoft.GetTrackPosition(1), 0);
    EXPECT_EQ(usHardPopup.GetTrackPosition(1), 1);
    // An even world posture stands on the first place of the hard track.
    EXPECT_EQ(worldSoft.GetTrackPosition(1), 0);
    EXPECT_EQ(worldHardPopup.GetTrackPosition(1), 1);
    EXPECT_EQ(victoryPopup.GetTrackPosition(4), 4);
    EXPECT_EQ(usReserves.GetTrackPosition(1), 2);
    EXPECT_EQ(jihadistReserves.GetTrackPosition(1), -1) << "A reserve of no side moves no track.";
    EXPECT_EQ(prestigePopup.GetTrackPosition(1), 7);

    OnUpdate(test::FrameEvents(UpdateGWOT{Posture::Soft, 2, 3, -2, 0}));
    m_engine.Step();
    EXPECT_EQ(usSoft.GetTrackPosition(1), 1);
    EXPECT_EQ(worldSoft.GetTrackPosition(1), 2);
    EXPECT_EQ(worldHardPopup.GetTrackPosition(1), 0);
}

TEST_F(KestrovanGameEvents, TheLibraryIsAskedAboutNoMoreHandCardsThanTheStatesHold) {
    using State = GameData::CardEventResolveState;
    m_standIn.SetAnswer(EntryPoint::GetCardEventResolveState, std::vector<State>{{10, 1}, {11, 0}});
    std::vector<std::int32_t> hand(KestrovanGame::k_maxResolveCardCount + 1);
    std::iota(hand.begin(), hand.end(), 10);
    std::array<State, KestrovanGame::k_maxResolveCardCount> states{};
    m_standIn.TakeCalls();

    const auto answered = KestrovanGame::QueryHandResolveState(GetLibrary(), hand, states);
    EXPECT_THAT(m_standIn.TakeCalls(), ElementsAre(testing::StartsWith("GetCardEventResolveState(16, ")));
    ASSERT_EQ(answered.size(), KestrovanGame::k_maxResolveCardCount);
    EXPECT_EQ(answered[0].resolve_state, 1);
    EXPECT_EQ(answered[15].card_instance_id, 25);
}

} // namespace
} // namespace kestrovan

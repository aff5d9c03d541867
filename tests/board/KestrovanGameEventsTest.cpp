/*
 * Checks how the controller hands a batch of library events to their handlers: in which order the
 * handlers of an id run, which events end the batch for the frame, and what happens to the rest. A
 * test queues a batch with OnUpdate, steps the engine and reads the trace that the fakes wrote.
 * MajorJihadResult often comes last, because its line "J.Event21" shows that the batch ran
 * through. TakeTrace empties the trace, so each expectation covers what happened since the
 * previous one. Real board components write no lines, so for them visible effects are turned into
 * lines at fixed moments.
 */
#include "board/animation/KestrovanAnimationManager.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/hud/KestrovanUpperHUD.h"
#include "board/tracks/KestrovanTrack.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimateObject.h"
#include "tests/board/BoardFixture.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

#include <functional>
#include <numeric>
#include <set>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KestrovanGameEvents : public BoardFixture {};

/// Notes into the trace when the object that it sits on is placed elsewhere, which a handler's move does at once.
class PlacementWitness final : public engine::Component {
public:
    // The callback runs inside the move itself, so its line lands before those of handlers that
    // come after the one that moved the object.
    explicit PlacementWitness(std::function<void()> onPlaced) : m_onPlaced(std::move(onPlaced)) {}
    void OnParentChanged() override { m_onPlaced(); }

private:
    std::function<void()> m_onPlaced;
};

/// The in-game scene with the board's real components: the sound handler, the animation manager, the country manager
/// and the status bar register their handlers beside the controller's, the tutorial's and the overlays' fakes.
class RealSceneHandlers : public BoardPiecesFixture {
protected:
    // These are the pieces that the batch will move. Card 101 and token 401 are recognised by a
    // running animation, token 402 by the country in which it ends up.
    RealSceneHandlers() {
        SetCard(101);
        SetToken(401, TokenType::Cell);
        SetToken(402, TokenType::Cell, 1);
    }

    /// Notes each effect of a real component that has become visible since the last look, so that the trace shows
    /// which handlers ran before the fake that looks. The effects are listed in the order of their events in the
    /// batch, since a look may find those of two events.
    void Look() {
        // Accepts null and objects that cannot be animated and answers false for both, since a
        // look may come before a piece exists.
        const auto moving = [&](const engine::SceneObject* object) {
            const AnimateObject* animate = object ? object->GetComponent<AnimateObject>() : nullptr;
            return animate && m_game->GetRefs().m_AnimationManager->GetCurrentAnimationEntry(animate);
        };
        const auto text = [](const engine::Handle<engine::RichLabel>& label) { return label->GetText(); };
        const KestrovanUpperHUD& hud = *m_game->GetUpperHUD();
        // The whole list is evaluated anew on each look. The checks of FindToken come first in
        // their conditions because the token is dereferenced right after them.
        const std::pair<const char*, bool> effects[] = {
            {"Animation.Event2", moving(m_game->GetRefs().m_CardManager->GetCardFromInstanceID(101, false))},
            {"Animation.Event3", FindToken(401) && moving(&FindToken(401)->GetObject())},
            {"Countries.Event11", FindToken(402) && PlaceOfToken(402).starts_with("Country Canada")},
            {"StatusBar.Event10", text(hud.m_TextGWOTWorldPosture) != m_worldPostureText},
            {"Controller.Event16", m_game->GetRefs().m_Tracks.m_TrackPrestige->GetTrackPosition(1) == k_prestige},
            {"StatusBar.Event16", text(hud.m_TextPrestigeValue) == std::to_string(k_prestige)},
        };
        for (const auto& [name, bVisible] : effects) {
            // Visibility is tested before the insertion. The other way round, an effect that has
            // not happened yet would be marked as seen and its line would be lost.
            if (bVisible && m_seen.insert(name).second)
                m_trace.push_back(name);
        }
    }

    static constexpr std::int32_t k_prestige = 7;
    // Negative values belong to the soft track, where the marker stands at the value without its
    // sign: -2 gives position 2.
    static constexpr std::int32_t k_worldPosture = -2;
    std::string m_worldPostureText;
    std::set<std::string> m_seen;
};

// Lines that share an id show the order of registration. A real component's line appears at the
// next look, so "Animation.Event2" is found when the tutorial is offered event 3. For id 16 the
// controller's line precedes the tutorial's and the status bar's follows it, which puts the
// tutorial between the two.
TEST_F(RealSceneHandlers, EachIdReachesItsHandlersInTheOrderOfRegistration) {
    Start();
    ASSERT_TRUE(m_game->GetAudioManager() && m_game->GetRefs().m_AnimationManager &&
                m_game->GetRefs().m_CountryManager && m_game->GetUpperHUD());
    auto tutorial = std::make_unique<FakeTutorial>(m_trace);
    // Splits the batch after the token's event. The stop works between events, not between
    // handlers: the country manager still gets event 11 in the first step, although the tutorial
    // has already asked for the stop.
    tutorial->stopAt = GameEventID::AssignToken;
    tutorial->beforeEachEvent = [this] { Look(); };
    m_game->StartTutorial(std::move(tutorial));
    // The controller's part of the posture event places the marker of the world's soft track.
    ASSERT_NE(m_game->GetRefs().m_Tracks.m_TrackPostureWorldSoft->GetTrackPosition(1), -k_worldPosture);
    // Looks first, so that effects of earlier events are noted ahead of this one. The insertion
    // keeps a second placement of the same marker from adding a second line.
    m_game->GetRefs().m_Tracks.m_TrackPostureWorldSoft->GetTrackToken(1)->AddComponent<PlacementWitness>([this] {
        Look();
        if (m_seen.insert("Controller.Event10").second)
            m_trace.push_back("Controller.Event10");
    });
    // Has to be read before the first look. Against an empty string any text would count as
    // changed, and the status bar's effect would be used up before the batch begins.
    m_worldPostureText = m_game->GetUpperHUD()->m_TextGWOTWorldPosture->GetText();
    // Enters into m_seen whatever is visible from the start; the lines written for it are then
    // dropped with the trace.
    Look();
    TakeTrace();

    using namespace GameEvent;
    OnUpdate(test::FrameEvents(
        OutputEventAnimationCard{101, BoardLocation::DrawPile, 0, BoardLocation::PlayerHand, k_localInstance, 0},
        OutputEventAnimationToken{401, 0, 0, KestrovanAnimationManager::k_animLocationAvailableCellTrack, 0,
                                  KestrovanAnimationManager::k_animLocationMap, k_iraq, 0},
        AssignToken{k_canada, 402, 0, 0}, CardInPlayStatus{}, UpdateGWOT{Posture::Hard, 2, 3, k_worldPosture, 0},
        TrackPrestige{k_prestige}, TrackFunding{}, MajorJihadResult{}, OperationsDisplay{}, CountryTest{5, 0, 0},
        PrestigeRoll{1, 0, 0}, TutorialAISelectedOption{}, TroopWithdrawal{}, DisruptPrestigeGained{}, UsedReserves{},
        EndTurn{3}));
    m_engine.Step();
    Look();
    EXPECT_THAT(TakeTrace(), ElementsAre("Tutorial.Event2", "Animation.Event2", "Tutorial.Event3", "Animation.Event3",
                                         "Tutorial.Event11", "Countries.Event11"));
    // Nothing new is queued here: this step delivers what the stop left over, beginning with event
    // 12.
    m_engine.Step();
    Look();
    // The country test finds no popup of its kind in its slot, so it does not stop the batch.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Tutorial.Event12", "Controller.Event10", "StatusBar.Event10", "Controller.Event16",
                            "Tutorial.Event16", "StatusBar.Event16", "Tutorial.Event17", "J.Event21",
                            "Tutorial.Event25", "J.Event25", "US.Event25", "US.Test(5)", "J.Test(5)",
                            "Tutorial.Event33", "US.PrestigeRoll(1)", "J.PostureRoll(1)", "Tutorial.Event51",
                            "Tutorial.Event55", "US.Event57", "US.Event58", "J.Event60", "US.Event60",
                            "EndTurn.UpdateDisplay(3)", "EndTurn.Open", "Tutorial.Event50"));
}

// The two events in front are ones that a tutorial would be offered. Reaching the last one in a
// single step shows that they pass when there is no tutorial.
TEST_F(KestrovanGameEvents, WithoutATutorialTheTutorialHandlersStopNothing) {
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::TutorialAISelectedOption{}, GameEvent::AssignToken{},
                               GameEvent::MajorJihadResult{}));
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("J.Event21"));
}

// The US overlay is asked first and declines, then the Jihadist one accepts. The result event
// behind the test is kept and delivered in the next step, without another update from the library.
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
    // In this table 0 exempts nobody, while k_firstOfflinePlayerID makes a short pause pass
    // without effect.
    std::int32_t excludedPlayer;
    float timerAfter;
    // When true, the event behind the pause must not arrive in the same step.
    bool bStops;
};

class PauseTable : public KestrovanGameEvents, public testing::WithParamInterface<PauseCase> {};

// The result event queued behind the pause acts as the probe: an empty trace means that the batch
// stopped at the pause.
TEST_P(PauseTable, APauseEventSetsTheTimerAndStopsTheBatch) {
    const PauseCase& pause = GetParam();
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::OutputEventPause{pause.type, 0, pause.excludedPlayer},
                               GameEvent::MajorJihadResult{}));
    m_engine.Step();
    EXPECT_NEAR(m_game->GetPauseSimulationTimer(), pause.timerAfter, 1e-4);
    EXPECT_EQ(TakeTrace(), pause.bStops ? CallTrace{} : CallTrace{"J.Event21"});
}

// Short and long pauses set 0.4 and 2 seconds and stop the batch. The two kinds that wait for
// animations leave the timer at 0 and, in this scene, let the batch run on.
INSTANTIATE_TEST_SUITE_P(KestrovanGame, PauseTable,
                         testing::Values(PauseCase{PauseType::Short, 0, 0.4f, true},
                                         PauseCase{PauseType::Long, 0, 2.0f, true},
                                         PauseCase{PauseType::Short, k_firstOfflinePlayerID, 0, false},
                                         PauseCase{PauseType::UntilAllAnimationsEnd, 0, 0, false},
                                         PauseCase{PauseType::UntilAnimationsToDestinationEnd, 0, 0, false}));

// The long pause ends the first step, so the short one is handled in the second. Had it replaced
// the timer, the last check would find about 0.4 instead of 2 seconds less one frame.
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

// Type 9 is none that the controller handles. The message gives the type and the event's second
// field, hence "9:17", and the batch goes on to the result event.
TEST_F(KestrovanGameEvents, AnUnknownPauseIsLoggedAndIgnored) {
    OpenLoadedGame();
    OnUpdate(test::FrameEvents(GameEvent::OutputEventPause{PauseType{9}, 17, 0}, GameEvent::MajorJihadResult{}));
    m_engine.Step();
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre("OutputEventPause event unknown: 9:17"));
    EXPECT_THAT(TakeTrace(), ElementsAre("J.Event21"));
}

// Several tracks show the same value, one on the board and another in a popup, and a single event
// has to move them together.
TEST_F(KestrovanGameEvents, TrackEventsMoveTheMarkersOfEveryCopy) {
    using Track = engine::Handle<KestrovanTrack> TrackRefs::*;
    // Pointers to members let the same entries serve twice: to fill the references while the scene
    // is built, and to find the tracks in the running game.
    static constexpr Track k_tracks[] = {
        &TrackRefs::m_TrackPostureUSSoft,    &TrackRefs::m_TrackPostureUSHardPopup,
        &TrackRefs::m_TrackPostureWorldSoft, &TrackRefs::m_TrackPostureWorldHardPopup,
        &TrackRefs::m_TrackVictory_Popup,    &TrackRefs::m_TrackReservesUS,
        &TrackRefs::m_TrackReservesJihadist, &TrackRefs::m_TrackPrestigePopup,
    };
    m_addToScene = [](engine::SceneObject& views, BoardRefs& refs) {
        for (const Track reference : k_tracks)
            refs.m_Tracks.*reference = views.CreateChild("Track").AddComponent<KestrovanTrack>();
    };
    OpenLoadedGame();
    // The markers come once the game has started, so that only the events below move them.
    const auto track = [&](Track reference) -> KestrovanTrack& {
        KestrovanTrack& added = *(m_game->GetRefs().m_Tracks.*reference);
        // Slots count from 1. Each gets a marker, because the victory track is checked at slot 4
        // and the others at slot 1.
        for (std::int32_t slot = 1; slot <= KestrovanTrack::k_slotCount; ++slot)
            added.SetTrackToken(slot, &added.GetObject().CreateChild("Marker"));
        return added;
    };
    KestrovanTrack& usSoft = track(&TrackRefs::m_TrackPostureUSSoft);
    KestrovanTrack& usHardPopup = track(&TrackRefs::m_TrackPostureUSHardPopup);
    KestrovanTrack& worldSoft = track(&TrackRefs::m_TrackPostureWorldSoft);
    KestrovanTrack& worldHardPopup = track(&TrackRefs::m_TrackPostureWorldHardPopup);
    KestrovanTrack& victoryPopup = track(&TrackRefs::m_TrackVictory_Popup);
    KestrovanTrack& usReserves = track(&TrackRefs::m_TrackReservesUS);
    KestrovanTrack& jihadistReserves = track(&TrackRefs::m_TrackReservesJihadist);
    KestrovanTrack& prestigePopup = track(&TrackRefs::m_TrackPrestigePopup);

    using namespace GameEvent;
    // The US marker stands at 1 on the track of its posture and at 0 on the other, so Hard gives 0
    // on the soft and 1 on the hard one. The four control counts go to four slots of the victory
    // track, the last reading 4.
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

    // Turns both postures round, to show that the track which is left goes back to 0: the US hard
    // value gives way to soft 1, and the world's -2 to soft 2 and hard 0.
    OnUpdate(test::FrameEvents(UpdateGWOT{Posture::Soft, 2, 3, -2, 0}));
    m_engine.Step();
    EXPECT_EQ(usSoft.GetTrackPosition(1), 1);
    EXPECT_EQ(worldSoft.GetTrackPosition(1), 2);
    EXPECT_EQ(worldHardPopup.GetTrackPosition(1), 0);
}

TEST_F(KestrovanGameEvents, TheLibraryIsAskedAboutNoMoreHandCardsThanTheStatesHold) {
    using State = GameData::CardEventResolveState;
    // Scripts answers for two cards, fewer than are asked about, so that the last check concerns a
    // card without one.
    m_standIn.SetAnswer(EntryPoint::GetCardEventResolveState, std::vector<State>{{10, 1}, {11, 0}});
    std::vector<std::int32_t> hand(KestrovanGame::k_maxResolveCardCount + 1);
    // Numbers the cards from 10. With room for 16 states the hand has 17 cards, 10 to 26, and card
    // 26 is the one left out.
    std::iota(hand.begin(), hand.end(), 10);
    std::array<State, KestrovanGame::k_maxResolveCardCount> states{};
    m_standIn.TakeCalls();

    const auto answered = KestrovanGame::QueryHandResolveState(GetLibrary(), hand, states);
    EXPECT_THAT(m_standIn.TakeCalls(), ElementsAre(testing::StartsWith("GetCardEventResolveState(16, ")));
    ASSERT_EQ(answered.size(), KestrovanGame::k_maxResolveCardCount);
    EXPECT_EQ(answered[0].resolve_state, 1);
    // The entry at index 15 carries id 10 + 15 = 25 although the scripted answer does not mention
    // that card, so the ids are in place for unanswered cards too.
    EXPECT_EQ(answered[15].card_instance_id, 25);
}

} // namespace
} // namespace kestrovan

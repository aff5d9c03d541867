/*
 * Turns the library's events into what the player sees: tracks, popups, overlays, prompts and log
 * lines. Two functions register the handlers with m_GameEventBuffer, one set for the board and one
 * that passes events on to a running tutorial. A handler gets the event and a feedback object, in
 * which it can ask for a break from the update loop when the game should not run on at once. Rolls
 * and tests are offered to the operations overlays before a popup is used. Some handlers only
 * leave state behind for later frame steps: the pause timer, the pending leak, the wait for the
 * game-over commit and the loading hold.
 */
#include "board/KestrovanGame.h"

#include "board/animation/KestrovanAnimationManager.h"
#include "board/tracks/KestrovanTrack.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/achievements/AchievementManagerWrapper.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "shell/LoadLevelSplashScreen.h"

#include <utility>

namespace kestrovan {
namespace {

// Both pauses are lower bounds for m_PauseSimulationTimer, in seconds, and are not added to what
// is left of it.
constexpr float k_shortPauseSeconds = 0.4f;
constexpr float k_longPauseSeconds = 2.0f;
// Goes to the loading screen beside the progress value, to say which part of the loading that
// value belongs to.
constexpr std::int32_t k_gameLoadPart = 1;

// Written with an underscore like every other key, so that the tables can hold it.
constexpr std::string_view k_gameOverPrompt = "${Key_GameOver}";
constexpr std::string_view k_revealedPrompt = "${Key_ConfirmRevealed}";

// Lets the handlers set a track without checking that the scene has it: an empty handle is
// skipped. The callers in this file number the slots from 1.
void SetTrackPosition(const engine::Handle<KestrovanTrack>& track, std::int32_t slot, std::int32_t position) {
    if (track)
        track->SetTrackPosition(slot, position);
}

} // namespace

// The event type of each entry follows from the handler's parameter, so a new event needs a member
// function with the matching signature and a line here. An event without a line here or in
// RegisterTutorialEventHandlers reaches no handler of this class.
void KestrovanGame::RegisterEventHandlers() {
    GameEventBuffer& buffer = m_GameEventBuffer;
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventPause);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventWoIRoll);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventRecruitRoll);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventTravelRoll);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventPlotRoll);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventJihadRoll);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventCountryTest);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventPlotResolve);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventPrestigeRoll);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventEndTurn);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventDisrupt);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventCovertAction);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventPatriotAct);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventLeakEvent);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventSelectPosture);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventMissionAccomplished);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventReassessment);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleTrackPrestige);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleTrackFunding);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleControlCount);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleUpdateGWOT);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventPlayerReserves);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventReshuffle);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventCommitPlayerDecision);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventLoadProgress);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventAchievementData);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventAssignSides);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventGameOver);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventPauseForRevealedCards);
    buffer.RegisterEventHandler(*this, &KestrovanGame::HandleEventOutputMessage);
}

void KestrovanGame::RegisterTutorialEventHandlers() {
    GameEventBuffer& buffer = m_GameEventBuffer;
    // The type travels as an empty std::type_identity argument, so that Event can be deduced at
    // the call. The handler that is stored captures only the controller; the reference to the
    // buffer is used during registration alone and may end with this function.
    const auto add = [&]<class Event>(std::type_identity<Event>) {
        buffer.RegisterEventHandler<Event>(
            *this, [this](const Event& event, GameEventFeedback& feedback) { HandleTutorialEvent(event, feedback); });
    };
    add(std::type_identity<GameEvent::TutorialAISelectedOption>{});
    add(std::type_identity<GameEvent::OutputEventAnimationCard>{});
    add(std::type_identity<GameEvent::OutputEventAnimationToken>{});
    // Five types in this list, CountryTest, PrestigeRoll, TrackFunding, TrackPrestige and EndTurn,
    // also have a board handler from RegisterEventHandlers. For these the tutorial's handler is an
    // addition and does not replace the board's.
    add(std::type_identity<GameEvent::CountryTest>{});
    add(std::type_identity<GameEvent::PrestigeRoll>{});
    add(std::type_identity<GameEvent::OperationsDisplay>{});
    add(std::type_identity<GameEvent::AssignToken>{});
    add(std::type_identity<GameEvent::CardInPlayStatus>{});
    add(std::type_identity<GameEvent::TrackFunding>{});
    add(std::type_identity<GameEvent::TrackPrestige>{});
    add(std::type_identity<GameEvent::EndTurn>{});
}

template <class Event>
void KestrovanGame::HandleTutorialEvent(const Event& event, GameEventFeedback& feedback) {
    // A replay redraws the operation in progress in the overlays after a rebuild. The tutorial saw those steps when
    // they happened, and would otherwise step on again at each rebuild.
    if (IsTutorialRunning() && !m_GameEventBuffer.IsReplaying())
        m_Tutorial->HandleTutorialEvent(Event::k_id, AsBytes(event), feedback);
}

// Timed pauses go through the pause timer; the animation pauses go through the animation manager,
// which is told what to wait for.
void KestrovanGame::HandleEventPause(const GameEvent::OutputEventPause& event, GameEventFeedback& feedback) {
    // A pause can spare one player. When that is the local one, neither the timer nor the feedback
    // is touched and the events go on.
    if (event.exclude_player_index == m_LocalPlayerIndex)
        return;
    switch (event.pause_type) {
    case PauseType::Short:
        feedback.bBreakFromUpdateLoop = true;
        // The longer wait wins. With 1.5 seconds left, a short pause leaves 1.5, while a long one
        // raises the timer to 2.0.
        m_PauseSimulationTimer = std::max(m_PauseSimulationTimer, k_shortPauseSeconds);
        return;
    case PauseType::Long:
        feedback.bBreakFromUpdateLoop = true;
        m_PauseSimulationTimer = std::max(m_PauseSimulationTimer, k_longPauseSeconds);
        return;
    case PauseType::UntilAllAnimationsEnd:
        // The break follows the manager's answer. Without an animation manager the result is
        // false, so the stream does not stop for a wait that nobody would end.
        feedback.bBreakFromUpdateLoop =
            m_refs.m_AnimationManager && m_refs.m_AnimationManager->AddWaitForAllAnimation();
        return;
    case PauseType::UntilAnimationsToDestinationEnd:
        // As above, but animation_data carries the destination whose arrivals are awaited.
        feedback.bBreakFromUpdateLoop =
            m_refs.m_AnimationManager &&
            m_refs.m_AnimationManager->AddWaitForDestination(static_cast<std::int32_t>(event.animation_data));
        return;
    }
    // Each known type has returned by now, so only an unknown one gets here. It is logged with its
    // data and causes no pause.
    GetEngine().GetLog().Error("OutputEventPause event unknown: {}:{}", static_cast<std::int32_t>(event.pause_type),
                               event.animation_data);
}

// The operations overlays show the rolls from the operation's display events.
void KestrovanGame::HandleEventWoIRoll(const GameEvent::WarOfIdeasRoll&, GameEventFeedback&) {}
void KestrovanGame::HandleEventRecruitRoll(const GameEvent::RecruitRoll&, GameEventFeedback&) {}
void KestrovanGame::HandleEventTravelRoll(const GameEvent::TravelRoll&, GameEventFeedback&) {}
void KestrovanGame::HandleEventPlotRoll(const GameEvent::PlotRoll&, GameEventFeedback&) {}
void KestrovanGame::HandleEventJihadRoll(const GameEvent::JihadRoll&, GameEventFeedback&) {}

// A test has up to four takers, tried in order: the US overlay, the jihadist overlay, the Mission
// Accomplished popup and the plain country test popup. The overlays share bTaken, so the second is
// asked only when the first declined. The prestige goes to the US overlay only.
void KestrovanGame::HandleEventCountryTest(const GameEvent::CountryTest& event, GameEventFeedback& feedback) {
    bool bTaken = m_refs.m_OperationsOverlayUS && m_refs.m_OperationsOverlayUS->HandleGovernancePostureTest(
                                                      event.countryID, event.countryData, event.prestige);
    if (!bTaken && m_refs.m_OperationsOverlayJihadist)
        bTaken = m_refs.m_OperationsOverlayJihadist->HandleGovernancePostureTest(event.countryID, event.countryData);
    // The set-up of Mission Accomplished takes every test, also one that an overlay took. Its popup opens with the
    // first test, when it has something to show.
    auto* mission = GetPopupView<MissionAccomplishedPopupView>(EPopups::SETUP_MISSION_ACCOMPLISHED);
    // The popup manager needs no check of its own: GetPopupView returns a view only when there is
    // a manager.
    const bool bMissionShown =
        mission && m_refs.m_PopupManager->GetActivePopup() == EPopups::SETUP_MISSION_ACCOMPLISHED;
    // An open popup takes further tests even when the set-up flag is off; the flag alone is enough
    // to open it for the first one.
    if (mission && (bMissionShown || m_bMissionAccomplishedUnderway)) {
        if (!bMissionShown)
            OpenPopup(EPopups::SETUP_MISSION_ACCOMPLISHED);
        mission->HandleCountryTest(*this, event.countryID, event.countryData);
        feedback.bBreakFromUpdateLoop = true;
        return;
    }
    // The plain popup is the last resort, for a test that neither overlay took. When it is missing
    // too, nothing is shown and no break is asked for.
    if (!bTaken) {
        auto* popup = GetPopupView<CountryTestPopupView>(EPopups::COUNTRY_TEST);
        if (!popup)
            return;
        // The view is filled before it opens, so that it does not come up with the content of an
        // earlier test.
        popup->UpdateDisplay(*this, event.countryID, event.countryData);
        OpenPopup(EPopups::COUNTRY_TEST);
    }
    // Reached when an overlay took the test or the popup has just opened; either way the player
    // gets time to see the result.
    feedback.bBreakFromUpdateLoop = true;
}

// The event alone is not enough for the overlay: the player's plot state is read from the library
// at this moment. When the library has none, the overlay is left as it is.
void KestrovanGame::HandleEventPlotResolve(const GameEvent::PlotResolution& event, GameEventFeedback&) {
    if (!m_refs.m_OperationsOverlayJihadist)
        return;
    const std::optional<GameData::PlayerPlotResolveState> state =
        GetEngine().GetServices().Get<KestrovanLib>().GetGamePlayerPlotResolveState(event.player_index);
    if (state)
        m_refs.m_OperationsOverlayJihadist->HandleEventPlotResolution(event, *state);
}

// The same order of takers as for a country test: US overlay, jihadist overlay, then a popup. The
// jihadist overlay's method is named for a posture roll but gets the same three values. No break
// is asked for here.
void KestrovanGame::HandleEventPrestigeRoll(const GameEvent::PrestigeRoll& event, GameEventFeedback&) {
    bool bTaken = m_refs.m_OperationsOverlayUS && m_refs.m_OperationsOverlayUS->HandleEventPrestigeRoll(
                                                      event.prestigeData, event.gwotPenalty, event.dieRolls);
    if (!bTaken && m_refs.m_OperationsOverlayJihadist)
        bTaken = m_refs.m_OperationsOverlayJihadist->HandleEventPostureRoll(event.prestigeData, event.gwotPenalty,
                                                                            event.dieRolls);
    if (bTaken)
        return;
    if (auto* popup = GetPopupView<PrestigeRollPopupView>(EPopups::PRESTIGE_ROLL)) {
        popup->UpdateDisplay(*this, event.prestigeData, event.gwotPenalty, event.dieRolls);
        OpenPopup(EPopups::PRESTIGE_ROLL);
    }
}

void KestrovanGame::HandleEventEndTurn(const GameEvent::EndTurn& event, GameEventFeedback&) {
    if (auto* popup = GetPopupView<EndTurnPopupView>(EPopups::END_TURN)) {
        popup->UpdateDisplay(event);
        OpenPopup(EPopups::END_TURN);
    }
}

void KestrovanGame::HandleEventDisrupt(const GameEvent::Disrupt&, GameEventFeedback&) {}

void KestrovanGame::HandleEventCovertAction(const GameEvent::CovertAction& event, GameEventFeedback&) {
    if (auto* popup = GetPopupView<CovertActionPopupView>(EPopups::COVERT_ACTION)) {
        popup->UpdateDisplay(*this, event.countryID, event.dieRoll);
        OpenPopup(EPopups::COVERT_ACTION);
    }
}

// Two scene objects stand for the two states, and just one of them is to be active. Any value
// other than zero counts as in play. Each object is checked by itself, since the scene may lack
// either.
void KestrovanGame::HandleEventPatriotAct(const GameEvent::PatriotAct& event, GameEventFeedback&) {
    if (m_refs.m_PatriotActOn)
        m_refs.m_PatriotActOn->SetActive(event.patriot_act_inplay != 0);
    if (m_refs.m_PatriotActOff)
        m_refs.m_PatriotActOff->SetActive(event.patriot_act_inplay == 0);
}

// Remembers the source first and then tries at once. If the options are not here yet, the source
// stays pending and the option refresh tries again. A second leak would replace one that still
// waits.
void KestrovanGame::HandleEventLeakEvent(const GameEvent::LeakEvent& event, GameEventFeedback&) {
    m_pendingLeakSourceID = event.effect_source_id;
    OpenLeakPopupWhenOffered();
}

// May be called at any time: without a pending source, or before a leak token can be selected, it
// changes nothing.
void KestrovanGame::OpenLeakPopupWhenOffered() {
    if (!m_pendingLeakSourceID ||
        !GetEngine().GetServices().Get<GameOptions>().IsSelectableHint(SelectionHint::LeakToken))
        return;
    // Taking the value out clears the pending source in the same step, so later refreshes do not
    // open the popup again. It is cleared even when the scene has no leak popup.
    const std::uint32_t sourceID = *std::exchange(m_pendingLeakSourceID, std::nullopt);
    if (auto* popup = GetPopupView<LeakPopupView>(EPopups::LEAK)) {
        popup->UpdateDisplay(*this, sourceID);
        OpenPopup(EPopups::LEAK);
    }
}

void KestrovanGame::HandleEventSelectPosture(const GameEvent::SelectPosture& event, GameEventFeedback& feedback) {
    // Set before the popup is looked up, so the break is asked for even when there is no popup to
    // show.
    feedback.bBreakFromUpdateLoop = true;
    if (auto* popup = GetPopupView<SelectPosturePopupView>(EPopups::POSTURE_SELECT)) {
        popup->UpdateDisplay(event.countryID, event.countryData);
        OpenPopup(EPopups::POSTURE_SELECT);
    }
}

void KestrovanGame::HandleEventMissionAccomplished(const GameEvent::MissionAccomplished& event, GameEventFeedback&) {
    // Without the popup the set-up flag stays as it was. That does no harm, because the country
    // test handler also looks at the flag only when this view exists.
    auto* popup = GetPopupView<MissionAccomplishedPopupView>(EPopups::SETUP_MISSION_ACCOMPLISHED);
    if (!popup)
        return;
    // The first step opens nothing: the popup would be empty and would cover the map and the Commit button while the
    // player chooses the country to test. The tests that follow open it; the last step ends the set-up.
    m_bMissionAccomplishedUnderway = event.step != 2;
    // Step 2 is the last. Step 1, for example, sets the flag and returns here; step 2 clears it
    // and goes on to open the popup and enable its close button.
    if (m_bMissionAccomplishedUnderway)
        return;
    // The tests may have opened the popup already; this also covers a set-up in which none did.
    OpenPopup(EPopups::SETUP_MISSION_ACCOMPLISHED);
    popup->SetCloseButtonActive(true);
}

// Passes each status on to the panel, which keeps the state of the reassessment itself. A status
// without a case is ignored.
void KestrovanGame::HandleEventReassessment(const GameEvent::Reassessment& event, GameEventFeedback&) {
    ReassessmentPanelView* panel = m_ActiveReassessmentPopup.Get();
    if (!panel)
        return;
    switch (event.operation_status) {
    case ReassessmentStatus::MayDismiss: panel->SetDismissVisible(); break;
    // The panel is made visible before the reassessment starts on it.
    case ReassessmentStatus::Start:
        panel->ShowPanel();
        panel->StartReassessment(event.instance_id);
        break;
    case ReassessmentStatus::PlaceCard: panel->PlaceCard(event.instance_id, event.index, event.object_state); break;
    case ReassessmentStatus::SetCardState: panel->SetCardState(event.index, event.object_state); break;
    }
}

// The prestige track exists twice, on the board and in a popup, and both must get the same value
// or they would disagree. The same holds for the victory and posture tracks below.
void KestrovanGame::HandleTrackPrestige(const GameEvent::TrackPrestige& event, GameEventFeedback&) {
    SetTrackPosition(m_refs.m_Tracks.m_TrackPrestige, 1, event.track_prestige);
    SetTrackPosition(m_refs.m_Tracks.m_TrackPrestigePopup, 1, event.track_prestige);
}

void KestrovanGame::HandleTrackFunding(const GameEvent::TrackFunding& event, GameEventFeedback&) {
    SetTrackPosition(m_refs.m_Tracks.m_TrackJihadistFunding, 1, event.track_funding);
}

void KestrovanGame::HandleControlCount(const GameEvent::ControlCount& event, GameEventFeedback&) {
    // The loop runs over pointers, so the handles themselves are read and not copied. The slot
    // numbers tie each count to its marker: 1 and 2 for the Islamist countries and resources, 3
    // and 4 for the fair or good countries and the good resources.
    for (const auto* track : {&m_refs.m_Tracks.m_TrackVictory, &m_refs.m_Tracks.m_TrackVictory_Popup}) {
        SetTrackPosition(*track, 1, event.count_countries_poorislamist);
        SetTrackPosition(*track, 2, event.count_resources_islamist);
        SetTrackPosition(*track, 3, event.count_countries_fairgood);
        SetTrackPosition(*track, 4, event.count_resources_good);
    }
}

void KestrovanGame::HandleUpdateGWOT(const GameEvent::UpdateGWOT& event, GameEventFeedback&) {
    // One signed or enumerated value is spread over a soft and a hard track. For the US the
    // matching track gets 1 and the other 0; a posture that is neither puts both at 0.
    const std::int32_t soft = event.posture_united_states == Posture::Soft ? 1 : 0;
    const std::int32_t hard = event.posture_united_states == Posture::Hard ? 1 : 0;
    SetTrackPosition(m_refs.m_Tracks.m_TrackPostureUSSoft, 1, soft);
    SetTrackPosition(m_refs.m_Tracks.m_TrackPostureUSHard, 1, hard);
    SetTrackPosition(m_refs.m_Tracks.m_TrackPostureUSSoftPopup, 1, soft);
    SetTrackPosition(m_refs.m_Tracks.m_TrackPostureUSHardPopup, 1, hard);
    // An even world posture stands on the first place of the hard track.
    const std::int32_t world = event.track_world_posture;
    // At most one of the two is above 0. A world posture of -2 gives soft 2 and hard 0; 0 gives
    // soft 0 and hard 1; 2 gives soft 0 and hard 3. The hard side is shifted by one to make room
    // for the even posture.
    const std::int32_t worldSoft = world < 0 ? -world : 0;
    const std::int32_t worldHard = world >= 0 ? world + 1 : 0;
    SetTrackPosition(m_refs.m_Tracks.m_TrackPostureWorldSoft, 1, worldSoft);
    SetTrackPosition(m_refs.m_Tracks.m_TrackPostureWorldHard, 1, worldHard);
    SetTrackPosition(m_refs.m_Tracks.m_TrackPostureWorldSoftPopup, 1, worldSoft);
    SetTrackPosition(m_refs.m_Tracks.m_TrackPostureWorldHardPopup, 1, worldHard);
    // These two are numbers shown as text, independent of the track position worked out above.
    if (m_refs.m_Tracks.m_CountWorldSoftPopup)
        m_refs.m_Tracks.m_CountWorldSoftPopup->SetText(std::to_string(event.count_world_posture_soft));
    if (m_refs.m_Tracks.m_CountWorldHardPopup)
        m_refs.m_Tracks.m_CountWorldHardPopup->SetText(std::to_string(event.count_world_posture_hard));
}

// Each side has its own reserves track; a faction that is neither side moves nothing.
void KestrovanGame::HandleEventPlayerReserves(const GameEvent::PlayerReserves& event, GameEventFeedback&) {
    if (event.player_faction == EPlayer::US)
        SetTrackPosition(m_refs.m_Tracks.m_TrackReservesUS, 1, event.player_reserve_value);
    else if (event.player_faction == EPlayer::JIHADIST)
        SetTrackPosition(m_refs.m_Tracks.m_TrackReservesJihadist, 1, event.player_reserve_value);
}

void KestrovanGame::HandleEventReshuffle(const GameEvent::ShuffledDiscardIntoDeck& event, GameEventFeedback&) {
    if (auto* popup = GetPopupView<ReshufflePopupView>(EPopups::ANNOUNCE_RESHUFFLE)) {
        popup->SetText(event.deckCount);
        // The timer starts afresh, so a second reshuffle is announced for its full time.
        popup->ResetTimer();
        OpenPopup(EPopups::ANNOUNCE_RESHUFFLE);
    }
    // Done even without a popup, since the tray would otherwise go on showing cards that have left
    // the discard pile.
    RebuildDiscardedCardsTray();
}

void KestrovanGame::HandleEventCommitPlayerDecision(const GameEvent::CommitRequest&, GameEventFeedback& feedback) {
    // Any runner that is still held counts, not just a running one. The moves are then committed
    // at once, with no prompt and no break.
    if (m_Tutorial) {
        GetEngine().GetServices().Get<KestrovanLib>().CommitTemporaryMoveBuffer();
        return;
    }
    feedback.bBreakFromUpdateLoop = true;
    // SetCommitOnForGameController acts as well as answers, so the order matters: it is called
    // only on an active overlay, and the US overlay is asked only when the jihadist one did not
    // take the commit.
    const bool bOverlayCommits =
        (m_refs.m_OperationsOverlayJihadist && m_refs.m_OperationsOverlayJihadist->IsOverlayActive() &&
         m_refs.m_OperationsOverlayJihadist->SetCommitOnForGameController()) ||
        (m_refs.m_OperationsOverlayUS && m_refs.m_OperationsOverlayUS->IsOverlayActive() &&
         m_refs.m_OperationsOverlayUS->SetCommitOnForGameController());
    // Called in both cases; the argument is false when an overlay has taken the commit upon
    // itself.
    m_decisionBar.ShowCommitPrompt(!bOverlayCommits);
}

void KestrovanGame::HandleEventLoadProgress(const GameEvent::LoadProgress& event, GameEventFeedback& feedback) {
    engine::Engine& engine = GetEngine();
    // Partial progress only moves the loading bar and lets the events go on. What follows runs
    // once the load is complete.
    if (event.progress != GameEvent::LoadProgress::k_complete) {
        if (LoadLevelSplashScreen* loading = LoadLevelSplashScreen::instance(engine))
            loading->SetProgressDisplay(event.progress, k_gameLoadPart);
        return;
    }
    feedback.bBreakFromUpdateLoop = true;
    // Counted down by the pump, so the library rests for these frames while the rebuilt board
    // comes up.
    m_LoadingScreenHoldUpdateCount = k_loadingScreenHoldFrames;
    RebuildGame();
    auto& library = engine.GetServices().Get<KestrovanLib>();
    // Read before the banners are installed, since those depend on which side is local.
    m_LocalPlayerFaction = library.GetLocalPlayerFaction();
    InstallLocalActionBanners();
    // Asked for last, when board and banners are in place to receive the options.
    engine.GetServices().Get<GameOptions>().ResendGameOptionsList();
    const bool bHotseat = library.GetIsHotseatGame();
    // Achievements count only in a game that is neither hot-seat nor tutorial. The call also
    // switches them on again after such a game.
    AchievementManagerWrapper::instance(engine).SetAchievementsEnabled(!bHotseat && !library.GetIsTutorialGame());
    if (!bHotseat)
        return;
    // A loaded hot-seat game starts with a hand-over, so the board waits for the player whose turn
    // it is.
    m_hotseat.BeginHandover(library.GetNewLocalPlayerID());
}

void KestrovanGame::HandleEventAchievementData(const GameEvent::AchievementData& event, GameEventFeedback&) {
    AchievementManagerWrapper::instance(GetEngine()).IncrementAchievement(event.achievementID, event.data);
}

// The event's content is not used; the switch finds the local side by itself.
void KestrovanGame::HandleEventAssignSides(const GameEvent::AssignSides&, GameEventFeedback&) {
    SwitchToPlayer();
}

// Has two paths. With uncommitted moves the player first gets the commit prompt and the frame step
// opens the popup later; without them the notice and the popup come at once.
void KestrovanGame::HandleEventGameOver(const GameEvent::GameOver& event, GameEventFeedback& feedback) {
    feedback.bBreakFromUpdateLoop = true;
    auto* popup = GetPopupView<GameOverPopupView>(EPopups::GAME_OVER);
    // The popup opens once the last moves are committed, in the frame step.
    const bool bWaitForCommit = GetEngine().GetServices().Get<KestrovanLib>().HasTemporaryMoveBuffer();
    if (bWaitForCommit) {
        // Set even when the scene has no game-over popup, as the commit is needed either way.
        m_bEndGameWaitingForCommit = true;
        m_decisionBar.ShowCommitPrompt(true);
    } else {
        m_decisionBar.ShowNotice(k_gameOverPrompt);
    }
    if (!popup)
        return;
    // Filled now in both cases, because winner, loser and win type come with this event and are
    // not kept by the controller for the later opening.
    popup->UpdateDisplay(event.winner, event.loser, event.win_type);
    if (!bWaitForCommit)
        OpenPopup(EPopups::GAME_OVER);
}

void KestrovanGame::HandleEventPauseForRevealedCards(const GameEvent::PauseForRevealedCards& event,
                                                     GameEventFeedback&) {
    // The reverse of the test in HandleEventPause: there the index names the player who is spared,
    // here the one who has to continue.
    if (event.player_index != m_LocalPlayerIndex)
        return;
    m_decisionBar.ShowContinue(k_revealedPrompt);
}

void KestrovanGame::HandleEventOutputMessage(const GameEvent::OutputMessage& event, GameEventFeedback&) {
    // The library's index goes along with the text, so the log can tell the messages apart.
    if (m_refs.m_Popup_TextLog)
        m_refs.m_Popup_TextLog->AddTextLogLine(event.message.GetText(), event.messageIndex);
}

} // namespace kestrovan

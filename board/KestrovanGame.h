#pragma once

#include "board/BoardRefs.h"
#include "board/DecisionBar.h"
#include "board/DecisionViews.h"
#include "board/ForfeitWatch.h"
#include "board/HotseatHandover.h"
#include "board/PumpGate.h"
#include "board/SetupPlayback.h"
#include "board/TutorialRunner.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/Popup_Base.h"
#include "library/GameEventBuffer.h"
#include "library/TutorialDriver.h"
#include "library/records/BoardValues.h"
#include "library/records/GameData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
} // namespace engine

namespace kestrovan {

class AnimateObject;
class CardObject;
class InGameScene;
class KestrovanLib;

/// Only the in-game scene's build makes one, so that only the build hands the controller its references.
class BoardRefsKey {
    friend class InGameScene;
    BoardRefsKey() = default;
};

/// The in-game controller, on "/Kestrovan Game" with the tag "GameController". Once a frame it decides whether the
/// library may be pumped, pumps it, and when the stream is drained refreshes what the options allow. It owns the
/// transient states of a game: pause, the hot-seat hand-over, the wait for the game-over commit, the hold after
/// loading and the online forfeit notices.
class KestrovanGame final : public engine::Component, public TutorialDriver {
public:
    static constexpr std::string_view k_path = "/Kestrovan Game";
    static constexpr std::string_view k_tag = "GameController";

    /// The room of the hand's resolve states.
    static constexpr std::size_t k_maxResolveCardCount = 16;

    /// The frames that the pump stays held once the library has loaded.
    static constexpr std::uint32_t k_loadingScreenHoldFrames = 3;
    /// The frames that an online opponent must stay missing before that counts as a forfeit.
    static constexpr std::uint32_t k_missingOpponentFrames = 30;
    /// A hold of the pump that waits on no player is logged after this long.
    static constexpr float k_stallLogSeconds = 10;
    /// The room of the buffer that the library writes a record into.
    static constexpr std::size_t k_dataBufferBytes = 1024;

    /// The controller of the loaded game scene, or null.
    static KestrovanGame* Find(engine::Engine& engine);

    /// The references that the scene's build handed over, for the pieces that act on them.
    const BoardRefs& GetRefs() const { return m_refs; }
    /// The references that the steps of the scene's build fill in; null once the controller has had its first frame,
    /// since from then on it acts on them.
    BoardRefs* HandOverRefs(BoardRefsKey) { return m_bRefsHandedOver ? nullptr : &m_refs; }

    // Accessors for the board's other components.
    const engine::Handle<KestrovanAnimationManager>& GetAnimationManager() const { return m_refs.m_AnimationManager; }
    const engine::Handle<DragManager>& GetDragManager() const { return m_refs.m_DragManager; }
    const engine::Handle<PopupManager>& GetPopupManager() const { return m_refs.m_PopupManager; }
    const engine::Handle<KestrovanCountryManager>& GetCountryManager() const { return m_refs.m_CountryManager; }
    const engine::Handle<KestrovanCardManager>& GetCardManager() const { return m_refs.m_CardManager; }
    const engine::Handle<KestrovanMagnifyManager>& GetMagnifyManager() const { return m_refs.m_MagnifyManager; }
    const engine::Handle<KestrovanTokenManager>& GetTokenManager() const { return m_refs.m_TokenManager; }
    const engine::Handle<KestrovanAudioHandlerIngame>& GetAudioManager() const { return m_refs.m_AudioManager; }
    const engine::Handle<KestrovanAvailableUnitTrack>& GetAvailableCellTrack() const {
        return m_refs.m_Tracks.m_AvailableCellTrack;
    }
    const engine::Handle<KestrovanAvailableUnitTrack>& GetAvailableTroopTrack() const {
        return m_refs.m_Tracks.m_AvailableTroopTrack;
    }
    const engine::Handle<KestrovanAnimationLocator>& GetAvailablePlotBox() const { return m_refs.m_AvailablePlotBox; }
    const engine::Handle<KestrovanMarkEventBox>& GetMarkEventTokenBox() const { return m_refs.m_MarkEventTokenBox; }
    const engine::Handle<KestrovanAnimationLocator>& GetMouseOverMagnifyLocator() const {
        return m_refs.m_LocatorMouseOverCardMagnify;
    }
    const engine::Handle<KestrovanUpperHUD>& GetUpperHUD() const { return m_refs.m_KestrovanUpperHUD; }
    const engine::Handle<OperationsOverlayJihadistView>& GetOperationsOverlayJihadist() const {
        return m_refs.m_OperationsOverlayJihadist;
    }
    const engine::Handle<OperationsOverlayUSView>& GetOperationsOverlayUS() const {
        return m_refs.m_OperationsOverlayUS;
    }
    const engine::Handle<ReassessmentPanelView>& GetReassessmentPopup() const { return m_ActiveReassessmentPopup; }
    std::int32_t GetLocalPlayerIndex() const { return m_LocalPlayerIndex; }
    std::int32_t GetLocalPlayerInstanceID() const { return m_LocalPlayerInstanceID; }

    // Texts of country values. A value out of range is logged and given as its number.
    static std::string GetPostureString(engine::Log& log, std::int32_t value);
    static std::string GetGovernanceString(engine::Log& log, std::int32_t value);
    static std::string GetAlignmentString(engine::Log& log, std::int32_t value);
    /// The localization key of a country's name.
    static std::string GetCountryLocalizationString(std::string_view countryName);

    void Initialize();
    /// Called after every pump.
    void UpdatePlayerHandResolveState();
    /// Asks the library which of the hand's cards cannot be played for their events. Only the first
    /// `k_maxResolveCardCount` cards take part, since the library fills no more; the result is empty when it answers
    /// nothing.
    static std::span<const GameData::CardEventResolveState>
    QueryHandResolveState(KestrovanLib& library, std::span<const std::int32_t> handCardIDs,
                          std::array<GameData::CardEventResolveState, k_maxResolveCardCount>& states);
    /// The application goes to the background (true) or comes back. Only a real suspend calls it, never a loss of
    /// focus.
    void OnAppSuspend(bool bSuspended);

    // Scene wiring.
    void PauseButtonPressed();
    void ResumeButtonPressed();
    void OnHotseatScreenPressed();
    void OnForfeitPopupButtonPressed() { m_forfeitWatch.OnForfeitPopupButtonPressed(); }
    /// The Continue button's click: it hides itself and lets the prompt show the options again.
    void OnContinueButtonPressed() { m_decisionBar.OnContinueButtonPressed(); }

    // Key commands.
    void PauseButtonKeybind();
    void HandButtonKeybind();
    void DiscardButtonKeybind();
    void RemovedCardButtonKeybind();
    void LogButtonKeybind();

    // The decision buttons, which the decision bar answers. Each selects its hint only while an option with that hint
    // is visible.
    void OnButtonPressedUseReserves() { m_decisionBar.OnButtonPressedUseReserves(); }
    void OnButtonPressedReassessment() { m_decisionBar.OnButtonPressedReassessment(); }
    void OnButtonPressedDeployToTroopTrack() { m_decisionBar.OnButtonPressedDeployToTroopTrack(); }
    void OnButtonPressedDeployComplete() { m_decisionBar.OnButtonPressedDeployComplete(); }
    void OnButtonPressedSetPostureSoft() { m_decisionBar.OnButtonPressedSetPostureSoft(); }
    void OnButtonPressedSetPostureHard() { m_decisionBar.OnButtonPressedSetPostureHard(); }
    void OnButtonPressedHoldLastCard() { m_decisionBar.OnButtonPressedHoldLastCard(); }
    void OnButtonPressedDiscardLastCard() { m_decisionBar.OnButtonPressedDiscardLastCard(); }
    void OnButtonPressedNoAction() { m_decisionBar.OnButtonPressedNoAction(); }
    /// Commits the achievements and then the moves, and only when the end of the turn could be chosen.
    void OnButtonPressedEndTurn() { m_decisionBar.OnButtonPressedEndTurn(); }
    void OnButtonPressedCommit() { m_decisionBar.OnButtonPressedCommit(); }
    /// Reverts the uncommitted moves and rebuilds the board from what is left.
    void OnButtonPressedUndo();

    /// A right click or a double click on a token opens its help, when no popup is up and the help knows its type.
    void HandleTokenRightClick(std::int32_t tokenTypeIndex, KestrovanToken& token);

    /// The option refresh: every component re-highlights what the current options allow.
    void UpdateGameOptionsSelectionState(bool bHighlight);
    /// Whether either operations overlay is up.
    bool IsOverlayActive() const;
    /// Rebuilds the whole board from the library's state.
    void RebuildGame();
    void RebuildDiscardedCardsTray();
    /// The overlays, the reassessment panel, the status bar, the prompt and the tracks.
    void RebuildInterface();
    /// Every track's markers where the world record puts them.
    void RebuildTrackValues();
    /// Registers every place of the board with the animation manager again.
    void RebuildAnimationManager();
    /// Resets both overlays and replays to them the display events of the operation under way.
    void RebuildOperationsOverlays();

    // The tutorial driver. Without a running tutorial each does nothing, or answers as for no tutorial.
    /// Takes the runner of a tutorial game from the registered `TutorialRunnerSource`; without one, none runs.
    void StartTutorial();
    /// Hands a runner over directly, for tests.
    void StartTutorial(std::unique_ptr<TutorialRunner> runner) { m_Tutorial = std::move(runner); }
    void HandleTutorialGameOptionSelection() override;
    bool PauseSimulationForTutorial() const;
    void UpdateTutorial();
    void OnActionConfirmButtonTutorialPressed();
    void OnActionPreviousButtonTutorialPressed();
    bool IsTutorialRunning() const override { return m_Tutorial && !m_Tutorial->IsCompleted(); }
    std::optional<SelectionHint> GetTutorialUserActionHint() const override;
    /// The runner, until the tutorial has ended.
    TutorialRunner* GetTutorial() const { return m_Tutorial.get(); }
    /// The running tutorial's current step, or none.
    std::optional<TutorialRunner::CurrentStep> GetTutorialStep() const;
    /// Sets up the runner's current step. Once the runner has run out, the tutorial ends here instead: the moves are
    /// committed, every option shows again and the game goes on without a tutorial.
    void SetupTutorialStep();
    /// The runner moves to its next step, which is then set up.
    void AdvanceTutorial();
    /// What the board keeps for a tutorial is switched off: the magnify goes to the ordinary place again.
    void HandleTutorialEnd();
    /// The world record, read into the controller's own buffer.
    GameData::WorldData ReadWorldData();
    /// Whether the tutorial's steps go on by themselves, so that what waits for the player waits only briefly: while
    /// the current step lies below the count of steps that advance by themselves, which nothing raises yet.
    bool IsTutorialAutoAdvance() const;
    /// The flags of the running tutorial's current step, or none.
    std::optional<std::uint32_t> GetTutorialStepFlags() const;

    /// A roll of the dice shown anywhere in the game sounds alike: the clips of the board's sounds, when it has them.
    void PlayDiceRollSound() const;
    /// A card was put back: a running tutorial goes back to the step before.
    void BackupTutorial();
    /// Lets a running tutorial hide the options that its step does not expect.
    void UpdateTutorialGameOptions();
    /// Whether a player's magnify of the card goes to the tutorial's own place.
    bool UsesTutorialMagnifyLocator(std::int32_t cardInstanceID) const;

    GameEventBuffer& GetGameEventBuffer() { return m_GameEventBuffer; }
    /// What held the pump in the last frame step.
    PumpGate GetPumpGate() const { return m_pumpGate; }

    bool IsPaused() const { return m_bPaused; }
    bool IsInitialized() const { return m_bInitialized; }
    /// From the start of a new game until the library has begun the first turn and the set-up's moves have ended.
    bool IsSetupUnderWay() const { return m_setup.IsUnderWay(); }
    /// Whether a press has asked for the rest of the set-up to be placed at once.
    bool IsSkippingSetup() const { return m_setup.IsSkipping(); }
    bool IsWaitingAfterTurn() const { return m_hotseat.IsWaitingAfterTurn(); }
    bool IsEndGameWaitingForCommit() const { return m_bEndGameWaitingForCommit; }
    bool IsShowingConfirmPrompt() const { return m_decisionBar.IsShowingConfirmPrompt(); }
    bool GetForfeitLastPlayer() const { return m_forfeitWatch.GetForfeitLastPlayer(); }
    EPlayer GetLocalPlayerFaction() const { return m_LocalPlayerFaction; }
    float GetPauseSimulationTimer() const { return m_PauseSimulationTimer; }
    static std::uint32_t GetLoadingScreenHoldUpdateCount() { return m_LoadingScreenHoldUpdateCount; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void FrameStep() override;
    void OnTeardown() override;

    /// The popup in the slot, when it is of the view's kind.
    template <class View>
    View* GetPopupView(EPopups slot) const {
        Popup_Base* popup = m_refs.m_PopupManager ? m_refs.m_PopupManager->GetPopup(slot) : nullptr;
        return popup ? AsDecisionView<View>(popup->GetObject().GetComponent<DecisionView>()) : nullptr;
    }
    void OpenPopup(EPopups slot);
    bool DoesPopupBlockGameUpdate() const;
    void ShowVictoryPanels();
    /// The local side's banners become the drop zones.
    void InstallLocalActionBanners();
    /// While the chat is open or a text field has the keyboard, the tray keys are the player's typing.
    bool AreTrayKeysBlocked() const;
    /// Every banner is off while a popup is up.
    void OnCurrentPopupChanged(EPopups newPopup);
    /// A running tutorial learns of every magnify and put-back.
    void OnMagnifyCard(CardObject& card);
    void OnUnmagnifyCard(CardObject& card);
    /// A running tutorial learns of every animation of the board's animation manager.
    void OnBeginAnimationCallback(AnimateObject& object, std::uint32_t animationFlags, std::int32_t sourceLocatorIndex,
                                  std::int32_t sourceLocatorInstanceID, std::int32_t destinationLocatorIndex,
                                  std::int32_t destinationLocatorInstanceID);
    void OnEndAnimationCallback(AnimateObject& object, std::uint32_t animationFlags, std::int32_t sourceLocatorIndex,
                                std::int32_t sourceLocatorInstanceID, std::int32_t destinationLocatorIndex,
                                std::int32_t destinationLocatorInstanceID);
    void SubscribeToAnimations();
    void UnsubscribeFromAnimations();
    /// While a card is magnified the game waits; only a tutorial goes on, once the card has settled.
    bool HoldForMagnify();

    void StartDefaultGame();
    void RegisterEventHandlers();
    void PlaceTrackTokens();
    void SwitchToPlayer();
    /// Fills and opens the Leak popup once its player's options are here.
    void OpenLeakPopupWhenOffered();

    // Frame-step parts, in the order in which they run.
    void OpenGameOverAfterCommit();
    void CheckLocalPlayerFaction();
    /// What the gates found in a frame step.
    struct GateEvaluation {
        /// The first gate that holds the pump, or none.
        PumpGate gate = PumpGate::None;
        /// No hand-over waits and no move is under way: the pause timer runs and the options may be refreshed.
        bool bSettled = true;
    };
    /// Which gate holds the pump this frame; it changes nothing.
    GateEvaluation EvaluateGates() const;
    /// Counts the holds down and, when no gate holds, pumps the library.
    void Pump(const GateEvaluation& gates);
    /// Once the stream is drained and no popup blocks: opens a leak that waited for its options, refreshes what the
    /// options allow and hands over to a new local player.
    void RefreshOptions(const GateEvaluation& gates);
    void TrackStall();

    bool IsLoadSequenceComplete() const;
    void MarkLoadComplete();
    void ColorizeAll();

    // The library's event handlers, in the order in which they are registered.
    void HandleEventPause(const GameEvent::OutputEventPause& event, GameEventFeedback& feedback);
    void HandleEventWoIRoll(const GameEvent::WarOfIdeasRoll& event, GameEventFeedback& feedback);
    void HandleEventRecruitRoll(const GameEvent::RecruitRoll& event, GameEventFeedback& feedback);
    void HandleEventTravelRoll(const GameEvent::TravelRoll& event, GameEventFeedback& feedback);
    void HandleEventPlotRoll(const GameEvent::PlotRoll& event, GameEventFeedback& feedback);
    void HandleEventJihadRoll(const GameEvent::JihadRoll& event, GameEventFeedback& feedback);
    void HandleEventCountryTest(const GameEvent::CountryTest& event, GameEventFeedback& feedback);
    void HandleEventPlotResolve(const GameEvent::PlotResolution& event, GameEventFeedback& feedback);
    void HandleEventPrestigeRoll(const GameEvent::PrestigeRoll& event, GameEventFeedback& feedback);
    void HandleEventEndTurn(const GameEvent::EndTurn& event, GameEventFeedback& feedback);
    void HandleEventDisrupt(const GameEvent::Disrupt& event, GameEventFeedback& feedback);
    void HandleEventCovertAction(const GameEvent::CovertAction& event, GameEventFeedback& feedback);
    void HandleEventPatriotAct(const GameEvent::PatriotAct& event, GameEventFeedback& feedback);
    void HandleEventLeakEvent(const GameEvent::LeakEvent& event, GameEventFeedback& feedback);
    void HandleEventSelectPosture(const GameEvent::SelectPosture& event, GameEventFeedback& feedback);
    void HandleEventMissionAccomplished(const GameEvent::MissionAccomplished& event, GameEventFeedback& feedback);
    void HandleEventReassessment(const GameEvent::Reassessment& event, GameEventFeedback& feedback);
    void HandleTrackPrestige(const GameEvent::TrackPrestige& event, GameEventFeedback& feedback);
    void HandleTrackFunding(const GameEvent::TrackFunding& event, GameEventFeedback& feedback);
    void HandleControlCount(const GameEvent::ControlCount& event, GameEventFeedback& feedback);
    void HandleUpdateGWOT(const GameEvent::UpdateGWOT& event, GameEventFeedback& feedback);
    void HandleEventPlayerReserves(const GameEvent::PlayerReserves& event, GameEventFeedback& feedback);
    void HandleEventReshuffle(const GameEvent::ShuffledDiscardIntoDeck& event, GameEventFeedback& feedback);
    void HandleEventCommitPlayerDecision(const GameEvent::CommitRequest& event, GameEventFeedback& feedback);
    void HandleEventLoadProgress(const GameEvent::LoadProgress& event, GameEventFeedback& feedback);
    void HandleEventAchievementData(const GameEvent::AchievementData& event, GameEventFeedback& feedback);
    void HandleEventAssignSides(const GameEvent::AssignSides& event, GameEventFeedback& feedback);
    void HandleEventGameOver(const GameEvent::GameOver& event, GameEventFeedback& feedback);
    void HandleEventPauseForRevealedCards(const GameEvent::PauseForRevealedCards& event, GameEventFeedback& feedback);
    void HandleEventOutputMessage(const GameEvent::OutputMessage& event, GameEventFeedback& feedback);

    // The tutorial driver's handlers. Each hands its event to a running tutorial.
    void RegisterTutorialEventHandlers();
    template <class Event>
    void HandleTutorialEvent(const Event& event, GameEventFeedback& feedback);

    BoardRefs m_refs;
    bool m_bRefsHandedOver = false;
    DecisionBar m_decisionBar{*this, m_refs.m_DecisionBar};
    ForfeitWatch m_forfeitWatch{*this, m_refs};
    HotseatHandover m_hotseat{*this, m_refs};
    SetupPlayback m_setup{*this, m_refs};
    engine::Subscription m_inputSubscription = engine::Subscription::None;
    std::int32_t m_OnlineGameID = 0;
    std::int32_t m_LocalPlayerIndex = 0;
    std::int32_t m_LocalPlayerInstanceID = 0;
    EPlayer m_LocalPlayerFaction = EPlayer::NONE;
    GameEventBuffer m_GameEventBuffer;
    engine::Handle<ReassessmentPanelView> m_ActiveReassessmentPopup;
    bool m_bPaused = false;
    bool m_bInitialized = false;
    bool m_bEndGameWaitingForCommit = false;
    bool m_bCheckLocalPlayFaction = false;
    /// Between the set-up steps of Mission Accomplished: its country tests go to its popup.
    bool m_bMissionAccomplishedUnderway = false;
    /// The source of a leak whose options have not arrived. In a hot-seat game the library hands the choice to the
    /// other player only after the event, and an empty popup would hold the pump, and with it the hand-over, for ever.
    std::optional<std::uint32_t> m_pendingLeakSourceID;
    /// One for the class: event 41 sets it for the scene's controller.
    static inline std::uint32_t m_LoadingScreenHoldUpdateCount = 0;
    float m_PauseSimulationTimer = 0;
    std::unique_ptr<TutorialRunner> m_Tutorial;
    /// A runner that ended during one of its own calls, kept until the next frame so that the call can return.
    std::unique_ptr<TutorialRunner> m_EndedTutorial;
    /// An advance asked for during a frame, made by the next tutorial update.
    bool m_bAdvanceTutorial = false;
    /// The steps that go on by themselves. None does, so the overlays and popups keep their long close delays.
    static constexpr std::int32_t m_TutorialAutoAdvanceCount = 0;
    engine::Subscription m_beginAnimationSubscription = engine::Subscription::None;
    engine::Subscription m_endAnimationSubscription = engine::Subscription::None;
    /// What the library writes a record into, at one address for the controller's life.
    alignas(std::max_align_t) std::array<std::byte, k_dataBufferBytes> m_dataBuffer{};
    std::byte* const m_bufPtr = m_dataBuffer.data();

    engine::Subscription m_localizationSubscription = engine::Subscription::None;
    PumpGate m_pumpGate = PumpGate::NotInitialized;
    PumpGate m_stallGate = PumpGate::None;
    float m_stallSeconds = 0;
    bool m_bStallLogged = false;
};

} // namespace kestrovan

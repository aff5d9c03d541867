/*
 * Runs the board of one game: it sets the game up, then frame by frame decides whether the library
 * may be advanced, plays the events that it yields and offers the local player's options. OnCreate
 * makes the subscriptions, OnFirstFrame prepares the board and ends in Initialize, and until that
 * has finished FrameStep does not pump. EvaluateGates names the first reason to hold, and Pump and
 * RefreshOptions both act on that one result. A change of local player goes through
 * SwitchToPlayer, which reloads the player's identity and rebuilds the board. TrackStall watches
 * the chosen gate and logs a hold that lasts too long.
 */
#include "board/KestrovanGame.h"

#include "board/animation/KestrovanAnimationLocator.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/audio/KestrovanAudioHandlerIngame.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/cards/KestrovanMagnifyManager.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/rebuild/BoardRebuild.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tracks/KestrovanTrack.h"
#include "board/trays/TrayToggle.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/achievements/AchievementManagerWrapper.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/input/KeybindCommands.h"
#include "framework/input/KeybindManager.h"
#include "framework/localization/LocalizationService.h"
#include "framework/widgets/ColorByFaction.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "library/saves/SaveWriter.h"
#include "library/startup/DebugStart.h"
#include "shell/LoadLevelSplashScreen.h"
#include "shell/Network.h"
#include "shell/Popup_Chat.h"
#include "shell/SaveSlots.h"
#include "shell/ScreenManager.h"

#include <utility>

namespace kestrovan {
namespace {

/// The part of the loading sequence that the game reports; part 0 is the scene's load.
constexpr std::int32_t k_gameLoadPart = 1;

// Accepts an empty handle, so callers can pass optional references without a test of their own.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool bActive) {
    if (object)
        object->SetActive(bActive);
}

using KeyEvent = KeybindManager::KeyEvent;
constexpr auto k_keyDown = KeybindManager::KeybindEvents::KeyDownTrigger;

/// The key commands of a running game, in the order of their registration and their removal.
std::array<std::pair<std::string_view, KeyEvent>, 6> GetKeyCommands(KestrovanGame& game) {
    // The list is built afresh for OnCreate and again for OnTeardown. A command added here is
    // therefore both registered and removed, and no callback has to be stored.
    return {{
        {keybind::k_InGamePause, KeyEvent::Of<&KestrovanGame::PauseButtonKeybind>(game)},
        {keybind::k_InGameHand, KeyEvent::Of<&KestrovanGame::HandButtonKeybind>(game)},
        {keybind::k_InGameDiscard, KeyEvent::Of<&KestrovanGame::DiscardButtonKeybind>(game)},
        {keybind::k_InGameRemovedCards, KeyEvent::Of<&KestrovanGame::RemovedCardButtonKeybind>(game)},
        {keybind::k_InGameLog, KeyEvent::Of<&KestrovanGame::LogButtonKeybind>(game)},
        {keybind::k_AdvanceTutorial, KeyEvent::Of<&KestrovanGame::OnActionConfirmButtonTutorialPressed>(game)},
    }};
}

// An unknown value still yields text: a 7 is logged as a warning and comes back as "7", so the
// caller has something to show.
std::string DescribeValue(engine::Log& log, std::string_view what, std::int32_t value) {
    log.Warning("Invalid {} value: {}", what, value);
    return std::to_string(value);
}

} // namespace

// Gives null both when the scenes hold no object at the path and when that object lacks the
// component.
KestrovanGame* KestrovanGame::Find(engine::Engine& engine) {
    engine::SceneObject* object = engine.GetScenes().Find(k_path);
    return object ? object->GetComponent<KestrovanGame>() : nullptr;
}

// The number is cast unchecked, so it may match no enumerator. The default case catches that and
// hands on the raw value, not the cast one.
std::string KestrovanGame::GetPostureString(engine::Log& log, std::int32_t value) {
    switch (static_cast<Posture>(value)) {
    case Posture::Soft: return "Soft";
    case Posture::Hard: return "Hard";
    default: return DescribeValue(log, "posture", value);
    }
}

std::string KestrovanGame::GetGovernanceString(engine::Log& log, std::int32_t value) {
    switch (static_cast<Governance>(value)) {
    case Governance::Good: return "Good";
    case Governance::Fair: return "Fair";
    case Governance::Poor: return "Poor";
    case Governance::IslamistRule: return "Islamist Rule";
    default: return DescribeValue(log, "governance", value);
    }
}

std::string KestrovanGame::GetAlignmentString(engine::Log& log, std::int32_t value) {
    switch (static_cast<Alignment>(value)) {
    case Alignment::Ally: return "Ally";
    case Alignment::Neutral: return "Neutral";
    case Alignment::Adversary: return "Adversary";
    default: return DescribeValue(log, "alignment", value);
    }
}

// Turns a country's name into a localization key in "${...}" form, not into the translated text.
// The name is not checked against the real countries. A new country whose name holds a space or a
// slash needs an entry in the table, since the general rule below would copy that character into
// the key.
std::string KestrovanGame::GetCountryLocalizationString(std::string_view countryName) {
    // The names that hold a space or a slash, which a key cannot.
    static constexpr std::pair<std::string_view, std::string_view> k_fixedKeys[] = {
        {"United States", "${Country_UnitedStates}"},           {"Gulf States", "${Country_GulfStates}"},
        {"Algeria/Tunisia", "${Country_AlgeriaTunisia}"},       {"Saudi Arabia", "${Country_SaudiArabia}"},
        {"United Kingdom", "${Country_UnitedKingdom}"},         {"Central Asia", "${Country_CentralAsia}"},
        {"Kenya/Tanzania", "${Country_KenyaTanzania}"},         {"Eastern Europe", "${Country_EasternEurope}"},
        {"Indonesia/Malaysia", "${Country_IndonesiaMalaysia}"},
    };
    // The match is exact, with case and spaces, and the first hit ends the search.
    for (const auto& [name, key] : k_fixedKeys) {
        if (name == countryName)
            return std::string(key);
    }
    // Doubled braces stand for literal ones in the format string, so "France" becomes
    // "${Country_France}".
    return fmt::format("${{Country_{}}}", countryName);
}

void KestrovanGame::OnCreate() {
    // A scene left during the hold must not hold the next game.
    m_LoadingScreenHoldUpdateCount = 0;
    // The debug game has to be started here, because Initialize later asks the library for the
    // local player and the kind of game.
    if (m_refs.m_StartADefaultGameOnSceneStart)
        StartDefaultGame();
    // Keeps FrameStep from pumping until Initialize has run to its end.
    m_bInitialized = false;
    m_refs.m_PopupManager = GetObject().GetComponent<PopupManager>();
    if (m_refs.m_PopupManager)
        m_refs.m_PopupManager->AddOnCurrentPopupChangedCallback(
            *this, [this](EPopups next, EPopups) { OnCurrentPopupChanged(next); });
    m_localizationSubscription =
        LocalizationService::Instance(GetEngine()).GetOnChangeLocalization().Add(*this, [this] {
            m_decisionBar.OnChangeLocalization();
        });
    // Registered under the interface's type, so the tutorial's code can look the driver up without
    // knowing this class.
    GetEngine().GetInstances().Register<TutorialDriver>(*this);
    m_GameEventBuffer.Init(GetEngine());
    // The buffer pulls its events from the library through this delegate. It captures a reference
    // to the service, so the library must outlive the buffer's last update.
    m_GameEventBuffer.SetUpdateDelegate([&library = GetEngine().GetServices().Get<KestrovanLib>()](
                                            std::span<std::byte> buffer) { return library.UpdateGame(buffer); });
    // The handlers are in place before the first pump, which cannot come before Initialize, so no
    // event of the first batch goes unheard.
    RegisterEventHandlers();
    RegisterTutorialEventHandlers();
    SubscribeToAnimations();
    KeybindManager& keys = KeybindManager::instance(GetEngine());
    for (const auto& [command, callback] : GetKeyCommands(*this))
        keys.AddEvent(callback, command, k_keyDown);
    // Input is optional here: without the service the game runs on and only the set-up's input
    // goes missing.
    if (auto* input = GetEngine().GetServices().Find<engine::Input>())
        m_inputSubscription =
            input->GetEventArrived().Add(*this, [this](const engine::InputEvent& event) { m_setup.OnInput(event); });
}

// Undoes the subscriptions to animations, input, localization and keys. The last three services
// are looked up with Find and skipped when absent, so teardown does not depend on which of them
// are still there.
void KestrovanGame::OnTeardown() {
    UnsubscribeFromAnimations();
    if (auto* input = GetEngine().GetServices().Find<engine::Input>())
        input->GetEventArrived().Remove(m_inputSubscription);
    if (auto* localization = GetEngine().GetServices().Find<LocalizationService>())
        localization->GetOnChangeLocalization().Remove(m_localizationSubscription);
    if (KeybindManager* keys = GetEngine().GetInstances().Find<KeybindManager>()) {
        for (const auto& [command, callback] : GetKeyCommands(*this))
            keys->RemoveEvent(callback, command, k_keyDown);
    }
}

// Starts a game without the menus. The order matters: the library is initialized first, then the
// save names are set, and only then does the game start.
void KestrovanGame::StartDefaultGame() {
    engine::Engine& engine = GetEngine();
    DebugStart::InitializeKestrovanLib(engine);
    // The default game is saved like any offline game, so that the save writer runs in real play, but in a slot of
    // its own, which no player's game shares.
    ScreenManager& screens = ScreenManager::instance(engine);
    // Both names must point to the same slot, as one is the short and the other the full form of
    // one save file's name.
    screens.s_shortFilename = SaveSlots::GetShortFileName(engine, SaveSlots::k_commandLineSlot);
    screens.s_fullFilename = SaveSlots::GetFullFileName(engine, SaveSlots::k_commandLineSlot);
    // The converted markup is copied into a string of its own, so the result does not hang on the
    // localization service's storage.
    DebugStart::StartGame(engine, [&engine](std::string_view markup) {
        return std::string(LocalizationService::Instance(engine).ConvertLocalizationKeysWithStringBuilder(markup));
    });
}

// Does the work that needs the finished references. Tokens, event handlers and magnify callbacks
// come before Initialize, since that call rebuilds the board and opens the way for the pump.
void KestrovanGame::OnFirstFrame() {
    m_bRefsHandedOver = true;
    m_decisionBar.HideAll();
    SetActive(m_refs.m_PatriotActOn, false);
    SetActive(m_refs.m_PatriotActOff, true);
    PlaceTrackTokens();
    for (const auto* label : {&m_refs.m_Tracks.m_CountWorldSoftPopup, &m_refs.m_Tracks.m_CountWorldHardPopup}) {
        if (*label)
            (*label)->SetText("0");
    }
    BoardRebuild::RegisterEventHandlers(*this);
    if (m_refs.m_OperationsOverlayJihadist)
        m_refs.m_OperationsOverlayJihadist->RegisterEventHandlers(m_GameEventBuffer);
    if (m_refs.m_OperationsOverlayUS)
        m_refs.m_OperationsOverlayUS->RegisterEventHandlers(m_GameEventBuffer);
    if (m_refs.m_MagnifyManager) {
        m_refs.m_MagnifyManager->AddOnMagnifyCallback(*this, [this](CardObject& card) { OnMagnifyCard(card); });
        m_refs.m_MagnifyManager->AddOnUnmagnifyCallback(*this, [this](CardObject& card) { OnUnmagnifyCard(card); });
    }
    Initialize();
}

// Makes one token for each row whose track exists. A row pairs the marker to create with the slot
// it takes on its track: most tracks use slot 1 alone, while the victory track holds markers 5 to
// 8 in slots 1 to 4. Without a token manager nothing is placed.
void KestrovanGame::PlaceTrackTokens() {
    struct TrackToken {
        // Points to the handle inside the references, so the table copies no handles and an unset
        // track is found only when its row is reached.
        const engine::Handle<KestrovanTrack>* track;
        std::int32_t marker;
        std::int32_t slot;
    };
    // In the order in which the tokens are made. Every copy of a track in a popup has tokens of its own.
    const TrackToken tokens[] = {
        {&m_refs.m_Tracks.m_TrackPrestige, 1, 1},
        {&m_refs.m_Tracks.m_TrackPrestigePopup, 1, 1},
        {&m_refs.m_Tracks.m_TrackJihadistFunding, 2, 1},
        {&m_refs.m_Tracks.m_TrackReservesJihadist, 3, 1},
        {&m_refs.m_Tracks.m_TrackReservesUS, 4, 1},
        {&m_refs.m_Tracks.m_TrackVictory, 5, 1},
        {&m_refs.m_Tracks.m_TrackVictory, 6, 2},
        {&m_refs.m_Tracks.m_TrackVictory, 7, 3},
        {&m_refs.m_Tracks.m_TrackVictory, 8, 4},
        {&m_refs.m_Tracks.m_TrackVictory_Popup, 5, 1},
        {&m_refs.m_Tracks.m_TrackVictory_Popup, 6, 2},
        {&m_refs.m_Tracks.m_TrackVictory_Popup, 7, 3},
        {&m_refs.m_Tracks.m_TrackVictory_Popup, 8, 4},
        {&m_refs.m_Tracks.m_TrackPostureUSSoft, 9, 1},
        {&m_refs.m_Tracks.m_TrackPostureUSSoftPopup, 9, 1},
        {&m_refs.m_Tracks.m_TrackPostureUSHard, 10, 1},
        {&m_refs.m_Tracks.m_TrackPostureUSHardPopup, 10, 1},
        {&m_refs.m_Tracks.m_TrackPostureWorldSoft, 11, 1},
        {&m_refs.m_Tracks.m_TrackPostureWorldSoftPopup, 11, 1},
        {&m_refs.m_Tracks.m_TrackPostureWorldHard, 12, 1},
        {&m_refs.m_Tracks.m_TrackPostureWorldHardPopup, 12, 1},
    };
    if (!m_refs.m_TokenManager)
        return;
    for (const TrackToken& token : tokens) {
        KestrovanTrack* track = token.track->Get();
        // The token is created only once the track is known to exist, so a missing track leaves no
        // stray token behind.
        engine::SceneObject* marker = track ? m_refs.m_TokenManager->CreateTokenTrack(token.marker) : nullptr;
        if (!marker)
            continue;
        // The position is set by slot number, so the token has to be in its slot first. All tokens
        // start at position 0.
        track->SetTrackToken(token.slot, marker);
        track->SetTrackPosition(token.slot, 0);
    }
}

// Sets up the game that the library already holds. The steps are ordered: options and save writer
// first, then the local player with the board's rebuild, then the set-up, the tutorial and the
// chat.
void KestrovanGame::Initialize() {
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    // An offline game leaves the stored online ID alone. EvaluateGates takes an ID of 0 to mean
    // that there is no online game to compare.
    const bool bOnline = library.GetIsOnlineGame();
    if (bOnline)
        m_OnlineGameID = static_cast<std::int32_t>(library.GetCurrentGameID());
    GetEngine().GetServices().Get<GameOptions>().Initialize();
    SaveWriter::Register(GetEngine());
    m_bPaused = false;
    // Taking the local player rebuilds the board.
    SwitchToPlayer();
    m_setup.Begin();
    // The tutorial's objects start hidden. In the test that follows, the exchange stands on the
    // left of the "and", so the mark is cleared even when the game is no tutorial and cannot start
    // one in a later game.
    SetActive(m_refs.m_Tutorial.m_TutorialRoot, false);
    // Only the game that a tutorial's start began gets a runner, and only this set-up may take the mark.
    if (std::exchange(TutorialStartMark::Of(GetEngine().GetServices()).bPending, false) && library.GetIsTutorialGame())
        StartTutorial();
    if (m_refs.m_Chat.m_Popup_Chat) {
        // Offline the component is left null, so the display is not updated, but the popup and its
        // button are still switched off below.
        if (auto* chat = bOnline ? m_refs.m_Chat.m_Popup_Chat->GetComponent<Popup_Chat>() : nullptr)
            chat->UpdateDisplay(static_cast<std::uint32_t>(m_OnlineGameID));
        SetActive(m_refs.m_Chat.m_Popup_Chat, bOnline);
        SetActive(m_refs.m_Chat.m_Popup_Chat_Button, bOnline);
    }
    // Set last, so that no frame pumps the library into a board that is only half set up.
    m_bInitialized = true;
}

// Makes the library's current local player the one whom the board shows. Both the first set-up and
// the tap on the hand-over screen come here. The identity must be read before the colors, the
// banners and the rebuild, which follow from it.
void KestrovanGame::SwitchToPlayer() {
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    auto& options = GetEngine().GetServices().Get<GameOptions>();
    AchievementManagerWrapper::instance(GetEngine()).CommitQueue();
    options.Reset();
    m_LocalPlayerIndex = library.GetLocalPlayerIndex();
    m_LocalPlayerInstanceID = library.GetLocalPlayerInstanceID();
    m_LocalPlayerFaction = library.GetLocalPlayerFaction();
    // The library may not know the faction yet. The flag makes CheckLocalPlayerFaction ask again
    // in later frames until it gets an answer other than NONE.
    m_bCheckLocalPlayFaction = m_LocalPlayerFaction == EPlayer::NONE;
    ColorizeAll();
    InstallLocalActionBanners();
    RebuildGame();
    // The reset above dropped the options, so the library is asked to send them again, now for the
    // rebuilt board.
    options.ResendGameOptionsList();
}

// One frame of the game, in a fixed order: early holds, checks that must run even while the pump
// is held, the gates, the pump, the options, then the buttons and the tutorial. Each way out
// passes through TrackStall, so that no hold escapes the stall log.
void KestrovanGame::FrameStep() {
    // A tutorial runner that has ended is let go at the top of the frame, before any tutorial call
    // of this frame is made.
    m_EndedTutorial.reset();
    if (m_bInitialized)
        m_setup.Update();
    const bool bLogOpen = m_refs.m_Log_Tray && m_refs.m_Log_Tray->IsTrayOpen();
    if (!m_bInitialized || m_bPaused || bLogOpen) {
        // Only one reason is recorded, and the earlier one wins: a game that is paused with the
        // log open reports Paused.
        m_pumpGate = !m_bInitialized ? PumpGate::NotInitialized : m_bPaused ? PumpGate::Paused : PumpGate::LogTrayOpen;
        TrackStall();
        return;
    }
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    OpenGameOverAfterCommit();
    if (library.GetIsOnlineGame() && IsLoadSequenceComplete())
        m_forfeitWatch.CheckForfeits(m_LocalPlayerIndex);
    CheckLocalPlayerFaction();
    // Leaving here also skips Pump, so neither the loading hold nor the pause timer counts down
    // while a card is magnified.
    if (HoldForMagnify()) {
        m_pumpGate = PumpGate::Magnify;
        TrackStall();
        return;
    }
    // Evaluated once, before the pump. Events played by Pump can change the state behind the
    // gates, yet this result stays in force for the rest of the frame.
    const GateEvaluation gates = EvaluateGates();
    m_pumpGate = gates.gate;
    Pump(gates);
    RefreshOptions(gates);
    m_decisionBar.UpdateUndoAndCommitButtons();
    if (m_Tutorial)
        UpdateTutorial();
    TrackStall();
}

// The end of the game can arrive while the last moves still await their commit. The popup waits
// until the library holds no temporary moves, and the flag is cleared only when the popup is
// actually opened here.
void KestrovanGame::OpenGameOverAfterCommit() {
    if (!m_bEndGameWaitingForCommit || !m_refs.m_PopupManager ||
        GetEngine().GetServices().Get<KestrovanLib>().HasTemporaryMoveBuffer())
        return;
    if (m_refs.m_PopupManager->GetActivePopup() == EPopups::GAME_OVER ||
        m_refs.m_PopupManager->GetHiddenPopup() == EPopups::GAME_OVER)
        return;
    m_refs.m_PopupManager->SetPopup(EPopups::GAME_OVER);
    m_bEndGameWaitingForCommit = false;
}

// Asks the library only while the faction is still NONE. The first real answer stops the polling
// and colors the board once more, as the earlier coloring was done without a faction.
void KestrovanGame::CheckLocalPlayerFaction() {
    if (!m_bCheckLocalPlayFaction)
        return;
    m_LocalPlayerFaction = GetEngine().GetServices().Get<KestrovanLib>().GetLocalPlayerFaction();
    m_bCheckLocalPlayFaction = m_LocalPlayerFaction == EPlayer::NONE;
    if (!m_bCheckLocalPlayFaction)
        ColorizeAll();
}

// Collects the reasons to hold the pump without changing any state. The first reason found is
// kept, so the order of the tests sets which one is reported. With a loading hold and a running
// animation, the gate is LoadHold, but bSettled still becomes false.
KestrovanGame::GateEvaluation KestrovanGame::EvaluateGates() const {
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    GateEvaluation gates;
    const auto hold = [&gates](PumpGate reason) {
        if (gates.gate == PumpGate::None)
            gates.gate = reason;
    };
    if (m_LoadingScreenHoldUpdateCount != 0)
        hold(PumpGate::LoadHold);
    // The stored ID is signed and the library's is not, hence the cast. The gate holds when the
    // library has moved to another game than the one this board shows.
    if (m_OnlineGameID != 0 && static_cast<std::uint32_t>(m_OnlineGameID) != library.GetCurrentGameID())
        hold(PumpGate::OtherOnlineGame);
    // A hand-over, or moves under way, skip the rest and with it the option refresh and the pause timer, so that no
    // choice shows before the move it follows has ended.
    const bool bHandingOver = m_hotseat.IsWaitingAfterTurn();
    if (bHandingOver || (m_refs.m_AnimationManager && m_refs.m_AnimationManager->PauseForAnimationManager())) {
        hold(bHandingOver ? PumpGate::HotseatWait : PumpGate::AnimationPause);
        gates.bSettled = false;
        return gates;
    }
    if (DoesPopupBlockGameUpdate())
        hold(PumpGate::BlockingPopup);
    if (m_refs.m_OperationsOverlayJihadist && m_refs.m_OperationsOverlayJihadist->IsBlockingGameUpdate())
        hold(PumpGate::BlockingOverlay);
    if (m_refs.m_OperationsOverlayUS && m_refs.m_OperationsOverlayUS->IsBlockingGameUpdate())
        hold(PumpGate::BlockingOverlay);
    if (m_ActiveReassessmentPopup && m_ActiveReassessmentPopup->BlockGameUpdate())
        hold(PumpGate::BlockingReassessment);
    if (m_PauseSimulationTimer > 0)
        hold(PumpGate::PauseTimer);
    // The buttons and the tutorial count only after the loading sequence. One of the three at most
    // is reported: commit before continue before the tutorial.
    if (IsLoadSequenceComplete()) {
        if (m_decisionBar.IsCommitShown())
            hold(PumpGate::CommitButton);
        else if (m_decisionBar.IsContinueShown())
            hold(PumpGate::ContinueButton);
        else if (PauseSimulationForTutorial())
            hold(PumpGate::TutorialPause);
    }
    if (m_forfeitWatch.IsForfeitNoticeShown())
        hold(PumpGate::ForfeitNotice);
    return gates;
}

// Counts the holds down, then plays events if no gate is set. With a loading count of 1, the gate
// was already LoadHold for this frame: the count drops to 0, the load is marked complete, and the
// library is pumped in the next frame at the earliest.
void KestrovanGame::Pump(const GateEvaluation& gates) {
    // The holds count the frames and the time that reach the gates, before the pump's events may set them again.
    if (m_LoadingScreenHoldUpdateCount != 0 && --m_LoadingScreenHoldUpdateCount == 0)
        MarkLoadComplete();
    // The timer may end below zero, which is why it is tested with "greater than 0". At 0.5 s and
    // frames of 0.2 s it goes to 0.3, 0.1 and -0.1, and the fourth frame finds no timer gate.
    if (gates.bSettled && m_PauseSimulationTimer > 0)
        m_PauseSimulationTimer -= GetEngine().GetClock().GetDeltaTime();
    if (gates.gate != PumpGate::None)
        return;
    m_GameEventBuffer.Update();
    m_setup.AfterPump();
    UpdatePlayerHandResolveState();
    // The whole batch has been played, so the library's moves of the cards dropped before it have started.
    if (m_refs.m_CardManager && m_GameEventBuffer.GetEventsRemainingToProcess() == 0)
        m_refs.m_CardManager->ReturnCardsNotMovedAfterDrop();
}

// Looks at bSettled and not at the gate itself, so options refresh even while, say, the Continue
// button holds the pump. The popup test is made afresh, because an event played in this frame may
// have opened one after the gates were evaluated.
void KestrovanGame::RefreshOptions(const GateEvaluation& gates) {
    if (!gates.bSettled || m_GameEventBuffer.GetEventsRemainingToProcess() != 0 || DoesPopupBlockGameUpdate())
        return;
    // A leak that waited for its options opens now, and holds the refresh as it does when it opens with its event.
    OpenLeakPopupWhenOffered();
    // Asked a second time, since the call above may just have opened a popup that blocks.
    if (DoesPopupBlockGameUpdate())
        return;
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    if (GetEngine().GetServices().Get<GameOptions>().Update())
        UpdateGameOptionsSelectionState(true);
    const std::int32_t localPlayer = library.GetLocalPlayerIndex();
    if (localPlayer == m_LocalPlayerIndex)
        return;
    // The board stays on the last player's view until the next one taps the hand-over screen.
    m_LocalPlayerIndex = localPlayer;
    // Only the index and the instance ID change now. Faction, colors and board follow in
    // SwitchToPlayer, and until then the hand-over holds the pump.
    m_LocalPlayerInstanceID = library.GetLocalPlayerInstanceID();
    m_hotseat.BeginHandover(localPlayer);
}

// Measures how long one and the same gate has held. Gates that wait on the player count as none,
// since they may last as long as the player likes. A change of gate starts again from zero: 3 s of
// LoadHold followed by AnimationPause are not added up.
void KestrovanGame::TrackStall() {
    const PumpGate gate = IsPlayerGate(m_pumpGate) ? PumpGate::None : m_pumpGate;
    if (gate != m_stallGate) {
        m_stallGate = gate;
        m_stallSeconds = 0;
        m_bStallLogged = false;
    }
    // One warning for each hold is enough; the mark is cleared only when the gate changes.
    if (gate == PumpGate::None || m_bStallLogged)
        return;
    m_stallSeconds += GetEngine().GetClock().GetDeltaTime();
    if (m_stallSeconds > k_stallLogSeconds) {
        m_bStallLogged = true;
        GetEngine().GetLog().Warning("KestrovanGame: The library has not been pumped for {} s. Held by: {}",
                                     k_stallLogSeconds, GetPumpGateName(gate));
    }
}

// Without a loading screen the sequence counts as complete, so a game started without one is not
// held up.
bool KestrovanGame::IsLoadSequenceComplete() const {
    const LoadLevelSplashScreen* loading = LoadLevelSplashScreen::instance(GetEngine());
    return !loading || loading->m_bLoadSequenceComplete;
}

void KestrovanGame::MarkLoadComplete() {
    if (LoadLevelSplashScreen* loading = LoadLevelSplashScreen::instance(GetEngine()))
        loading->MarkLoadComplete(k_gameLoadPart);
}

void KestrovanGame::OpenPopup(EPopups slot) {
    if (m_refs.m_PopupManager)
        m_refs.m_PopupManager->SetPopup(slot);
}

// Ignored while a popup is open. The first DisplayTokenData call serves as a test: if it has
// nothing to show for the token, no popup opens.
void KestrovanGame::HandleTokenRightClick(std::int32_t tokenTypeIndex, KestrovanToken& token) {
    if (!m_refs.m_PopupManager || m_refs.m_PopupManager->HasActivePopup())
        return;
    auto* help = GetPopupView<TokenHelpPopupView>(EPopups::TOKEN_HELP);
    if (!help ||
        !help->DisplayTokenData(tokenTypeIndex, &token, m_refs.m_CountryManager.Get(), m_refs.m_CardManager.Get()))
        return;
    // Opening resets what the popup shows, so it is filled once more.
    OpenPopup(EPopups::TOKEN_HELP);
    help->DisplayTokenData(tokenTypeIndex, &token, m_refs.m_CountryManager.Get(), m_refs.m_CardManager.Get());
}

bool KestrovanGame::DoesPopupBlockGameUpdate() const {
    return m_refs.m_PopupManager && m_refs.m_PopupManager->BlockGameUpdate();
}

bool KestrovanGame::IsOverlayActive() const {
    return (m_refs.m_OperationsOverlayJihadist && m_refs.m_OperationsOverlayJihadist->IsOverlayActive()) ||
           (m_refs.m_OperationsOverlayUS && m_refs.m_OperationsOverlayUS->IsOverlayActive());
}

void KestrovanGame::ColorizeAll() {
    for (const engine::Handle<ColorByFaction>& colorizer : m_refs.m_colorizerList) {
        if (colorizer)
            colorizer->Colorize(static_cast<std::uint32_t>(m_LocalPlayerFaction));
    }
}

// Marks the cards in the local hand whose event cannot be resolved. The two lists grow together,
// so an index means the same card in both; children that are not cards are left out of both.
void KestrovanGame::UpdatePlayerHandResolveState() {
    if (!m_refs.m_LocatorLocalPlayerHand)
        return;
    std::vector<KestrovanCard*> cards;
    std::vector<std::int32_t> ids;
    for (const engine::Handle<engine::SceneObject>& child :
         m_refs.m_LocatorLocalPlayerHand->GetObject().GetChildren()) {
        if (auto* card = child ? child->GetComponent<KestrovanCard>() : nullptr) {
            cards.push_back(card);
            ids.push_back(card->GetCardInstanceID());
        }
    }
    std::array<GameData::CardEventResolveState, k_maxResolveCardCount> states{};
    const auto answered = QueryHandResolveState(GetEngine().GetServices().Get<KestrovanLib>(), ids, states);
    // Cards beyond the queried number are not visited and keep the icon they had. The ID is
    // compared as well, so an answer at another place than its question is not applied to the
    // wrong card.
    for (std::size_t index = 0; index < answered.size(); ++index) {
        if (cards[index]->GetCardInstanceID() == answered[index].card_instance_id)
            cards[index]->SetUnplayableIcon(answered[index].resolve_state != 0);
    }
}

// The result is a view into the caller's array, which must outlive it. At most
// k_maxResolveCardCount cards are asked about: a hand of 3 fills three entries, and a larger hand
// is cut off at the limit. When the library gives no answer, the view is empty.
std::span<const GameData::CardEventResolveState>
KestrovanGame::QueryHandResolveState(KestrovanLib& library, std::span<const std::int32_t> handCardIDs,
                                     std::array<GameData::CardEventResolveState, k_maxResolveCardCount>& states) {
    const std::size_t count = std::min(handCardIDs.size(), states.size());
    for (std::size_t index = 0; index < count; ++index)
        states[index] = {.card_instance_id = handCardIDs[index], .resolve_state = 0};
    const std::span<GameData::CardEventResolveState> asked(states.data(), count);
    return library.GetCardEventResolveState(asked) ? asked : asked.first(0);
}

// Acts only on going into the background while connected to the server; coming back does nothing
// here. The game is left and the connection prepared for a new start.
void KestrovanGame::OnAppSuspend(bool bSuspended) {
    engine::Engine& engine = GetEngine();
    const Network* network = Network::m_Network(engine);
    if (!bSuspended || !network || !network->m_bConnectedToServer)
        return;
    // The queued achievements are dropped here, whereas SwitchToPlayer commits them.
    AchievementManagerWrapper::instance(engine).ClearQueue();
    m_bPaused = false;
    ScreenManager& screens = ScreenManager::instance(engine);
    // The start screen is chosen before the change to the front end below, which is to open on it.
    screens.SetOnStartScreen(ScreenId::Connecting);
    engine.GetServices().Get<KestrovanLib>().ExitCurrentGame();
    Network::PrepareForReconnect(engine);
    screens.GoToFrontEndScreens(false, 0, false);
}

// Only sets the flag. FrameStep then returns before the gates, so the pump, the options and the
// timers all stand still until the game resumes.
void KestrovanGame::PauseButtonPressed() {
    m_bPaused = true;
}

void KestrovanGame::ResumeButtonPressed() {
    m_bPaused = false;
}

// Taps outside a hand-over are ignored. The board is switched first and the hand-over ended
// afterwards, so the wait is not lifted while the last player's view is still up.
void KestrovanGame::OnHotseatScreenPressed() {
    if (!m_hotseat.IsWaitingAfterTurn())
        return;
    SwitchToPlayer();
    m_hotseat.EndHandover();
}

// Invokes the click of the button that fits the present state, so the key runs the same handlers
// as the button does.
void KestrovanGame::PauseButtonKeybind() {
    const engine::Handle<engine::Button>& button = m_bPaused ? m_refs.m_ClosePauseButton : m_refs.m_PauseButton;
    if (button)
        button->GetClicked().Invoke();
}

// The key only switches the toggle on; pressing it again does not switch it off. The discard and
// removed-cards keys work alike.
void KestrovanGame::HandButtonKeybind() {
    if (m_refs.m_HandTrayToggleButton && !AreTrayKeysBlocked())
        m_refs.m_HandTrayToggleButton->SetOn(true);
}

void KestrovanGame::DiscardButtonKeybind() {
    if (m_refs.m_DiscardTrayToggleButton && !AreTrayKeysBlocked())
        m_refs.m_DiscardTrayToggleButton->SetOn(true);
}

void KestrovanGame::RemovedCardButtonKeybind() {
    if (m_refs.m_RemovedCardsTrayToggleButton && !AreTrayKeysBlocked())
        m_refs.m_RemovedCardsTrayToggleButton->SetOn(true);
}

void KestrovanGame::LogButtonKeybind() {
    if (m_refs.m_Log_Tray && !AreTrayKeysBlocked())
        m_refs.m_Log_Tray->TrayState();
}

void KestrovanGame::RebuildDiscardedCardsTray() {
    BoardRebuild::RebuildCardList(*this, m_refs.m_DiscardedCardsTray.Get(),
                                  static_cast<std::int32_t>(IdList::DiscardPile), 0);
}

// The runner comes from a source that may be absent, in which case none is created.
void KestrovanGame::StartTutorial() {
    if (auto* source = GetEngine().GetInstances().Find<TutorialRunnerSource>())
        m_Tutorial = source->CreateTutorialRunner(*this);
    SetupTutorialStep();
}

void KestrovanGame::HandleTutorialGameOptionSelection() {
    if (IsTutorialRunning())
        m_Tutorial->OnOptionSelected();
}

void KestrovanGame::PlayDiceRollSound() const {
    if (m_refs.m_AudioManager)
        m_refs.m_AudioManager->PlayDiceRollSound();
}

// Steps are compared by index: with a count of 3, the steps at 0, 1 and 2 advance by themselves.
// The count is tested for being positive first, since a negative one would turn into a huge number
// in the cast.
bool KestrovanGame::IsTutorialAutoAdvance() const {
    const std::optional<TutorialRunner::CurrentStep> step =
        IsTutorialRunning() ? m_Tutorial->GetCurrentStep() : std::nullopt;
    return step && m_TutorialAutoAdvanceCount > 0 && step->index < static_cast<std::size_t>(m_TutorialAutoAdvanceCount);
}

// No value means that there is no current step, which differs from a step whose flags are 0.
std::optional<std::uint32_t> KestrovanGame::GetTutorialStepFlags() const {
    const std::optional<TutorialRunner::CurrentStep> step =
        IsTutorialRunning() ? m_Tutorial->GetCurrentStep() : std::nullopt;
    return step ? std::optional(step->flags) : std::nullopt;
}

bool KestrovanGame::PauseSimulationForTutorial() const {
    return IsTutorialRunning() && m_Tutorial->PauseSimulation();
}

// A requested advance takes the place of this frame's update, so the step being left gets no more
// time.
void KestrovanGame::UpdateTutorial() {
    if (!m_Tutorial)
        return;
    if (m_bAdvanceTutorial)
        AdvanceTutorial();
    else
        m_Tutorial->Update(GetEngine().GetClock().GetDeltaTime());
}

void KestrovanGame::BackupTutorial() {
    if (!m_Tutorial)
        return;
    m_Tutorial->BackUp();
    SetupTutorialStep();
}

void KestrovanGame::UpdateTutorialGameOptions() {
    if (m_Tutorial)
        m_Tutorial->UpdateGameOptions();
}

// A selection ID of 0 lets any card use the tutorial's place; with an ID of 42 only card 42 does.
// The step must also be a text popup that carries the flag.
bool KestrovanGame::UsesTutorialMagnifyLocator(std::int32_t cardInstanceID) const {
    const std::optional<TutorialRunner::CurrentStep> step = GetTutorialStep();
    return step && step->type == TutorialRunner::StepType::TextPopup &&
           step->Has(TutorialRunner::k_MagnifyUseTutorialLocator) &&
           (step->selectionID == 0 || step->selectionID == cardInstanceID);
}

void KestrovanGame::OnMagnifyCard(CardObject& card) {
    if (IsTutorialRunning())
        m_Tutorial->OnCardMagnified(card.GetCardInstanceID(), true);
}

void KestrovanGame::OnUnmagnifyCard(CardObject& card) {
    if (IsTutorialRunning())
        m_Tutorial->OnCardMagnified(card.GetCardInstanceID(), false);
}

// Returns true when the frame must stop for a magnified card. FrameStep then never reaches its own
// tutorial update, so it is done here, but only once the card no longer reports that it is
// magnifying.
bool KestrovanGame::HoldForMagnify() {
    const KestrovanMagnifyManager* magnify = m_refs.m_MagnifyManager.Get();
    if (!magnify || !magnify->PauseForMagnifyManager())
        return false;
    if (const CardObject* card = magnify->GetMagnifiedCard(); m_Tutorial && card && !card->IsMagnifying())
        UpdateTutorial();
    return true;
}

// Also bound to a key for the whole game, so it must do nothing when no tutorial runs.
void KestrovanGame::OnActionConfirmButtonTutorialPressed() {
    if (IsTutorialRunning())
        m_Tutorial->OnConfirmPressed();
}

void KestrovanGame::OnActionPreviousButtonTutorialPressed() {
    if (IsTutorialRunning())
        m_Tutorial->OnPreviousPressed();
}

} // namespace kestrovan

// The controller's rebuild of the whole board from the library's state.
#include "board/KestrovanGame.h"

#include "board/animation/KestrovanAnimationManager.h"
#include "board/hud/KestrovanUpperHUD.h"
#include "board/rebuild/BoardRebuild.h"
#include "engine/core/Engine.h"
#include "library/KestrovanLib.h"
#include "shell/Popup_Chat.h"

namespace kestrovan {
// Reads the library's present state and plays no moves, so a caller that changes that state, as
// the undo does, must do so before this call.
void KestrovanGame::RebuildGame() {
    // A pause begun for the old board must not hold up the rebuilt one.
    m_PauseSimulationTimer = 0;
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    // The whole && expression is the condition of the ?:, so the component is looked up only with
    // a tray present and an online game. A tray without the component also ends as null and is
    // skipped.
    if (auto* chat = m_refs.m_Chat.m_Popup_Chat && library.GetIsOnlineGame()
                         ? m_refs.m_Chat.m_Popup_Chat->GetComponent<Popup_Chat>()
                         : nullptr)
        chat->SetLocalUsername(std::string(library.GetGamePlayerInfo(m_LocalPlayerIndex).displayName.GetText()));
    if (m_refs.m_Popup_TextLog)
        m_refs.m_Popup_TextLog->RebuildTextList();
    BoardRebuild::RebuildPieces(*this);
    // Must run before RebuildAnimationManager, which registers the locators of the reassessment
    // panel chosen in here.
    RebuildInterface();
    RebuildAnimationManager();
    ShowVictoryPanels();
}

void KestrovanGame::RebuildInterface() {
    RebuildOperationsOverlays();
    const EPlayer side = GetEngine().GetServices().Get<KestrovanLib>().GetLocalPlayerFaction();
    // Any side other than these two leaves an empty handle, so the later tests of
    // m_ActiveReassessmentPopup skip the panel instead of using one from an earlier rebuild.
    m_ActiveReassessmentPopup = side == EPlayer::US         ? m_refs.m_ReassessmetPopup_Usa
                                : side == EPlayer::JIHADIST ? m_refs.m_ReassessmetPopup_Jihadist
                                                            : engine::Handle<ReassessmentPanelView>();
    if (m_ActiveReassessmentPopup)
        m_ActiveReassessmentPopup->RebuildInterface();
    if (m_refs.m_KestrovanUpperHUD) {
        m_refs.m_KestrovanUpperHUD->SetPlayerInfo();
        m_refs.m_KestrovanUpperHUD->RebuildUpperHUD();
    }
    m_decisionBar.ClearPrompt();
    RebuildTrackValues();
}

// Takes one copy of the world data and sends it through the handlers of live events, so a change
// to such a handler also changes what a rebuild shows. What the handlers write into the local
// feedback is dropped on return.
void KestrovanGame::RebuildTrackValues() {
    const auto world = GetEngine().GetServices().Get<KestrovanLib>().GetInstanceData<GameData::WorldData>();
    // The tracks stand where the events that report the same values would put them.
    GameEventFeedback feedback;
    HandleTrackPrestige({.track_prestige = world.track_prestige}, feedback);
    HandleTrackFunding({.track_funding = world.track_funding}, feedback);
    // An event carries one side's reserves, so each side gets its own. Both have the instance id
    // 0; the faction is what tells them apart.
    HandleEventPlayerReserves(
        {.player_instance_id = 0, .player_faction = EPlayer::JIHADIST, .player_reserve_value = world.reserves_jihadist},
        feedback);
    HandleEventPlayerReserves(
        {.player_instance_id = 0, .player_faction = EPlayer::US, .player_reserve_value = world.reserves_us}, feedback);
    HandleControlCount({.count_countries_poorislamist = world.count_countries_poorislamist,
                        .count_resources_islamist = world.count_resources_islamist,
                        .count_countries_fairgood = world.count_countries_fairgood,
                        .count_resources_good = world.count_resources_good},
                       feedback);
    HandleUpdateGWOT({.posture_united_states = world.posture_united_states,
                      .count_world_posture_soft = world.count_world_posture_soft,
                      .count_world_posture_hard = world.count_world_posture_hard,
                      .track_world_posture = world.track_world_posture,
                      .gwot_relations_penalty = world.gwot_relations_penalty},
                     feedback);
}

// Tells the animation manager where moves start and end on the rebuilt board. Only the local
// side's reassessment panel is registered, so this has to run again when that choice changes.
void KestrovanGame::RebuildAnimationManager() {
    if (!m_refs.m_AnimationManager)
        return;
    BoardRebuild::RebuildAnimationLocations(*this);
    if (m_ActiveReassessmentPopup)
        m_ActiveReassessmentPopup->RegisterAnimationLocators(*m_refs.m_AnimationManager);
    if (m_refs.m_KestrovanUpperHUD)
        m_refs.m_KestrovanUpperHUD->RebuildAnimationManager(m_refs.m_AnimationManager.Get());
}

// Empties both overlays, assigns each to a player, then replays the library's current operations
// into them. The replay must come last, or the reset would wipe what it had just shown.
void KestrovanGame::RebuildOperationsOverlays() {
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    const EPlayer side = library.GetLocalPlayerFaction();
    if (m_refs.m_OperationsOverlayJihadist) {
        m_refs.m_OperationsOverlayJihadist->ResetDisplay();
        // Each overlay stands for a side, not for the local player. When the local side is US,
        // this one gets the opponent's index and the US overlay gets the local index; for JIHADIST
        // it is the reverse.
        m_refs.m_OperationsOverlayJihadist->SetOperationsPlayerIndex(
            side == EPlayer::JIHADIST ? library.GetLocalPlayerIndex() : library.GetLocalOpponentPlayerIndex());
    }
    if (m_refs.m_OperationsOverlayUS) {
        m_refs.m_OperationsOverlayUS->ResetDisplay();
        m_refs.m_OperationsOverlayUS->SetOperationsPlayerIndex(
            side == EPlayer::US ? library.GetLocalPlayerIndex() : library.GetLocalOpponentPlayerIndex());
    }
    // The replay goes through the controller's event buffer, with the library filling the bytes it
    // is handed. The undo resets that buffer before its rebuild, so no reverted events are left in
    // it by then.
    m_GameEventBuffer.Replay(
        [&library](std::span<std::byte> buffer) { return library.GetCurrentOperationsDisplayEvents(buffer); });
}

void KestrovanGame::ShowVictoryPanels() {
    const engine::Handle<engine::SceneObject>* panels[] = {
        &m_refs.m_VictoryPopup_1DeckSolo,    &m_refs.m_VictoryPopup_2DeckSolo, &m_refs.m_VictoryPopup_3DeckSolo,
        &m_refs.m_VictoryPopup_3DeckNonSolo, &m_refs.m_VictoryPopup_AltSolo,   &m_refs.m_VictoryPopup_AltNonSolo};
    // The calls below use all six handles without a test, so one missing panel leaves the whole
    // set as it was.
    if (!std::ranges::all_of(panels, [](const auto* panel) { return static_cast<bool>(*panel); }))
        return;
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    // An automata game counts as solo only when the local player is US; one played from the other
    // side is treated as non-solo.
    const bool bSolo = library.GetLocalPlayerFaction() == EPlayer::US && library.GetIsAutomataGame();
    const std::int32_t decks = library.GetGameDeckCounts().deck_total_count;
    // At most one of the three solo deck panels is on. A solo game with 2 decks shows the second
    // and hides the first and third; a non-solo game hides all three.
    m_refs.m_VictoryPopup_1DeckSolo->SetActive(bSolo && decks == 1);
    m_refs.m_VictoryPopup_2DeckSolo->SetActive(bSolo && decks == 2);
    m_refs.m_VictoryPopup_3DeckSolo->SetActive(bSolo && decks == 3);
    m_refs.m_VictoryPopup_3DeckNonSolo->SetActive(!bSolo || decks != 3);
    // Exactly one of this pair is on, whatever the deck count.
    m_refs.m_VictoryPopup_AltSolo->SetActive(bSolo);
    m_refs.m_VictoryPopup_AltNonSolo->SetActive(!bSolo);
}

} // namespace kestrovan

/*
 * Runs the set-up's animations at their own pace until the first turn has begun, and lets a press
 * skip the rest. OnInput only notes the press; Update acts on it and places the pieces. While
 * skipping lasts, AfterPump places what the pump has newly brought, and Update ends the playback
 * once the turn has begun and no move or event is left.
 */
#include "board/SetupPlayback.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/rebuild/BoardRebuild.h"
#include "engine/core/Engine.h"
#include "library/KestrovanLib.h"

#include <type_traits>
#include <utility>

namespace kestrovan {
namespace {

// Only the start of a press counts: releases, moving touches and other events give false, so one
// tap is not taken twice.
bool IsPress(const engine::InputEvent& event) {
    return std::visit(
        [](const auto& each) {
            using Event = std::decay_t<decltype(each)>;
            if constexpr (std::is_same_v<Event, engine::MouseButtonEvent> || std::is_same_v<Event, engine::KeyEvent>)
                return each.bDown;
            else if constexpr (std::is_same_v<Event, engine::TouchEvent>)
                return each.phase == engine::TouchPhase::Began;
            else
                return false;
        },
        event);
}

bool IsFirstTurnBegun(KestrovanGame& game) {
    return game.GetEngine().GetServices().Get<KestrovanLib>().GetInstanceData<GameData::WorldData>().turnNumber > 0;
}

} // namespace

void SetupPlayback::Begin() {
    m_bSkipAsked = false;
    m_bSkipping = false;
    // A game whose turnNumber is already 1 or more has its set-up behind it and runs at the normal
    // pace.
    m_bUnderWay = !IsFirstTurnBegun(m_game);
    if (KestrovanAnimationManager* manager = m_refs.m_AnimationManager.Get()) {
        manager->SetSetupPace(m_bUnderWay);
        manager->SetPlacingAtOnce(false);
        // The result is ignored on purpose: the call clears a request left from before.
        manager->TakeMovesToPlace();
    }
}

void SetupPlayback::OnInput(const engine::InputEvent& event) {
    // A press on a board at rest is not taken as a skip, nor is a second one while skipping.
    if (m_bUnderWay && !m_bSkipping && IsPress(event) && AreMovesUnderWay())
        m_bSkipAsked = true;
}

void SetupPlayback::Update() {
    if (!m_bUnderWay)
        return;
    // Reads and clears the request in one step, so one press starts one skip.
    if (std::exchange(m_bSkipAsked, false)) {
        m_bSkipping = true;
        if (KestrovanAnimationManager* manager = m_refs.m_AnimationManager.Get())
            manager->SetPlacingAtOnce(true);
        PlaceAll();
    }
    // The library may have begun the first turn while the rest of the set-up's batch still waits to be played.
    if (IsFirstTurnBegun(m_game) && !AreMovesUnderWay() &&
        m_game.GetGameEventBuffer().GetEventsRemainingToProcess() == 0)
        End();
}

void SetupPlayback::AfterPump() {
    KestrovanAnimationManager* manager = m_refs.m_AnimationManager.Get();
    if (m_bSkipping && manager && manager->TakeMovesToPlace())
        PlaceAll();
}

// Queued moves and a pause asked for by the manager count too, so a gap between two moves does not
// pass for the end.
bool SetupPlayback::AreMovesUnderWay() const {
    const KestrovanAnimationManager* manager = m_refs.m_AnimationManager.Get();
    return manager &&
           (manager->GetRunningCount() > 0 || manager->GetQueuedCount() > 0 || manager->PauseForAnimationManager());
}

// The moves are parked first, so that none is still carrying a piece when the rebuild puts it
// where the library has it.
void SetupPlayback::PlaceAll() {
    if (KestrovanAnimationManager* manager = m_refs.m_AnimationManager.Get())
        manager->ParkSetupMoves();
    BoardRebuild::RebuildPieces(m_game);
}

void SetupPlayback::End() {
    m_bUnderWay = false;
    m_bSkipping = false;
    if (KestrovanAnimationManager* manager = m_refs.m_AnimationManager.Get()) {
        manager->SetSetupPace(false);
        manager->SetPlacingAtOnce(false);
        manager->TakeMovesToPlace();
    }
}

} // namespace kestrovan

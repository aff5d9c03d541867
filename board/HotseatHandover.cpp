/*
 * Shows and hides the hand-over screen and keeps the flag that marks a hand-over as pending;
 * BeginHandover turns both on and EndHandover turns both off.
 */
#include "board/HotseatHandover.h"

#include "board/KestrovanGame.h"
#include "engine/core/Engine.h"
#include "library/KestrovanLib.h"

namespace kestrovan {

void HotseatHandover::BeginHandover(std::int32_t playerID) {
    m_bWaitingAfterTurn = true;
    ShowHotseatScreen(playerID);
}

void HotseatHandover::EndHandover() {
    if (m_refs.m_HotseatScreen)
        m_refs.m_HotseatScreen->SetIsVisible(false);
    // Cleared even without a screen reference, so the wait cannot outlast this call.
    m_bWaitingAfterTurn = false;
}

void HotseatHandover::ShowHotseatScreen(std::int32_t playerID) {
    if (!m_refs.m_HotseatScreen)
        return;
    const GamePlayerInfo info = m_game.GetEngine().GetServices().Get<KestrovanLib>().GetGamePlayerInfo(playerID);
    // The avatar of the side that the next player takes.
    const auto faction = static_cast<EPlayer>(info.faction);
    // The US side takes avatarIndex1, and any other faction value falls to avatarIndex0.
    const std::int32_t avatar = faction == EPlayer::US ? info.avatarIndex1 : info.avatarIndex0;
    m_refs.m_HotseatScreen->SetIsVisible(true);
    m_refs.m_HotseatScreen->SetData(info.displayName.GetText(), avatar, faction);
}

} // namespace kestrovan

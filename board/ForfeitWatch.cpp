/*
 * Polls the library for a forfeit by either player and turns the first one found into a popup,
 * whose button reports the forfeit and leaves for the online lobby. The flag stored when the popup
 * opens is what the button later reports, so the notice has to come first.
 */
#include "board/ForfeitWatch.h"

#include "board/KestrovanGame.h"
#include "engine/core/Engine.h"
#include "framework/achievements/AchievementManagerWrapper.h"
#include "framework/localization/UILocalizedText.h"
#include "library/KestrovanLib.h"
#include "shell/ScreenManager.h"

namespace kestrovan {

void ForfeitWatch::CheckForfeits(std::int32_t localPlayerIndex) {
    if (IsForfeitNoticeShown())
        return;
    auto& library = m_game.GetEngine().GetServices().Get<KestrovanLib>();
    // The local player's own forfeit is tested first, so when both sides have forfeited the notice
    // is about the timer and the last-player flag is false.
    if (library.GetGamePlayerInfo(localPlayerIndex).forfeit != 0) {
        ShowForfeitNotice("${Key_NoticeExpiredTimer}", false);
        return;
    }
    if (IsOpponentGone(library.GetLocalOpponentPlayerIndex(KestrovanLib::k_firstOpponent), localPlayerIndex))
        ShowForfeitNotice("${Key_NoticeOpponentsForfeit}", true);
}

bool ForfeitWatch::IsForfeitNoticeShown() const {
    return m_refs.m_Popup_Forfeit && m_refs.m_Popup_Forfeit->IsActiveInHierarchy();
}

void ForfeitWatch::OnForfeitPopupButtonPressed() {
    engine::Engine& engine = m_game.GetEngine();
    auto& library = engine.GetServices().Get<KestrovanLib>();
    library.NetworkForfeitGame(library.GetCurrentGameID(), m_bForfeitLastPlayer);
    AchievementManagerWrapper::instance(engine).ClearQueue();
    ScreenManager& screens = ScreenManager::instance(engine);
    screens.SetOnStartScreen(ScreenId::OnlineLobby);
    screens.GoToFrontEndScreens(false, 0, false);
}

void ForfeitWatch::ShowForfeitNotice(std::string_view key, bool bLastPlayer) {
    if (m_refs.m_Popup_Forfeit)
        m_refs.m_Popup_Forfeit->SetActive(true);
    if (m_refs.m_Popup_Forfeit_Text)
        m_refs.m_Popup_Forfeit_Text->SetKeyText(key);
    m_bForfeitLastPlayer = bLastPlayer;
}

// Counts consecutive calls without a valid opponent, where 0 or the local player's own index means
// none; two misses, a hit and a miss leave the count at 1, not 3.
bool ForfeitWatch::IsOpponentGone(std::int32_t opponentID, std::int32_t localPlayerIndex) {
    if (opponentID != 0 && opponentID != localPlayerIndex) {
        m_missingOpponentFrames = 0;
        return m_game.GetEngine().GetServices().Get<KestrovanLib>().GetGamePlayerInfo(opponentID).forfeit != 0;
    }
    // A service that has not answered yet reports no opponent; only one that stays missing has left the game.
    return ++m_missingOpponentFrames >= KestrovanGame::k_missingOpponentFrames;
}

} // namespace kestrovan

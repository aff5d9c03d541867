/*
 * Tells the game of each pause or resume before the screen's visibility changes; without a game,
 * only the visibility changes.
 */
#include "screens/pause/KestrovanPause.h"

#include "board/KestrovanGame.h"

namespace kestrovan {

void KestrovanPause::OpenPauseScreen() {
    if (m_game)
        m_game->PauseButtonPressed();
    GetObject().SetActive(true);
}

void KestrovanPause::ClosePauseScreen() {
    if (m_game)
        m_game->ResumeButtonPressed();
    GetObject().SetActive(false);
}

} // namespace kestrovan

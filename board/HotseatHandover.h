#pragma once

#include "board/BoardRefs.h"
#include "board/Forward.h"

#include <cstdint>

namespace kestrovan {

/// The controller's hot-seat hand-over: the board stays on the last player's view, behind the hand-over screen, until
/// the next player taps it.
class HotseatHandover {
public:
    HotseatHandover(KestrovanGame& game, const BoardRefs& refs) : m_game(game), m_refs(refs) {}

    bool IsWaitingAfterTurn() const { return m_bWaitingAfterTurn; }
    /// Shows the screen with the next player's name, avatar and side.
    void BeginHandover(std::int32_t playerID);
    /// After the tap, once the board has taken the next player.
    void EndHandover();

private:
    void ShowHotseatScreen(std::int32_t playerID);

    KestrovanGame& m_game;
    const BoardRefs& m_refs;
    bool m_bWaitingAfterTurn = false;
};

} // namespace kestrovan

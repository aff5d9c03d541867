#pragma once

#include "board/BoardRefs.h"
#include "board/Forward.h"

#include <cstdint>
#include <string_view>

namespace kestrovan {

/// The controller's watch over an online game's forfeits: the notice that the local player's time ran out or that the
/// opponent left, and its button, which leaves the game.
class ForfeitWatch {
public:
    ForfeitWatch(KestrovanGame& game, const BoardRefs& refs) : m_game(game), m_refs(refs) {}

    /// Once a frame of an online game whose loading is complete, while no notice is shown.
    void CheckForfeits(std::int32_t localPlayerIndex);
    bool IsForfeitNoticeShown() const;
    /// What the notice's button reports as its last-player flag.
    bool GetForfeitLastPlayer() const { return m_bForfeitLastPlayer; }
    void OnForfeitPopupButtonPressed();

private:
    void ShowForfeitNotice(std::string_view key, bool bLastPlayer);
    bool IsOpponentGone(std::int32_t opponentID, std::int32_t localPlayerIndex);

    KestrovanGame& m_game;
    const BoardRefs& m_refs;
    std::uint32_t m_missingOpponentFrames = 0;
    bool m_bForfeitLastPlayer = false;
};

} // namespace kestrovan

#pragma once

#include "board/BoardRefs.h"
#include "board/Forward.h"
#include "engine/input/InputEvent.h"

namespace kestrovan {

/// The controller's part in a new game's set-up, the opening moves that put the counters on the map and deal the
/// hands: they play at the fastest speed, and a click, a touch or a key while they play places everything at once, as
/// a resume does. The set-up lasts until the library has begun the first turn and the last of its moves has ended.
class SetupPlayback {
public:
    SetupPlayback(KestrovanGame& game, const BoardRefs& refs) : m_game(game), m_refs(refs) {}

    /// At the start of a game or of its resume. Only a game in its set-up (turn 0) has one to play.
    void Begin();
    /// A press while the set-up's moves play asks for them to be skipped; any other input, or a press at any other
    /// time, changes nothing.
    void OnInput(const engine::InputEvent& event);
    /// Once a frame, before the pump: places the board when a skip was asked, and ends the set-up once it is over.
    void Update();
    /// After each pump: while skipping, the batch's moves are placed from the library's state.
    void AfterPump();

    bool IsUnderWay() const { return m_bUnderWay; }
    bool IsSkipping() const { return m_bSkipping; }

private:
    bool AreMovesUnderWay() const;
    void PlaceAll();
    void End();

    KestrovanGame& m_game;
    const BoardRefs& m_refs;
    bool m_bUnderWay = false;
    bool m_bSkipAsked = false;
    bool m_bSkipping = false;
};

} // namespace kestrovan

#pragma once

#include <cstdint>

namespace kestrovan {

class KestrovanGame;
class KestrovanAnimationLocator;

/// The token lists of the board rebuild: each reads one of the library's token lists and puts every token where the
/// list says, through the controller's token manager, countries, tracks and boxes. A missing piece skips its list.
class TokenListRebuild {
public:
    explicit TokenListRebuild(KestrovanGame& game) : m_game(game) {}

    /// All of them, in the rebuild's order, after the countries have parked their cells and troops.
    void RebuildAll();

    void RebuildCellsAvailable();
    void RebuildCellsInPlay();
    void RebuildTroopsAvailable();
    void RebuildTroopsInPlay();
    void RebuildAvailablePlots();
    void RebuildPakistanArsenalPlots();
    void RebuildAdditonalWMDPlots();
    void RebuildMarkEventTokenBox();

    /// Every plot in the box loses its backlash marker and takes a random place among its siblings, so that the order
    /// of face-down plots tells nothing.
    static void ShuffleAvailablePlots(KestrovanAnimationLocator* box);

private:
    void RebuildPlots(std::int32_t list, KestrovanAnimationLocator* box);

    KestrovanGame& m_game;
};

} // namespace kestrovan

#pragma once

#include <cstdint>

namespace kestrovan {

class KestrovanGame;

/// The board pieces' part of the controller's first frame and of its board rebuild. The controller forwards to these,
/// so that the pieces' steps stay beside the pieces.
class BoardRebuild {
public:
    /// The animation and country managers' event handlers, before the first pump.
    static void RegisterEventHandlers(KestrovanGame& game);
    /// The countries, then the tokens of every list, each where the library's state puts it.
    static void RebuildPieces(KestrovanGame& game);
    /// Parks every card of the locator in the limbo, then places the cards of the library's list there, in its order.
    /// A card that cannot be parked is stepped over, so that the walk always ends.
    static void RebuildCardList(KestrovanGame& game, class AnimationLocator* locator, std::int32_t list,
                                std::int32_t owner);
    /// Empties the locator registry and registers the board's places again, in the order in which later entries of the
    /// same kind and id replace earlier ones.
    static void RebuildAnimationLocations(KestrovanGame& game);
};

} // namespace kestrovan

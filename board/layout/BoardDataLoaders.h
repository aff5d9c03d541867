#pragma once

namespace engine {
class Resources;
}

namespace kestrovan {

/// Lets `Resources` load the board's data files: the WorldMap, the BoardLayout and the CardFace of "Cards/" + a
/// face template (with "_HH" for its half face).
void InstallBoardDataLoaders(engine::Resources& resources);

} // namespace kestrovan

#pragma once

namespace engine {
class Resources;
}

namespace kestrovan {

/// Lets `Resources` load the board's data files: the WorldMap and the BoardLayout, each from its text file.
void InstallBoardDataLoaders(engine::Resources& resources);

} // namespace kestrovan

#pragma once

#include "library/records/ShortSaveStruct.h"

#include <span>

namespace engine {
class Engine;
}

namespace kestrovan {

/// The library's save callback. It writes the current offline game's files before the library's call goes on.
class SaveWriter {
public:
    /// Registers `OnSaveData` with the library.
    static void Register(engine::Engine& engine);

    /// Does nothing unless both file names are set and the game is offline. A failure is logged.
    static void OnSaveData(engine::Engine& engine, std::span<const std::byte> worldData, const ShortSaveStruct& record);
};

} // namespace kestrovan

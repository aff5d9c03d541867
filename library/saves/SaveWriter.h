#pragma once

#include "engine/core/Result.h"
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

    /// Does nothing unless both file names are set and the game is offline. A failure is logged and told to the
    /// registered `SaveReport`, and leaves the files of the previous save as they were; the next save tries again.
    static engine::Result<> OnSaveData(engine::Engine& engine, std::span<const std::byte> worldData,
                                       const ShortSaveStruct& record);
};

} // namespace kestrovan

#pragma once

#include "library/records/ShortSaveStruct.h"

#include <span>

namespace engine {
class Engine;
}

namespace kestrovan {

/// The library's save callback. It hands a copy of each save of the current offline game to the `SaveQueue` service,
/// which writes it off the frame.
class SaveWriter {
public:
    /// Registers `OnSaveData` with the library, and installs the `SaveQueue` unless there is one.
    static void Register(engine::Engine& engine);

    /// Does nothing unless both file names are set and the game is offline. A failure is logged and told to the
    /// registered `SaveReport` in a later frame, and leaves the files of the previous save as they were; the next save
    /// tries again.
    static void OnSaveData(engine::Engine& engine, std::span<const std::byte> worldData, const ShortSaveStruct& record);

    /// Finishes the saves still being written and tells how they went. Whatever reads, deletes or hands out a slot
    /// calls it first.
    static void Drain(engine::Engine& engine);
};

} // namespace kestrovan

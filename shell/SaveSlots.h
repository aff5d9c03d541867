#pragma once

#include "library/saves/SaveFiles.h"

#include <cstdint>
#include <filesystem>

namespace engine {
class Engine;
}

namespace kestrovan {

/// The numbered slots of the offline games in the writable data folder, two files a slot. The tutorial start, the
/// offline setup and the saved-game list share these rules; the list's own statics forward here.
class SaveSlots {
public:
    /// Slots 0 to 31.
    static constexpr std::int32_t k_MaxOfflineGameCount = 32;
    /// The game that the client starts without the front end is saved after the players' slots, so that the saved-game
    /// list never offers it and it never replaces a game that a player saved.
    static constexpr std::int32_t k_commandLineSlot = k_MaxOfflineGameCount;

    /// The full path of the slot's summary, "Save{n}Short.dat".
    static std::filesystem::path GetShortFileName(engine::Engine& engine, std::int32_t slot);
    /// The full path of the slot's world data, "Save{n}Full.dat".
    static std::filesystem::path GetFullFileName(engine::Engine& engine, std::int32_t slot);

    /// The first of the slots 1 to 31 that lacks one of its two files, or -1 when all of them are taken. A slot whose
    /// last save was cut off between its renames is finished first, so that a game saved there is not handed out.
    static std::int32_t GetEmptySlot(engine::Engine& engine);

    /// The tutorial's game always goes to slot 0, which a new game never takes.
    static constexpr std::int32_t GetTutorialSlot() { return 0; }

private:
    static SaveFiles ForSlot(engine::Engine& engine, std::int32_t slot);
};

} // namespace kestrovan

#include "shell/SaveSlots.h"

#include "engine/core/Engine.h"
#include "engine/storage/Folders.h"
#include "library/saves/SaveWriter.h"

namespace kestrovan {

SaveFiles SaveSlots::ForSlot(engine::Engine& engine, std::int32_t slot) {
    return SaveFiles::ForSlot(engine.GetServices().Get<engine::Folders>().data, slot);
}

std::filesystem::path SaveSlots::GetShortFileName(engine::Engine& engine, std::int32_t slot) {
    return ForSlot(engine, slot).shortFile;
}

std::filesystem::path SaveSlots::GetFullFileName(engine::Engine& engine, std::int32_t slot) {
    return ForSlot(engine, slot).fullFile;
}

std::int32_t SaveSlots::GetEmptySlot(engine::Engine& engine) {
    // A game whose first save is still being written would look like an empty slot.
    SaveWriter::Drain(engine);
    for (std::int32_t slot = GetTutorialSlot() + 1; slot < k_MaxOfflineGameCount; ++slot) {
        const SaveFiles files = ForSlot(engine, slot);
        // When the last rename cannot be finished, the slot still holds a game, new or old, and counts as taken
        // while both of its files are there.
        if (const engine::Result<> completed = files.CompleteInterruptedSave(); !completed)
            engine.GetLog().Warning("SaveSlots: Could not finish the interrupted save of slot {} - {}", slot,
                                    completed.GetError().message);
        if (!engine::FileExists(files.shortFile) || !engine::FileExists(files.fullFile))
            return slot;
    }
    return -1;
}

} // namespace kestrovan

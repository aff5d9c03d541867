#pragma once

#include "engine/storage/Files.h"
#include "library/records/ShortSaveStruct.h"

#include <optional>

namespace engine {
class Log;
}

namespace kestrovan {

/// A game read back from its slot, as the library resumes it.
struct SavedGame {
    engine::Bytes worldData;
    std::int32_t worldDataVersion = 0;
};

/// The two files of one offline game, which change together. README.md explains why no crash can part them.
struct SaveFiles {
    static constexpr std::size_t k_maxWorldDataSize = 64 * 1024 * 1024;

    std::filesystem::path shortFile; ///< The summary.
    std::filesystem::path fullFile;  ///< The library's world data.

    static SaveFiles ForSlot(const std::filesystem::path& dataFolder, std::int32_t slot);

    /// Saves what the library handed over. After a failure or a crash, the files hold the previous save or this one.
    engine::Result<> Write(std::span<const std::byte> worldData, const ShortSaveStruct& record,
                           engine::Flush flush = engine::Flush::ToDisk) const;

    /// Finishes a save that was cut off between its two renames. Call it before reading the files or asking whether
    /// they exist.
    engine::Result<> CompleteInterruptedSave() const;

    /// Logs why, and gives nothing, when the summary cannot be read or is not valid.
    std::optional<ShortSaveStruct> ReadSummary(engine::Log& log) const;

    /// Fails unless the world data has the size that its summary gives.
    engine::Result<engine::Bytes> ReadWorldData(std::int32_t savedDataSize) const;

    /// Takes every step of reading the slot, and says why when it holds no game to resume.
    engine::Result<SavedGame> ReadGame() const;
};

} // namespace kestrovan

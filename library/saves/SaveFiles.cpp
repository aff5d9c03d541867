#include "library/saves/SaveFiles.h"

#include "engine/core/Log.h"
#include "library/saves/SummaryFile.h"

namespace kestrovan {
namespace {

namespace fs = std::filesystem;

/// A summary takes less than a kilobyte, so a much larger file is not worth reading.
constexpr std::size_t k_maxSummarySize = 64 * 1024;

/// Where the next content of a file waits until that of the other file is on the disk too.
fs::path GetStaged(fs::path file) {
    return file += ".new";
}

} // namespace

SaveFiles SaveFiles::ForSlot(const fs::path& dataFolder, std::int32_t slot) {
    return {dataFolder / fmt::format("Save{}Short.dat", slot), dataFolder / fmt::format("Save{}Full.dat", slot)};
}

engine::Result<> SaveFiles::Write(std::span<const std::byte> worldData, const ShortSaveStruct& record,
                                  engine::Flush flush) const {
    if (worldData.size() > k_maxWorldDataSize)
        return engine::Error{fmt::format("Refusing to save world data of size {}", worldData.size())};
    const engine::Bytes summary = FormatSummary(MakeStoredSummary(record, static_cast<std::int32_t>(worldData.size())));

    // Staging new world data would make an earlier save that still lacks its summary look as if it had never counted.
    engine::Result<> result = CompleteInterruptedSave();
    // Both contents are on the disk before the first rename, and the folder takes the new names in one flush. A staged
    // file is written in place: until the renames, nothing reads one that a crash or a failure has cut short.
    const engine::Flush content = flush == engine::Flush::No ? engine::Flush::No : engine::Flush::Content;
    if (result)
        result = engine::WriteStagedFile(GetStaged(fullFile), worldData, content);
    if (result)
        result = engine::WriteStagedFile(GetStaged(shortFile), summary, content);
    if (result)
        result = engine::RenameFile(GetStaged(fullFile), fullFile, engine::Flush::No);
    if (result)
        result = engine::RenameFile(GetStaged(shortFile), shortFile, engine::Flush::No);
    if (result && flush == engine::Flush::ToDisk)
        result = engine::FlushFolder(fullFile.has_parent_path() ? fullFile.parent_path() : ".");
    return result;
}

engine::Result<> SaveFiles::CompleteInterruptedSave() const {
    if (engine::FileExists(GetStaged(shortFile)) && !engine::FileExists(GetStaged(fullFile)))
        return engine::RenameFile(GetStaged(shortFile), shortFile);
    return {};
}

std::optional<ShortSaveStruct> SaveFiles::ReadSummary(engine::Log& log) const {
    const auto content = engine::ReadFile(shortFile, k_maxSummarySize);
    const auto summary = content ? ParseSummary(*content) : content.GetError();
    if (summary)
        return *summary;
    log.Warning("SaveFiles: Skipping the saved game {} - {}", shortFile.string(), summary.GetError().message);
    return std::nullopt;
}

engine::Result<engine::Bytes> SaveFiles::ReadWorldData(std::int32_t savedDataSize) const {
    auto worldData = engine::ReadFile(fullFile, k_maxWorldDataSize);
    if (worldData && std::ssize(*worldData) != savedDataSize)
        return engine::Error{fmt::format("{} has {} bytes, but its summary says {}.", fullFile.string(),
                                         worldData->size(), savedDataSize)};
    return worldData;
}

engine::Result<SavedGame> SaveFiles::ReadGame() const {
    if (engine::Result<> completed = CompleteInterruptedSave(); !completed)
        return completed.GetError();
    const auto content = engine::ReadFile(shortFile, k_maxSummarySize);
    if (!content)
        return content.GetError();
    const auto summary = ParseSummary(*content);
    if (!summary)
        return engine::Error{fmt::format("{} - {}", shortFile.string(), summary.GetError().message)};
    auto worldData = ReadWorldData(summary->savedDataSize);
    if (!worldData)
        return worldData.GetError();
    return SavedGame{.worldData = std::move(*worldData), .worldDataVersion = summary->worldDataVersion};
}

} // namespace kestrovan

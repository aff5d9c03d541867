#pragma once

#include "engine/core/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::byte>;

inline std::span<const std::byte> AsBytes(std::string_view text) {
    return std::as_bytes(std::span(text));
}

inline std::string_view AsText(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Whether a write waits until the disk has it. Without the flush it survives a crash of the program, but perhaps not
/// a loss of power.
enum class Flush {
    No,
    /// The file's content is on the disk, but its name may not be until the caller flushes the folder. Several changes
    /// of one folder then share one flush.
    Content,
    ToDisk,
};

bool FileExists(const std::filesystem::path& path);

/// A file of more than `maxSize` bytes is refused unread.
Result<Bytes> ReadFile(const std::filesystem::path& path, std::size_t maxSize = SIZE_MAX);

/// Creates or replaces the file, and its folder if need be. The content goes to a temporary file that is then renamed
/// into place, so the file is never seen cut short and a failure leaves the old content. A crash leaves the temporary
/// file, which RemoveStaleTemporaryFiles clears away.
Result<> WriteFile(const std::filesystem::path& path, std::span<const std::byte> content, Flush flush = Flush::ToDisk);

/// Creates or replaces the file under its own name, and its folder if need be. A failure or a crash can leave it cut
/// short, so it is only for a file that nothing reads until a rename puts it into effect, as the steps of a save do.
Result<> WriteStagedFile(const std::filesystem::path& path, std::span<const std::byte> content,
                         Flush flush = Flush::ToDisk);

/// Moves a file, replacing any at the destination in one step.
Result<> RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, Flush flush = Flush::ToDisk);

/// Waits until the disk has the names in the folder: those of files created, renamed or deleted there.
Result<> FlushFolder(const std::filesystem::path& folder);

/// Deletes the temporary files that writers which have ended left in the folder and below it, and returns their
/// number. A writer that is still at work keeps its own.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

/// A file that does not exist counts as deleted.
Result<> DeleteFile(const std::filesystem::path& path);

} // namespace engine

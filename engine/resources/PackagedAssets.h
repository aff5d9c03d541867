#pragma once

#include "engine/storage/Files.h"

#include <initializer_list>

namespace engine {

/// The read-only files that ship with the application. No path given to it can reach outside their folder.
class PackagedAssets {
public:
    explicit PackagedAssets(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// The address of a packaged file is this, a slash and the file's path.
    std::string GetLocation() const { return m_folder.string(); }

    /// False for an empty or absolute path, and for one that climbs with "..".
    static bool IsValidPath(std::string_view path);

    /// The first file that exists of those named by the path and one of the extensions. A file that a symbolic link
    /// takes outside the folder does not count.
    std::optional<std::filesystem::path> Find(std::string_view path,
                                              std::initializer_list<std::string_view> extensions) const;

    Result<Bytes> ReadAddress(std::string_view address) const;

private:
    /// Whether the file, with every link followed, lies inside the folder, itself with its links followed.
    bool IsInside(const std::filesystem::path& file) const;

    std::filesystem::path m_folder;
};

} // namespace engine

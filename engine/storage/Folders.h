#pragma once

#include "engine/core/Result.h"

#include <filesystem>

namespace engine {

/// Where the application's files are. The writable folders are created by the first write into them.
struct Folders {
    /// Writable: saved games and profiles.
    std::filesystem::path data;
    /// Writable: the settings.
    std::filesystem::path config;
    /// The folder of the running executable.
    std::filesystem::path program;
    /// Read-only: the packaged assets.
    std::filesystem::path assets;

    /// Follows the XDG base directory rules, with the assets in the folder "assets" beside the executable.
    static Result<Folders> Locate(const std::filesystem::path& applicationName);
};

} // namespace engine

/*
 * Works out the application's folders from the environment and the path of the running executable,
 * without creating any of them.
 */
#include "engine/storage/Folders.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The XDG rules say to ignore a variable that is empty or holds a relative path.
std::optional<fs::path> ReadFolderVariable(const char* name) {
    const char* value = std::getenv(name);
    // The first character settles both cases: an empty value starts with the terminator, and a
    // relative path with something other than a slash.
    return value && value[0] == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

// With the variable unset and HOME=/home/user, the default .local/share gives
// /home/user/.local/share.
std::optional<fs::path> LocateUserFolder(const char* variable, const char* defaultUnderHome) {
    if (auto folder = ReadFolderVariable(variable))
        return folder;
    if (const auto home = ReadFolderVariable("HOME"))
        return *home / defaultUnderHome;
    return std::nullopt;
}

} // namespace

Result<Folders> Folders::Locate(const fs::path& applicationName) {
    const auto dataHome = LocateUserFolder("XDG_DATA_HOME", ".local/share");
    const auto configHome = LocateUserFolder("XDG_CONFIG_HOME", ".config");
    if (!dataHome || !configHome)
        return Error{
            "There is no folder for saved games and settings: set HOME, or XDG_DATA_HOME and XDG_CONFIG_HOME."};

    std::error_code error;
    // On failure read_symlink gives an empty path, whose parent is empty too, so the error can
    // wait until the next step.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error)
        return Error{"Cannot find the program's own folder: " + error.message()};
    // The application name must be relative, since joining an absolute path discards the left
    // side.
    return Folders{*dataHome / applicationName, *configHome / applicationName, programFolder, programFolder / "assets"};
}

} // namespace engine

#pragma once

#include <filesystem>
#include <string_view>

namespace kestrovan {

class KestrovanLib;

/// The folder of the library's script files, among the packaged assets and in the writable data folder alike.
inline constexpr std::string_view k_scriptFolder = "Lua";

/// The service that pairs the library's initialisation with exactly one shutdown.
///
/// Services go after the last scene, so whatever a component still tells the library in its teardown arrives in time.
class LibraryLifetime {
public:
    explicit LibraryLifetime(KestrovanLib& library) : m_library(library) {}
    LibraryLifetime(const LibraryLifetime&) = delete;
    LibraryLifetime& operator=(const LibraryLifetime&) = delete;
    /// Shuts the library down if it was ever initialised.
    ~LibraryLifetime();

    void Initialize(const std::filesystem::path& scriptFolder);
    bool IsInitialized() const { return m_bInitialized; }

private:
    KestrovanLib& m_library;
    bool m_bInitialized = false;
};

} // namespace kestrovan

#pragma once

#include <filesystem>

namespace engine {
class Engine;
class SettingsStore;
} // namespace engine

namespace kestrovan {

/// The file of the rules library: the one that the environment variable KESTROVAN_LIBRARY names, else the one that the
/// setting "Paths_Library" names, else "libKestrovanLib.so". A relative name is taken from the program's folder, so
/// that the working directory never decides which code runs.
std::filesystem::path ChooseLibraryFile(const std::filesystem::path& programFolder,
                                        const engine::SettingsStore& settings);

/// Adds `KestrovanLib`, `LibraryLifetime` and `GameOptions` to the engine's services, and logs the entry points that
/// the library lacks. It calls none of them.
void InstallLibraryServices(engine::Engine& engine, const std::filesystem::path& libraryFile);

} // namespace kestrovan

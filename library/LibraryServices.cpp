/*
 * Picks the rules library's file and registers the services that depend on it. The installer
 * builds the library service first, because the other two are constructed with a reference to it,
 * and then logs what a loaded library lacks.
 */
#include "library/LibraryServices.h"

#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "library/startup/LibraryLifetime.h"

#include <fmt/format.h>

#include <cstdlib>

namespace kestrovan {
namespace {

constexpr const char* k_fileVariable = "KESTROVAN_LIBRARY";
constexpr const char* k_fileSetting = "Paths_Library";
constexpr const char* k_defaultFile = "libKestrovanLib.so";

void ReportMissingEntryPoints(const KestrovanLib& library, engine::Log& log) {
    std::vector<const char*> names;
    for (const EntryPoint entryPoint : library.FindMissingEntryPoints())
        names.push_back(GetName(entryPoint));
    if (!names.empty())
        log.Warning("KestrovanLib: The rules library lacks {} entry points - {}", names.size(), fmt::join(names, ", "));
}

} // namespace

std::filesystem::path ChooseLibraryFile(const std::filesystem::path& programFolder,
                                        const engine::SettingsStore& settings) {
    // `secure_getenv` gives null when the process runs with raised privileges, so the variable
    // then counts as unset. An empty variable falls through to the setting too.
    const char* variable = secure_getenv(k_fileVariable);
    const std::string name = variable && *variable ? variable : settings.GetString(k_fileSetting);
    // With `/`, an absolute name replaces `programFolder` altogether.
    return programFolder / (name.empty() ? k_defaultFile : name);
}

void InstallLibraryServices(engine::Engine& engine, const std::filesystem::path& libraryFile) {
    auto& library = engine.GetServices().Emplace<KestrovanLib>(libraryFile, engine.GetLog());
    engine.GetServices().Emplace<LibraryLifetime>(library);
    engine.GetServices().Emplace<GameOptions>(engine, library);
    // A library that did not load gets no list of missing names.
    if (library.IsLoaded())
        ReportMissingEntryPoints(library, engine.GetLog());
}

} // namespace kestrovan

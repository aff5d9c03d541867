#include "library/startup/InitializeKestrovanLib.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/storage/Folders.h"
#include "library/KestrovanLib.h"
#include "library/saves/SaveWriter.h"
#include "library/startup/LibraryLifetime.h"

#include <fmt/format.h>

#include <optional>
#include <ranges>

namespace kestrovan {
namespace {

/// A message names this many missing entry points; the log already lists them all.
constexpr std::size_t k_namedEntryPoints = 3;

/// Why the library cannot run a game, or nothing when it can. A library without all the entry points would stop a game
/// half-way, at the first one it lacks, so it is refused before the game begins.
std::optional<std::string> FindFault(const KestrovanLib& library) {
    if (!library.IsLoaded())
        return fmt::format("The rules library cannot be loaded - {}", library.GetLoadError());
    const std::vector<EntryPoint> missing = library.FindMissingEntryPoints();
    if (missing.empty())
        return std::nullopt;
    std::vector<const char*> names;
    for (const EntryPoint entryPoint : missing | std::views::take(k_namedEntryPoints))
        names.push_back(GetName(entryPoint));
    const std::string more =
        missing.size() > names.size() ? fmt::format(" and {} more", missing.size() - names.size()) : "";
    return fmt::format("The rules library {} lacks {} of its {} entry points: {}{}.", library.GetFile().string(),
                       missing.size(), k_entryPointNames.size(), fmt::join(names, ", "), more);
}

} // namespace

void InitializeKestrovanLib::Build(engine::Scene& scene) {
    scene.CreateObject("Initialize KestrovanLib").AddComponent<InitializeKestrovanLib>();
}

void InitializeKestrovanLib::OnCreate() {
    engine::Log& log = GetEngine().GetLog();
    const engine::Services& services = GetEngine().GetServices();
    const std::filesystem::path dataPath = services.Get<engine::Folders>().data / k_scriptFolder;
    auto& library = services.Get<KestrovanLib>();

    log.Info("Initializing KestrovanLib...");
    if (std::optional<std::string> fault = FindFault(library)) {
        log.Error("KestrovanLib: {}", *fault);
        // The loading screen shows the reason, and the run ends as a failure.
        GetEngine().SetFailure(std::move(*fault));
        return;
    }
    log.Info("        dataPath = {}", dataPath.string());
    log.Info("        processorCount = {}", engine::Device::GetProcessorCount());
    log.Info("    KestrovanLib.Initialize:");
    services.Get<LibraryLifetime>().Initialize(dataPath);
    log.Info("    KestrovanLib.SetSaveDataFunc:");
    SaveWriter::Register(GetEngine());
    log.Info("    KestrovanLib.SetGameOptionsListener:");
    library.SetGameOptionsListener(nullptr);
    log.Info("Initialized");
}

} // namespace kestrovan

#include "library/startup/InitializeKestrovanLib.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/storage/Folders.h"
#include "library/KestrovanLib.h"
#include "library/saves/SaveWriter.h"
#include "library/startup/LibraryLifetime.h"

namespace kestrovan {

void InitializeKestrovanLib::Build(engine::Scene& scene) {
    scene.CreateObject("Initialize KestrovanLib").AddComponent<InitializeKestrovanLib>();
}

void InitializeKestrovanLib::OnCreate() {
    engine::Log& log = GetEngine().GetLog();
    const engine::Services& services = GetEngine().GetServices();
    const std::filesystem::path dataPath = services.Get<engine::Folders>().data / k_scriptFolder;

    log.Info("Initializing KestrovanLib...");
    log.Info("        dataPath = {}", dataPath.string());
    log.Info("        processorCount = {}", engine::Device::GetProcessorCount());
    log.Info("    KestrovanLib.Initialize:");
    services.Get<LibraryLifetime>().Initialize(dataPath);
    log.Info("    KestrovanLib.SetSaveDataFunc:");
    SaveWriter::Register(GetEngine());
    log.Info("    KestrovanLib.SetGameOptionsListener:");
    services.Get<KestrovanLib>().SetGameOptionsListener(nullptr);
    log.Info("Initialized");
}

} // namespace kestrovan

#include "library/saves/SaveWriter.h"

#include "engine/core/Engine.h"
#include "library/KestrovanLib.h"
#include "library/saves/SaveDestination.h"

namespace kestrovan {

void SaveWriter::Register(engine::Engine& engine) {
    engine.GetServices().Get<KestrovanLib>().SetSaveDataFunc(std::bind_front(&OnSaveData, std::ref(engine)));
}

void SaveWriter::OnSaveData(engine::Engine& engine, std::span<const std::byte> worldData,
                            const ShortSaveStruct& record) {
    const auto* destination = engine.GetInstances().Find<SaveDestination>();
    const SaveFiles files = destination ? destination->GetSaveFiles() : SaveFiles();
    if (files.shortFile.empty() || files.fullFile.empty())
        return;
    // The names stay set when an offline game is left, and an online game must not overwrite that slot.
    if (engine.GetServices().Get<KestrovanLib>().GetIsOnlineGame())
        return;
    if (const auto written = files.Write(worldData, record); !written)
        engine.GetLog().Error("OnSaveData: {}", written.GetError().message);
}

} // namespace kestrovan

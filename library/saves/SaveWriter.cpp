#include "library/saves/SaveWriter.h"

#include "engine/core/Engine.h"
#include "library/KestrovanLib.h"
#include "library/saves/SaveDestination.h"
#include "library/saves/SaveQueue.h"

namespace kestrovan {
namespace {

SaveQueue& GetQueue(engine::Engine& engine) {
    engine::Services& services = engine.GetServices();
    // A save made while the services go, when the library shuts down, finds none and is still written.
    SaveQueue* queue = services.Find<SaveQueue>();
    return queue ? *queue : services.Emplace<SaveQueue>(engine);
}

} // namespace

void SaveWriter::Register(engine::Engine& engine) {
    GetQueue(engine);
    engine.GetServices().Get<KestrovanLib>().SetSaveDataFunc(
        [&engine](std::span<const std::byte> worldData, const ShortSaveStruct& record) {
            OnSaveData(engine, worldData, record);
        });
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
    GetQueue(engine).Add(files, worldData, record);
}

void SaveWriter::Drain(engine::Engine& engine) {
    if (auto* queue = engine.GetServices().Find<SaveQueue>())
        queue->Drain();
}

} // namespace kestrovan

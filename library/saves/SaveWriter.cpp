#include "library/saves/SaveWriter.h"

#include "engine/core/Engine.h"
#include "library/KestrovanLib.h"
#include "library/saves/SaveDestination.h"
#include "library/saves/SaveReport.h"

namespace kestrovan {

void SaveWriter::Register(engine::Engine& engine) {
    engine.GetServices().Get<KestrovanLib>().SetSaveDataFunc(
        [&engine](std::span<const std::byte> worldData, const ShortSaveStruct& record) {
            // The library has nothing to do with the outcome, which the log and the report have had.
            static_cast<void>(OnSaveData(engine, worldData, record));
        });
}

engine::Result<> SaveWriter::OnSaveData(engine::Engine& engine, std::span<const std::byte> worldData,
                                        const ShortSaveStruct& record) {
    const auto* destination = engine.GetInstances().Find<SaveDestination>();
    const SaveFiles files = destination ? destination->GetSaveFiles() : SaveFiles();
    if (files.shortFile.empty() || files.fullFile.empty())
        return {};
    // The names stay set when an offline game is left, and an online game must not overwrite that slot.
    if (engine.GetServices().Get<KestrovanLib>().GetIsOnlineGame())
        return {};
    engine::Result<> written = files.Write(worldData, record);
    if (!written)
        engine.GetLog().Error("OnSaveData: {}", written.GetError().message);
    if (auto* report = engine.GetInstances().Find<SaveReport>()) {
        if (written)
            report->OnSaveWritten();
        else
            report->OnSaveFailed(written.GetError().message);
    }
    return written;
}

} // namespace kestrovan

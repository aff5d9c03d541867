#include "bench/support/WidgetScreen.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/InstallUi.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr Microseconds k_frameTime = 16'667;

/// Whole headless frames at full HD; the target is under 8 ms. This program does nothing else, so under
/// `/usr/bin/time -f %M` it also gives the peak memory of a process that shows the screen; the target is under 80 MB.
void WidgetScreenInSoftware(benchmark::State& state) {
    const test::TemporaryFolder folder;
    Engine engine;
    engine.GetServices().Emplace<Folders>(Folders{.assets = folder.GetPath()});
    engine.GetServices().Emplace<SettingsStore>(folder / "settings.txt", engine.GetLog());
    InstallUi(engine);
    if (const Result<> installed = InstallHeadlessBackend(engine, {}); !installed)
        return state.SkipWithError(installed.GetError().message.c_str());
    engine.GetScenes().GetActiveScene().AddObject(bench::BuildWidgetScreen(engine));
    engine.RunFrame(k_frameTime);

    for (auto _ : state)
        engine.RunFrame(k_frameTime);
}
BENCHMARK(WidgetScreenInSoftware)->Unit(benchmark::kMillisecond);

} // namespace

#include "engine/core/Log.h"
#include "library/saves/SaveFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

// The files go to the system's temporary folder. Where that is held in memory, point TMPDIR at a disk.

namespace {

constexpr std::size_t k_worldDataSize = 64 * 1024;

void WriteAndReadBack(benchmark::State& state, engine::Flush flush) {
    const test::TemporaryFolder folder;
    const auto files = kestrovan::SaveFiles::ForSlot(folder.GetPath(), 1);
    const engine::Bytes worldData(k_worldDataSize, std::byte{1});
    const kestrovan::ShortSaveStruct record{.player1Name = "Player 1", .player2Name = "Player 2"};
    engine::Log log;
    for (auto _ : state) {
        const auto summary = files.Write(worldData, record, flush) ? files.ReadSummary(log) : std::nullopt;
        engine::Check(summary && files.ReadWorldData(summary->savedDataSize), "The save must read back.");
    }
}

BENCHMARK_CAPTURE(WriteAndReadBack, Flushed, engine::Flush::ToDisk)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteAndReadBack, NotFlushed, engine::Flush::No)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

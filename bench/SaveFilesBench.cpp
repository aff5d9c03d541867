#include "engine/core/Log.h"
#include "library/saves/SaveFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

// The files go to the system's temporary folder. Where that is held in memory, point TMPDIR at a disk.

namespace {

constexpr std::size_t k_worldDataSize = 64 * 1024;

struct SavedSlot {
    test::TemporaryFolder folder;
    kestrovan::SaveFiles files = kestrovan::SaveFiles::ForSlot(folder.GetPath(), 1);
    engine::Bytes worldData = engine::Bytes(k_worldDataSize, std::byte{1});
    kestrovan::ShortSaveStruct record{.player1Name = "Player 1", .player2Name = "Player 2"};

    void Write(engine::Flush flush) const {
        engine::Check(static_cast<bool>(files.Write(worldData, record, flush)), "The save must work.");
    }
};

void Write(benchmark::State& state, engine::Flush flush) {
    const SavedSlot slot;
    for (auto _ : state)
        slot.Write(flush);
}

void ReadBack(benchmark::State& state) {
    const SavedSlot slot;
    slot.Write(engine::Flush::No);
    engine::Log log;
    for (auto _ : state) {
        const auto summary = slot.files.ReadSummary(log);
        engine::Check(summary && slot.files.ReadWorldData(summary->savedDataSize), "The save must read back.");
    }
}

// Three flushes: the two contents before the renames, and the folder once after them.
BENCHMARK_CAPTURE(Write, Flushed, engine::Flush::ToDisk)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, NotFlushed, engine::Flush::No)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBack)->Unit(benchmark::kMicrosecond);

} // namespace

#include "bench/support/BenchmarkRun.h"
#include "engine/core/Log.h"
#include "library/saves/SaveFiles.h"
#include "library/saves/SummaryFile.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// The files go to the system's temporary folder. Where that is held in memory, point TMPDIR at a disk. On a disk that
// others use too, add --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true, so that the save and the
// bare sequence meet the disk in the same state.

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

void WriteAndFlush(int folder, const char* name, const engine::Bytes& content) {
    const int file = openat(folder, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    engine::Check(file >= 0 && write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0 &&
                      close(file) == 0,
                  "The bare save must write.");
}

// The fewest steps that keep the pair safe, with none of the checks and reports of a save: the same two contents each
// written and flushed, the two renames, and one flush of the folder.
void BareSequence(benchmark::State& state) {
    const SavedSlot slot;
    const engine::Bytes summary =
        kestrovan::FormatSummary(kestrovan::MakeStoredSummary(slot.record, static_cast<std::int32_t>(k_worldDataSize)));
    const int folder = open(slot.folder.GetPath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto _ : state) {
        WriteAndFlush(folder, "Save1Full.dat.new", slot.worldData);
        WriteAndFlush(folder, "Save1Short.dat.new", summary);
        engine::Check(renameat(folder, "Save1Full.dat.new", folder, "Save1Full.dat") == 0 &&
                          renameat(folder, "Save1Short.dat.new", folder, "Save1Short.dat") == 0 && fsync(folder) == 0,
                      "The bare save must rename.");
    }
    close(folder);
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
BENCHMARK(BareSequence)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Write, NotFlushed, engine::Flush::No)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBack)->Unit(benchmark::kMicrosecond);

constexpr bench::Goal k_goals[] = {
    {"a flushed save beside the bare sequence of its flushes and renames", "Write/Flushed", "BareSequence", 1.10},
};

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv, k_goals);
}

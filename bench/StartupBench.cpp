#include "tests/support/ClientProcess.h"

#include <benchmark/benchmark.h>

namespace {

/// From the start of the process to its end, with one frame drawn in between. The target is under 200 ms.
void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (test::ClientProcess({"--headless", "--frames", "1"}).WaitForExitCode() != 0) {
            state.SkipWithError("The client failed.");
            break;
        }
    }
}
BENCHMARK(StartToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

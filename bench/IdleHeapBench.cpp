#include "tests/support/ClientProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr double k_goalMegabytes = 45;
constexpr double k_bytesPerMegabyte = 1e6;

/// The value of the first line of a file in /proc that starts with the key.
std::string ReadProcField(const char* path, std::string_view key) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(key))
            return line.substr(line.find_first_not_of(" \t", line.find(':') + 1));
    }
    return "unknown";
}

const std::vector<std::string> k_arguments = {"--headless", "--seed", "3", "--frames", "900"};

std::string DescribeCommand() {
    std::string command = "kestrovan";
    for (const std::string& argument : k_arguments)
        command += " " + argument;
    return command;
}

const bool s_bContext = [] {
    benchmark::AddCustomContext("cpu_model", ReadProcField("/proc/cpuinfo", "model name"));
    benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
    benchmark::AddCustomContext("memory", ReadProcField("/proc/meminfo", "MemTotal"));
    benchmark::AddCustomContext("build_type", KESTROVAN_BUILD_TYPE);
    benchmark::AddCustomContext("command", "LD_PRELOAD=libHeapPeak.so " + DescribeCommand());
    return true;
}();

/// The most heap that the client holds at any moment from its start to a board that waits for the player, headless,
/// counted by a preloaded allocator's counter: the goal is under 45 MB.
void IdleClientPeakHeap(benchmark::State& state) {
    for (auto _ : state) {
        const test::TemporaryFolder folder;
        const std::string report = (folder.GetPath() / "peak").string();
        test::ClientProcess client(k_arguments,
                                   {"LD_PRELOAD=" KESTROVAN_HEAP_PEAK_LIBRARY, "HEAP_PEAK_FILE=" + report});
        if (client.WaitForExitCode() != 0) {
            state.SkipWithError("The client failed.");
            return;
        }
        std::ifstream file(report);
        double bytes = 0;
        if (!(file >> bytes)) {
            state.SkipWithError("The counter wrote no peak.");
            return;
        }
        const double megabytes = bytes / k_bytesPerMegabyte;
        state.counters["peak_heap_MB"] = megabytes;
        state.counters["of_goal"] = megabytes / k_goalMegabytes;
        state.SetLabel(fmt::format("goal < {} MB {}", k_goalMegabytes, megabytes < k_goalMegabytes ? "met" : "missed"));
    }
}
BENCHMARK(IdleClientPeakHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

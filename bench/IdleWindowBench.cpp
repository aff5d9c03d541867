#include "tests/support/ClientProcess.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// The processor time that a process has taken so far, from its line in /proc.
std::chrono::duration<double> ReadProcessorTime(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(file, line);
    // The name in parentheses may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 0; i < 13 && fields >> field; ++i) {
        if (i >= 11)
            ticks += std::stod(field);
    }
    return std::chrono::duration<double>(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

/// The client in a window that nobody touches, on the board of a game that waits for the player, measured by the
/// processor time of its process over ten seconds. The target is under 2 % of a core. The window is SDL's own in
/// memory with the software renderer, so that no display is needed and the drawing is not hidden in a GPU.
void IdleWindow(benchmark::State& state) {
    constexpr auto k_measured = 10s;
    constexpr auto k_probe = 2s;
    constexpr int k_mostProbes = 60;
    for (auto _ : state) {
        const test::ClientProcess client({"--seed", "3"}, {"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software"});
        // Past the loading screen and the flight of the pieces to their places, which take a while in software.
        for (int probe = 0; probe < k_mostProbes; ++probe) {
            const auto start = ReadProcessorTime(client.GetId());
            std::this_thread::sleep_for(k_probe);
            if (ReadProcessorTime(client.GetId()) - start < k_probe / 10)
                break;
        }
        const auto before = ReadProcessorTime(client.GetId());
        std::this_thread::sleep_for(k_measured);
        const auto taken = ReadProcessorTime(client.GetId()) - before;
        state.SetIterationTime(taken.count());
        state.counters["core_percent"] = 100 * taken.count() / std::chrono::duration<double>(k_measured).count();
    }
}
BENCHMARK(IdleWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

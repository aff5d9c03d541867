#include "board/KestrovanGame.h"
#include "engine/core/Engine.h"
#include "library/GameOptions.h"
#include "tests/player/WholeGame.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <span>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

double GetPeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The frame times of one game, each from the end of a frame to the end of the next, less the time that the player and
/// the game's checks took in it.
struct FrameTimes {
    std::vector<double> milliseconds;
    double harnessMilliseconds = 0;
    std::optional<double> playableAfter;
    /// The first frame that showed a playable board.
    std::size_t playableFrame = 0;
    Clock::time_point start = Clock::now();
    Clock::time_point lastEnd = start;
    std::vector<engine::Subscription> hooks;

    double GetQuantile(double quantile) {
        std::ranges::sort(milliseconds);
        return milliseconds.empty()
                   ? 0
                   : milliseconds[static_cast<std::size_t>(quantile * static_cast<double>(milliseconds.size() - 1))];
    }
};

/// A whole game of the player through the client, with every frame drawn at full HD in the software renderer of a
/// headless run, on one core: the median, the 99th percentile and the worst frame (the targets are under 8 and 16 ms),
/// the worst frame once the board is playable, the time from the start of the client to a board that offers its first
/// decision, and the peak memory of the process.
void WholeGameInSoftware(benchmark::State& state) {
    const test::TemporaryFolder home;
    const test::ScopedEnvironment environment[]{
        {"XDG_DATA_HOME", home / "data"}, {"XDG_CONFIG_HOME", home / "config"}, {"SDL_AUDIODRIVER", "dummy"}};
    FrameTimes times;
    // The game that the player program plays with the first seed: the Jihadist against the bot.
    player::WholeGame game{
        .game = {.opponent = kestrovan::PlayerType::Bot, .scenario = static_cast<std::uint32_t>(state.range(0))},
        .seed = static_cast<std::uint64_t>(state.range(1)),
        .frameLimit = 20'000,
        .windowSize = {.width = 1920, .height = 1080},
        .bDrawEveryFrame = true};
    game.onHarnessTime = [&times](std::chrono::nanoseconds spent) {
        times.harnessMilliseconds = Milliseconds(spent).count();
    };
    game.onStart = [&times](engine::Engine& engine) {
        times.hooks.push_back(engine.GetPhase(engine::FramePhase::End).Add([&times, &engine] {
            const Clock::time_point now = Clock::now();
            times.milliseconds.push_back(Milliseconds(now - times.lastEnd).count() - times.harnessMilliseconds);
            times.lastEnd = now;
            const kestrovan::KestrovanGame* board = kestrovan::KestrovanGame::Find(engine);
            if (!times.playableAfter && board && board->IsInitialized() &&
                engine.GetServices().Get<kestrovan::GameOptions>().GetOptionCount() > 0) {
                times.playableAfter = Milliseconds(now - times.start).count();
                times.playableFrame = times.milliseconds.size() - 1;
            }
        }));
    };
    player::GameOutcome outcome;
    for (auto _ : state)
        outcome = player::PlayWholeGame(game);
    if (!outcome.IsClean())
        state.SkipWithError(outcome.Describe(game).c_str());
    // The frames before the board is playable load it behind the loading screen, and count in playable_ms.
    const std::span<const double> playing = std::span(times.milliseconds).subspan(times.playableFrame);
    state.counters["worst_playing_ms"] = playing.empty() ? 0 : *std::ranges::max_element(playing);
    // The first frame holds the start of the client.
    if (!times.milliseconds.empty())
        times.milliseconds.erase(times.milliseconds.begin());
    state.counters["frames"] = static_cast<double>(times.milliseconds.size());
    state.counters["median_ms"] = times.GetQuantile(0.5);
    state.counters["p99_ms"] = times.GetQuantile(0.99);
    state.counters["worst_ms"] = times.GetQuantile(1);
    state.counters["playable_ms"] = times.playableAfter.value_or(0);
    state.counters["peak_MB"] = GetPeakMemoryMegabytes();
}
BENCHMARK(WholeGameInSoftware)->Args({1, 1})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

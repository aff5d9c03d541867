#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "library/GameOptions.h"
#include "shell/LoadLevelSplashScreen.h"
#include "tests/player/WholeGame.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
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

constexpr double k_inputGoalMilliseconds = 1000;
constexpr double k_setupEndGoalMilliseconds = 2500;
constexpr double k_setupGoalSeconds = 1.5;

/// When the start of a game reached each of its steps.
struct StartTimes {
    Clock::time_point start = Clock::now();
    /// The first frame that takes input: the loading screen is gone and the board is up.
    std::optional<double> inputAfter;
    std::optional<double> setupEndAfter;
    /// Game time, in which the set-up's moves run.
    double inputGameSeconds = 0;
    double setupGameSeconds = 0;
    bool bSkipped = false;
    std::vector<engine::Subscription> hooks;
};

std::string_view Judge(double value, double goal) {
    return value < goal ? "met" : "missed";
}

/// From the start of the client to the first frame that takes input, and to the end of the board's set-up animation,
/// headless at full HD with every frame drawn, at the slowest speed setting, which a new player has. A headless run
/// steps its clock by a fixed frame whatever the frames take, while a window's follows real time; so the end of the
/// set-up is counted as a window shows it, the wall time to the first input frame and then the set-up's game time.
/// The goals are under 1 s and 2.5 s, and the set-up within 1.5 s of the first input frame.
void StartToAPlayableBoard(benchmark::State& state) {
    const test::TemporaryFolder home;
    const test::ScopedEnvironment environment[]{
        {"XDG_DATA_HOME", home / "data"}, {"XDG_CONFIG_HOME", home / "config"}, {"SDL_AUDIODRIVER", "dummy"}};
    StartTimes times;
    player::WholeGame game{.game = {.opponent = kestrovan::PlayerType::Bot, .scenario = 1},
                           .seed = 1,
                           .frameLimit = 2'000,
                           .windowSize = {.width = 1920, .height = 1080},
                           .bDrawEveryFrame = true};
    game.shouldStop = [&times] { return times.setupEndAfter.has_value(); };
    game.onStart = [&times](engine::Engine& engine) {
        // After the player's own hook, which asks for the fastest moves.
        times.hooks.push_back(engine.GetPhase(engine::FramePhase::Begin).Add([&engine] {
            engine.GetServices().Get<engine::SettingsStore>().SetInt(
                kestrovan::KestrovanAnimationManager::k_speedSetting, 0);
        }));
        times.hooks.push_back(engine.GetPhase(engine::FramePhase::End).Add([&times, &engine] {
            const kestrovan::KestrovanGame* board = kestrovan::KestrovanGame::Find(engine);
            const auto* loading = kestrovan::LoadLevelSplashScreen::instance(engine);
            if (!board || !board->IsInitialized() || (loading && !loading->m_bLoadSequenceComplete))
                return;
            const double now = Milliseconds(Clock::now() - times.start).count();
            const double gameSeconds = engine.GetClock().GetTime();
            if (!times.inputAfter) {
                times.inputAfter = now;
                times.inputGameSeconds = gameSeconds;
            }
            times.bSkipped = times.bSkipped || board->IsSkippingSetup();
            if (!times.setupEndAfter && !board->IsSetupUnderWay()) {
                times.setupEndAfter = now;
                times.setupGameSeconds = gameSeconds - times.inputGameSeconds;
            }
        }));
    };
    for (auto _ : state)
        player::PlayWholeGame(game);
    if (!times.inputAfter || !times.setupEndAfter) {
        state.SkipWithError("The board never took input or its set-up never ended.");
        return;
    }
    const double setupEnd = *times.inputAfter + times.setupGameSeconds * 1000;
    state.counters["input_ms"] = *times.inputAfter;
    state.counters["setup_s"] = times.setupGameSeconds;
    state.counters["setup_end_ms"] = setupEnd;
    state.counters["setup_end_wall_ms"] = *times.setupEndAfter;
    state.SetLabel(fmt::format("input < {} ms {}; set-up end < {} ms {}; set-up < {} s {}{}", k_inputGoalMilliseconds,
                               Judge(*times.inputAfter, k_inputGoalMilliseconds), k_setupEndGoalMilliseconds,
                               Judge(setupEnd, k_setupEndGoalMilliseconds), k_setupGoalSeconds,
                               Judge(times.setupGameSeconds, k_setupGoalSeconds),
                               times.bSkipped ? "; the player skipped the set-up" : ""));
}
BENCHMARK(StartToAPlayableBoard)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

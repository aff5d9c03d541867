#include "bench/support/BenchmarkRun.h"
#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "library/GameOptions.h"
#include "shell/LoadLevelSplashScreen.h"
#include "tests/player/WholeGame.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <span>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The process's peak of resident memory since the last ResetPeakMemory, from VmHWM in /proc.
double GetPeakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

/// So that each benchmark of the process reports a peak of its own, and not that of the one before it.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// A line for each goal that the benchmark measures: met or missed, and the ratio of the measure to the goal.
void ReportGoal(std::string_view renderer, std::string_view goal, double measured, double limit,
                std::string_view unit) {
    fmt::print("window, {}: {} {} ({:.1f} {} against a goal under {:g} {}: {:.2f} x)\n", renderer, goal,
               measured < limit ? "met" : "missed", measured, unit, limit, unit, measured / limit);
}

double GetQuantile(std::vector<double> values, double quantile) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[static_cast<std::size_t>(quantile * static_cast<double>(values.size() - 1))];
}

/// The frame times of one game, less the time that the player and the game's checks took in each. Headless, a frame
/// lasts from the end of the last to its own end; in a window, from its beginning, since the time between two frames
/// is spent asleep, waiting for the display or for input.
struct FrameTimes {
    std::vector<double> milliseconds;
    double harnessMilliseconds = 0;
    std::optional<Clock::time_point> frameBegin;
    std::optional<double> firstFrameAfter;
    /// The first frame that takes input: the loading screen is gone and the board is up, its set-up skippable.
    std::optional<double> inputAfter;
    std::optional<double> setupEndAfter;
    /// The first frame that offers a decision, which comes only once the set-up has played.
    std::optional<double> playableAfter;
    /// The first frame that showed a playable board.
    std::size_t playableFrame = 0;
    Clock::time_point start = Clock::now();
    Clock::time_point lastEnd = start;
    std::vector<engine::Subscription> hooks;
};

/// Where the time of each frame went, between the ends of the frame's phases, for the slowest frames of a game that
/// KESTROVAN_SLOWEST_FRAMES=N asks to be printed: a worst frame is found by its phase before any profiler is started.
class PhaseBreakdown {
public:
    static std::optional<std::size_t> GetRequestedCount() {
        const char* count = std::getenv("KESTROVAN_SLOWEST_FRAMES");
        return count ? std::optional<std::size_t>(std::strtoul(count, nullptr, 10)) : std::nullopt;
    }

    /// After the hooks of each phase, so that each mark ends its phase: the backend installs its own as the client
    /// starts to run, so the marks follow from its first frame.
    void Watch(engine::Engine& engine, std::vector<engine::Subscription>& hooks) {
        hooks.push_back(engine.GetPhase(engine::FramePhase::Begin).Add([this, &engine, &hooks] {
            if (std::exchange(m_bWatching, true))
                return;
            for (const engine::FramePhase phase : k_phases)
                hooks.push_back(engine.GetPhase(phase).Add(
                    [this, phase] { m_current[static_cast<std::size_t>(phase)] = Clock::now(); }));
        }));
    }

    /// At the end of a frame that began at `begin` and whose harness took `harnessMilliseconds`.
    void EndFrame(std::size_t frame, Clock::time_point begin, Clock::time_point end, double harnessMilliseconds) {
        // The first frame runs before the marks.
        if (m_current.front() < begin)
            return;
        Frame record{.frame = frame, .begin = begin};
        Clock::time_point from = begin;
        for (std::size_t i = 0; i < std::size(k_phases); ++i) {
            const Clock::time_point to = i + 1 == std::size(k_phases) ? end : m_current[i];
            record.phases[i] = Milliseconds(to - from).count();
            from = to;
        }
        record.phases.back() -= harnessMilliseconds;
        for (const double phase : record.phases)
            record.total += phase;
        m_frames.push_back(record);
    }

    void Print(std::size_t count) {
        std::ranges::sort(m_frames, std::greater{}, &Frame::total);
        fmt::print("slowest frames: frame total | begin (events, loads) input update+layout draw-list present end | "
                   "start on the monotonic clock, which perf record -k mono stamps its samples with\n");
        for (const Frame& frame : std::span(m_frames).first(std::min(count, m_frames.size())))
            fmt::print("  {:6} {:6.2f} | {:6.2f} {:6.2f} {:6.2f} {:6.2f} {:6.2f} {:6.2f} | at {:.6f} s\n", frame.frame,
                       frame.total, frame.phases[0], frame.phases[1], frame.phases[2], frame.phases[3], frame.phases[4],
                       frame.phases[5], std::chrono::duration<double>(frame.begin.time_since_epoch()).count());
    }

private:
    static constexpr engine::FramePhase k_phases[]{engine::FramePhase::Begin,   engine::FramePhase::Input,
                                                   engine::FramePhase::Layout,  engine::FramePhase::Draw,
                                                   engine::FramePhase::Present, engine::FramePhase::End};
    struct Frame {
        std::size_t frame = 0;
        Clock::time_point begin;
        double total = 0;
        std::array<double, std::size(k_phases)> phases{};
    };
    std::array<Clock::time_point, std::size(k_phases)> m_current{};
    std::vector<Frame> m_frames;
    bool m_bWatching = false;
};

struct Measured {
    double firstFrame = 0;
    double input = 0;
    double setupEnd = 0;
    double p99Playing = 0;
    double worstPlaying = 0;
    double peak = 0;
};

/// Plays the game of the benchmark's arguments (scenario, seed) at full HD with every frame drawn, and sets its
/// counters.
Measured MeasureWholeGame(benchmark::State& state, bool bWindow) {
    const test::TemporaryFolder home;
    const test::ScopedEnvironment environment[]{
        {"XDG_DATA_HOME", home / "data"}, {"XDG_CONFIG_HOME", home / "config"}, {"SDL_AUDIODRIVER", "dummy"}};
    ResetPeakMemory();
    FrameTimes times;
    const std::optional<std::size_t> slowestCount = PhaseBreakdown::GetRequestedCount();
    PhaseBreakdown breakdown;
    // The game that the player program plays with the first seed: the Jihadist against the bot.
    player::WholeGame game{
        .game = {.opponent = kestrovan::PlayerType::Bot, .scenario = static_cast<std::uint32_t>(state.range(0))},
        .seed = static_cast<std::uint64_t>(state.range(1)),
        .frameLimit = 20'000,
        .windowSize = {.width = 1920, .height = 1080},
        .bDrawEveryFrame = true,
        .bWindow = bWindow};
    game.onHarnessTime = [&times](std::chrono::nanoseconds spent) {
        times.harnessMilliseconds = Milliseconds(spent).count();
    };
    game.onStart = [&times, &breakdown, slowestCount, bWindow](engine::Engine& engine) {
        if (slowestCount)
            breakdown.Watch(engine, times.hooks);
        if (bWindow)
            times.hooks.push_back(
                engine.GetPhase(engine::FramePhase::Begin).Add([&times] { times.frameBegin = Clock::now(); }));
        times.hooks.push_back(engine.GetPhase(engine::FramePhase::End).Add([&times, &engine, &breakdown, slowestCount] {
            const Clock::time_point now = Clock::now();
            const Clock::time_point from = std::max(times.lastEnd, times.frameBegin.value_or(times.lastEnd));
            if (slowestCount)
                breakdown.EndFrame(times.milliseconds.size(), from, now, times.harnessMilliseconds);
            times.milliseconds.push_back(Milliseconds(now - from).count() - times.harnessMilliseconds);
            times.lastEnd = now;
            if (!times.firstFrameAfter)
                times.firstFrameAfter = Milliseconds(now - times.start).count();
            const kestrovan::KestrovanGame* board = kestrovan::KestrovanGame::Find(engine);
            const auto* loading = kestrovan::LoadLevelSplashScreen::instance(engine);
            const bool bTakesInput = board && board->IsInitialized() && !(loading && !loading->m_bLoadSequenceComplete);
            if (!times.inputAfter && bTakesInput)
                times.inputAfter = Milliseconds(now - times.start).count();
            if (!times.setupEndAfter && bTakesInput && !board->IsSetupUnderWay())
                times.setupEndAfter = Milliseconds(now - times.start).count();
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
    if (slowestCount)
        breakdown.Print(*slowestCount);
    Measured measured;
    // The frames before the board is playable load it behind the loading screen, and count in playable_ms.
    const std::span<const double> playing = std::span(times.milliseconds).subspan(times.playableFrame);
    measured.worstPlaying = playing.empty() ? 0 : *std::ranges::max_element(playing);
    measured.p99Playing = GetQuantile({playing.begin(), playing.end()}, 0.99);
    state.counters["worst_playing_ms"] = measured.worstPlaying;
    state.counters["p99_playing_ms"] = measured.p99Playing;
    // The first frame holds the start of the client.
    if (!times.milliseconds.empty())
        times.milliseconds.erase(times.milliseconds.begin());
    measured.firstFrame = times.firstFrameAfter.value_or(0);
    measured.input = times.inputAfter.value_or(0);
    measured.setupEnd = times.setupEndAfter.value_or(0);
    measured.peak = GetPeakMemoryMegabytes();
    state.counters["frames"] = static_cast<double>(times.milliseconds.size());
    state.counters["first_frame_ms"] = measured.firstFrame;
    state.counters["median_ms"] = GetQuantile(times.milliseconds, 0.5);
    state.counters["p99_ms"] = GetQuantile(times.milliseconds, 0.99);
    state.counters["worst_ms"] = GetQuantile(times.milliseconds, 1);
    state.counters["input_ms"] = measured.input;
    state.counters["setup_end_ms"] = measured.setupEnd;
    state.counters["playable_ms"] = times.playableAfter.value_or(0);
    state.counters["peak_MB"] = measured.peak;
    return measured;
}

/// A whole game of the player through the client, with every frame drawn at full HD in the software renderer of a
/// headless run, on one core: the median, the 99th percentile and the worst frame (the targets are under 8 and 16 ms),
/// the worst frame once the board is playable, the time from the start of the client to a board that offers its first
/// decision, and the peak memory of the process.
void WholeGameInSoftware(benchmark::State& state) {
    MeasureWholeGame(state, false);
}
BENCHMARK(WholeGameInSoftware)->Args({1, 1})->Iterations(1)->Unit(benchmark::kSecond);

/// The same game in a real window on a virtual X display of its own (Xvfb, whose OpenGL is Mesa's software rasteriser),
/// through SDL's event queue and in real time, with the renderer that the client chooses there (its own software
/// renderer) or, as the second argument's 1 asks, SDL's accelerated one through SDL_RENDER_DRIVER. Its first frame
/// shown, its first frame that takes input and the end of its set-up are measured from the start of the client; the
/// goals of the window are reported as met or missed.
void WholeGameInAWindow(benchmark::State& state) {
    const bool bAccelerated = state.range(2) == 1;
    const test::VirtualDisplay display("1920x1080x24");
    if (!display.IsStarted()) {
        state.SkipWithError(display.GetFailure().c_str());
        return;
    }
    const test::ScopedEnvironment renderer("SDL_RENDER_DRIVER",
                                           bAccelerated ? std::optional<std::string>("opengl") : std::nullopt);
    const Measured measured = MeasureWholeGame(state, true);
    const std::string_view rendererName = bAccelerated ? "SDL's accelerated renderer" : "the client's choice";
    state.SetLabel(std::string(rendererName));
    ReportGoal(rendererName, "first frame shown", measured.firstFrame, 150, "ms");
    // A board that offers its first decision has played its set-up, which the player may skip from the first frame
    // that takes input: that frame is what the start is measured to.
    ReportGoal(rendererName, "start to the first frame that takes input", measured.input, 1000, "ms");
    ReportGoal(rendererName, "start to the set-up's end", measured.setupEnd, 2500, "ms");
    ReportGoal(rendererName, "board frame p99 once playable", measured.p99Playing, 8, "ms");
    ReportGoal(rendererName, "worst board frame once playable", measured.worstPlaying, 16, "ms");
    ReportGoal(rendererName, "peak memory", measured.peak, 60, "MB");
}
// The software renderer first: once SDL's accelerated renderer has loaded the GL stack, it stays in the process.
BENCHMARK(WholeGameInAWindow)
    ->Args({1, 1, 0})
    ->Args({1, 1, 1})
    ->ArgNames({"scenario", "seed", "accelerated"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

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

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv);
}

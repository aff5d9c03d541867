#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr engine::Microseconds k_frameTime = 16'667;

class Idle final : public engine::Component {};

class Stepping final : public engine::Component {
    void FrameStep() override { ++m_steps; }
    long m_steps = 0;
};

// The script idle-frame-instructions counts what happens inside this function, which it finds by name.
[[gnu::noinline]] void RunMeasuredFrame(engine::Engine& engine) {
    engine.RunFrame(k_frameTime);
}

template <class Behaviour>
void Frame(benchmark::State& state) {
    engine::Engine engine;
    for (long i = 0; i < state.range(0); ++i)
        engine.GetScenes().GetActiveScene().CreateObject("object").AddComponent<Behaviour>();
    engine.RunFrame(k_frameTime);

    for (auto _ : state)
        RunMeasuredFrame(engine);
    state.counters["per_component"] = {static_cast<double>(state.range(0)),
                                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

// The iterations are fixed so that the instruction counts of the two sizes can be compared.
BENCHMARK(Frame<Idle>)->Arg(100)->Arg(10'000)->Iterations(100'000);
BENCHMARK(Frame<Stepping>)->Arg(10'000);

} // namespace

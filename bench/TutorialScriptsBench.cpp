#include "bench/support/BenchmarkRun.h"
#include "tutorials/scripts/TutorialScriptFiles.h"
#include "tutorials/scripts/TutorialScriptParser.h"
#include "tutorials/scripts/TutorialScriptTable.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

/// The work that the five tables do on their first use, done again in each iteration: every built-in script parsed
/// from its text into steps.
void ParseAllScripts(benchmark::State& state) {
    std::size_t steps = 0;
    for (auto _ : state) {
        steps = 0;
        for (const kestrovan::TutorialScriptFile& file : kestrovan::GetTutorialScriptFiles()) {
            auto parsed = kestrovan::TutorialScriptParser::Parse(file.name, file.text);
            if (!parsed) {
                state.SkipWithError(parsed.GetError().message.c_str());
                return;
            }
            steps += parsed->steps.size();
            benchmark::DoNotOptimize(parsed);
        }
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(ParseAllScripts)->Unit(benchmark::kMillisecond);

/// The tables themselves, asked for the first time in the process, as the tutorial start does: this can run once.
void FirstUseOfTheTables(benchmark::State& state) {
    const std::array tables{&kestrovan::TutorialSteps0::m_TutorialSteps, &kestrovan::TutorialSteps1::m_TutorialSteps,
                            &kestrovan::TutorialSteps2::m_TutorialSteps, &kestrovan::TutorialSteps3::m_TutorialSteps,
                            &kestrovan::TutorialSteps_StrategyUS3::m_TutorialSteps};
    for (auto _ : state)
        for (const kestrovan::TutorialScriptTable* table : tables)
            benchmark::DoNotOptimize(table->Steps().data());
}
BENCHMARK(FirstUseOfTheTables)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr bench::Goal k_goals[] = {
    {.description = "the five scripts parse in under 5 ms", .measured = "ParseAllScripts", .maxMilliseconds = 5},
    {.description = "the tables' first use takes under 5 ms", .measured = "FirstUseOfTheTables", .maxMilliseconds = 5},
};

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv, k_goals);
}

#include "engine/core/Engine.h"
#include "engine/resources/TextTables.h"
#include "framework/localization/LocalizationService.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

/// Every allocation of the program, so that a benchmark can show that its loop makes none.
std::atomic<std::size_t> s_allocations = 0;

const std::filesystem::path k_tables = std::filesystem::path(KESTROVAN_ASSETS) / engine::TextTables::k_folder;

engine::Log MakeSilentLog() {
    return engine::Log([](engine::LogLevel, std::string_view) {});
}

/// Reads the eight shipped worksheets into a fresh engine and loads the English texts from them.
void LoadShippedWorksheets(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine engine(MakeSilentLog());
        engine.GetServices().Emplace<engine::TextTables>(k_tables, engine.GetLog());
        benchmark::DoNotOptimize(&kestrovan::LocalizationService::Instance(engine));
    }
}
BENCHMARK(LoadShippedWorksheets)->Unit(benchmark::kMillisecond);

/// Texts as the board and the log give them: a key, a key with arguments, a country in a sentence, plain text.
constexpr std::string_view k_texts[] = {
    "${Card057_Title}",
    "${Key_Turn} 4",
    "Jihad in <color=#FF7F00>${Country_GulfStates}</color>",
    "${EndTurn_FundingDown:$[Country_Iraq]:3}",
    "${Key_Setup}",
    "A plain line of the log without any markup at all",
    "${Card012_Text}",
    "${OPS_US_WoIFail_Schengen} ${Country_Germany}",
};
constexpr std::size_t k_conversions = 10'000;

/// Expands 10,000 typical texts; the counter shows the allocations of the loop after the first round.
void ExpandTypicalTexts(benchmark::State& state) {
    engine::Engine engine(MakeSilentLog());
    engine.GetServices().Emplace<engine::TextTables>(k_tables, engine.GetLog());
    kestrovan::LocalizationService& service = kestrovan::LocalizationService::Instance(engine);
    for (const std::string_view text : k_texts)
        benchmark::DoNotOptimize(service.ConvertLocalizationKeysWithStringBuilder(text));

    const std::size_t before = s_allocations;
    for (auto _ : state) {
        for (std::size_t i = 0; i < k_conversions; ++i)
            benchmark::DoNotOptimize(service.ConvertLocalizationKeysWithStringBuilder(k_texts[i % std::size(k_texts)]));
    }
    state.counters["allocations"] = static_cast<double>(s_allocations - before);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * k_conversions));
}
BENCHMARK(ExpandTypicalTexts)->Unit(benchmark::kMillisecond);

} // namespace

// GCC takes the replaced operators for a mismatch of new and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++s_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

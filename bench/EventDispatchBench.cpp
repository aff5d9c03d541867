#include "bench/support/BenchmarkRun.h"
#include "engine/core/Engine.h"
#include "library/GameEventBuffer.h"
#include "library/events/GameEvent.h"
#include "library/records/Prototypes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

namespace {

using namespace kestrovan;
using GameEvent::OperationsDisplay;

constexpr std::int32_t k_eventCount = k_eventBufferBytes / (sizeof(EventHeader) + sizeof(OperationsDisplay));

class Overlay final : public engine::HandleTarget {
public:
    // The event is the handler's own copy of the record, and this keeps the compiler from leaving the copy out.
    void HandleEventOperationsDisplay(const OperationsDisplay& event, GameEventFeedback&) {
        benchmark::DoNotOptimize(&event);
    }
};

struct Batch {
    std::vector<std::byte> bytes;
    std::int32_t count = 0;
};

Batch MakeFullBatch() {
    Batch batch;
    for (; batch.count < k_eventCount; ++batch.count)
        AppendEvent(batch.bytes, OperationsDisplay{.target_country_index = batch.count});
    return batch;
}

/// The events of a game of the stand-in's bot against itself, back to back until they fill a buffer.
Batch MakeGameBatch() {
    entry::Initialize((std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets") / "Lua").c_str(), 1);
    const GameParameters parameters{.scenario = 1, .deckCount = 3};
    const AppPlayerData players[] = {{.id = k_firstOfflinePlayerID, .playerType = PlayerType::Bot},
                                     {.id = k_secondOfflinePlayerID, .playerType = PlayerType::Bot}};
    entry::StartGame(&parameters, k_maxGamePlayers, players, 1);
    Batch batch;
    std::array<std::byte, k_eventBufferBytes> buffer;
    for (int update = 0; update < 10'000; ++update) {
        std::span<const std::byte> rest = buffer;
        for (int count = entry::UpdateGame(buffer.data(), k_eventBufferBytes); count > 0; --count) {
            const FramedEvent event = ReadEvent(rest).value();
            if (batch.bytes.size() + event.GetSize() > k_eventBufferBytes) {
                entry::Shutdown();
                return batch;
            }
            AppendEvent(batch.bytes, event.id, event.payload);
            ++batch.count;
            rest = rest.subspan(event.GetSize());
        }
    }
    entry::Shutdown();
    return batch;
}

/// Like the board's: one handler for each of the 40 ids that come most often, and a second one for 16 of them.
void RegisterBoardTable(GameEventBuffer& buffer, const engine::HandleTarget& owner, const Batch& batch) {
    std::map<std::int32_t, int> counts;
    std::span<const std::byte> rest = batch.bytes;
    for (std::int32_t i = 0; i < batch.count; ++i) {
        const FramedEvent event = ReadEvent(rest).value();
        ++counts[static_cast<std::int32_t>(event.id)];
        rest = rest.subspan(event.GetSize());
    }
    std::vector<std::pair<int, std::int32_t>> byCount;
    for (const auto& [id, count] : counts)
        byCount.emplace_back(count, id);
    std::ranges::sort(byCount, std::greater{});
    for (std::int32_t id = 1; byCount.size() < 40; ++id) {
        if (!counts.contains(id))
            byCount.emplace_back(0, id);
    }
    const auto handler = [](std::span<const std::byte> payload, GameEventFeedback&) {
        benchmark::DoNotOptimize(payload.data());
    };
    for (std::size_t i = 0; i < 40; ++i) {
        buffer.RegisterEventHandler(GameEventID{byCount[i].second}, owner, handler);
        if (i < 16)
            buffer.RegisterEventHandler(GameEventID{byCount[i].second}, owner, handler);
    }
}

/// The batch's bytes half a page away from where they are copied to. A copy slows by a third or more when its loads
/// lie at nearly the page offset of its stores, so the heap would otherwise set the copy, and the ratio, by chance.
class Source {
public:
    Source(const Batch& batch, const std::byte* destination) : m_storage(batch.bytes.size() + k_page) {
        const auto start = reinterpret_cast<std::uintptr_t>(m_storage.data());
        const auto wanted = (reinterpret_cast<std::uintptr_t>(destination) + k_page / 2) % k_page;
        m_bytes = {m_storage.data() + (wanted + k_page - start % k_page) % k_page, batch.bytes.size()};
        std::ranges::copy(batch.bytes, m_bytes.begin());
    }

    const std::byte* GetData() const { return m_bytes.data(); }

private:
    static constexpr std::uintptr_t k_page = 4096;
    std::vector<std::byte> m_storage;
    std::span<std::byte> m_bytes;
};

void Copy(benchmark::State& state, const Batch& batch) {
    std::vector<std::byte> copy(k_eventBufferBytes);
    const Source source(batch, copy.data());
    for (auto _ : state) {
        std::memcpy(copy.data(), source.GetData(), batch.bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(batch.bytes.size()));
}

// The time includes an empty frame, since the buffer pumps once a frame, and the library's writing as one copy of the
// batch into the buffer. Set it beside the copy of the same bytes.
void Dispatch(benchmark::State& state, const Batch& batch, bool bBoardTable) {
    engine::Engine engine;
    Overlay overlay;
    GameEventBuffer buffer;
    buffer.Init(engine);
    if (bBoardTable)
        RegisterBoardTable(buffer, overlay, batch);
    else
        buffer.RegisterEventHandler(overlay, &Overlay::HandleEventOperationsDisplay);
    // The buffer stays in place, so the source is laid out against it at the first pump.
    std::optional<Source> source;
    buffer.SetUpdateDelegate([&batch, &source](std::span<std::byte> room) {
        if (!source)
            source.emplace(batch, room.data());
        std::memcpy(room.data(), source->GetData(), batch.bytes.size());
        return batch.count;
    });

    for (auto _ : state) {
        engine.RunFrame(engine::Clock::k_fixedStep);
        buffer.Update();
    }
    state.SetItemsProcessed(state.iterations() * batch.count);
    state.counters["events"] = batch.count;
}

// The best case: one kind of record, one handler.
void CopyFullBatch(benchmark::State& state) {
    Copy(state, MakeFullBatch());
}
BENCHMARK(CopyFullBatch);

void DispatchFullBatch(benchmark::State& state) {
    Dispatch(state, MakeFullBatch(), false);
}
BENCHMARK(DispatchFullBatch);

// The realistic case: what a game sends, over a table of 56 handlers on 40 ids.
void CopyGameBatch(benchmark::State& state) {
    Copy(state, MakeGameBatch());
}
BENCHMARK(CopyGameBatch);

void DispatchGameBatch(benchmark::State& state) {
    Dispatch(state, MakeGameBatch(), true);
}
BENCHMARK(DispatchGameBatch);

constexpr bench::Goal k_goals[] = {
    {"a game's batch over the board's handlers beside the copy of its bytes", "DispatchGameBatch", "CopyGameBatch", 5},
    {"a batch of one record to one handler beside the copy of its bytes", "DispatchFullBatch", "CopyFullBatch", 20},
};

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv, k_goals);
}

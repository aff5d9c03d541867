#include "engine/core/Engine.h"
#include "library/GameEventBuffer.h"
#include "library/events/GameEvent.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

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

std::vector<std::byte> MakeFullBatch() {
    std::vector<std::byte> batch;
    for (std::int32_t index = 0; index < k_eventCount; ++index)
        AppendEvent(batch, OperationsDisplay{.target_country_index = index});
    return batch;
}

// The yardstick: dispatching a batch should cost no more than twenty times this.
void CopyFullBatch(benchmark::State& state) {
    const std::vector<std::byte> batch = MakeFullBatch();
    std::vector<std::byte> copy(batch.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), batch.data(), batch.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyFullBatch);

// The time includes an empty frame, since the buffer pumps once a frame. It leaves out the library's writing.
void DispatchFullBatch(benchmark::State& state) {
    engine::Engine engine;
    Overlay overlay;
    GameEventBuffer buffer;
    buffer.Init(engine);
    buffer.RegisterEventHandler(overlay, &Overlay::HandleEventOperationsDisplay);
    buffer.SetUpdateDelegate([bWritten = false](std::span<std::byte> room) mutable {
        if (!std::exchange(bWritten, true))
            std::ranges::copy(MakeFullBatch(), room.begin());
        return k_eventCount;
    });

    for (auto _ : state) {
        engine.RunFrame(engine::Clock::k_fixedStep);
        buffer.Update();
    }
    state.SetItemsProcessed(state.iterations() * k_eventCount);
}
BENCHMARK(DispatchFullBatch);

} // namespace

#include "library/events/EventFraming.h"
#include "library/records/Prototypes.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>

namespace {

using namespace kestrovan;

void Initialize() {
    entry::Initialize((std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets") / "Lua").c_str(), 1);
}

struct GameLength {
    int updates = 0; ///< 0 if the game does not end.
    int events = 0;
};

GameLength PumpToGameOver() {
    constexpr int k_updateLimit = 100'000;
    std::array<std::byte, k_eventBufferBytes> buffer;
    GameLength length;
    for (int updates = 1; updates < k_updateLimit; ++updates) {
        std::span<const std::byte> rest = buffer;
        for (int count = entry::UpdateGame(buffer.data(), k_eventBufferBytes); count > 0; --count) {
            const FramedEvent event = ReadEvent(rest).value();
            ++length.events;
            if (event.id == GameEventID::GameOver) {
                length.updates = updates;
                return length;
            }
            rest = rest.subspan(event.GetSize());
        }
    }
    return length;
}

/// A whole game of three decks through the entry points, operations and all, with a new seed each time. The target is
/// under a second. The counters give the events of a game and the time of one update.
void BotAgainstBot(benchmark::State& state) {
    const GameParameters parameters{.scenario = 1, .deckCount = 3};
    const AppPlayerData players[] = {{.id = k_firstOfflinePlayerID, .playerType = PlayerType::Bot},
                                     {.id = k_secondOfflinePlayerID, .playerType = PlayerType::Bot}};
    Initialize();
    std::uint32_t seed = 0;
    double totalUpdates = 0;
    double totalEvents = 0;
    for (auto _ : state) {
        entry::StartGame(&parameters, k_maxGamePlayers, players, ++seed);
        const GameLength length = PumpToGameOver();
        if (length.updates == 0)
            state.SkipWithError("The game did not end.");
        totalUpdates += length.updates;
        totalEvents += length.events;
    }
    state.counters["updates"] = benchmark::Counter(totalUpdates, benchmark::Counter::kAvgIterations);
    state.counters["events"] = benchmark::Counter(totalEvents, benchmark::Counter::kAvgIterations);
    state.counters["perUpdate"] =
        benchmark::Counter(totalUpdates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    entry::Shutdown();
}
BENCHMARK(BotAgainstBot)->Unit(benchmark::kMillisecond);

/// What the stand-in adds to the client's start-up.
void LoadScripts(benchmark::State& state) {
    for (auto _ : state)
        Initialize();
    entry::Shutdown();
}
BENCHMARK(LoadScripts)->Unit(benchmark::kMillisecond);

} // namespace

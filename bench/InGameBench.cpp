#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/InstallUi.h"
#include "framework/input/KeybindManager.h"
#include "library/KestrovanLib.h"
#include "library/LibraryServices.h"
#include "library/events/EventFraming.h"
#include "library/startup/LibraryLifetime.h"
#include "shell/LoadLevelSplashScreen.h"
#include "shell/ScreenId.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace kestrovan;

// The time step handed to each frame, about a sixtieth of a second. It is not the time measured.
constexpr engine::Microseconds k_frameTime = 16'667;

/// The in-game scene over the scripted stand-in, with a game that has finished loading and waits for a decision.
class OpenGame {
public:
    OpenGame() {
        engine::Services& services = m_engine.GetServices();
        engine::InstallUi(m_engine);
        services.Emplace<engine::Folders>(engine::Folders{.data = m_folder.GetPath(), .assets = "assets"});
        services.Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
        services.Emplace<engine::Device>(m_engine, "1.0", [](const std::string&) { return engine::Result<>(); });
        InstallLibraryServices(m_engine, test::StandIn::GetFile());
        services.Get<LibraryLifetime>().Initialize(m_folder / "Lua");
        engine::SceneManager& scenes = m_engine.GetScenes();
        scenes.Register("Startup", LoadLevelSplashScreen::Build);
        scenes.Register("Startup", KeybindManager::Build);
        scenes.Register(std::string(ToSceneName(ScreenId::InGameAlt)), InGameScene::Build);
        scenes.Load("Startup");
        m_engine.RunFrame(k_frameTime);

        const std::array<AppPlayerData, 2> players{{{.id = k_firstOfflinePlayerID, .name = "Ann"},
                                                    {.id = k_secondOfflinePlayerID, .playerType = PlayerType::AI}}};
        services.Get<KestrovanLib>().StartGame({.scenario = 1}, players, 1);
        LoadLevelSplashScreen& loading = *LoadLevelSplashScreen::instance(m_engine);
        loading.BeginLoadSequence(2);
        scenes.Load(std::string(ToSceneName(ScreenId::InGameAlt)));
        m_engine.RunFrame(k_frameTime);
        loading.MarkLoadComplete(0);
        // Loading advances only as frames run, and there is no limit here: if the flag is never
        // set, the benchmark hangs.
        while (!loading.m_bLoadSequenceComplete)
            m_engine.RunFrame(k_frameTime);
        m_standIn.OnUpdate({.options = test::MakeOptions({{SelectionHint::NoAction, 0}}, "Choose")});
        m_engine.RunFrame(k_frameTime);
        m_game = KestrovanGame::Find(m_engine);
    }

    engine::Engine& GetEngine() { return m_engine; }
    KestrovanGame& GetGame() { return *m_game; }

private:
    // Members are destroyed in reverse order, so the engine goes first and the folder with its
    // settings and Lua paths outlasts it.
    test::TemporaryFolder m_folder;
    test::StandIn m_standIn;
    engine::Engine m_engine;
    // Not owned. It stays null until the constructor's last line, so GetGame must not be called
    // earlier.
    KestrovanGame* m_game = nullptr;
};

/// A full batch of the events that the controller itself shows: posture counts, the Patriot Act marker and prestige.
std::vector<std::byte> MakeFullBatch(std::int32_t& count) {
    std::vector<std::byte> batch;
    // On return, count equals the events in the batch, because it rises only after an event has
    // been kept. The kinds take turns: count 3 gives UpdateGWOT with 3 and 4, count 4 PatriotAct
    // with 0, count 5 TrackPrestige with 5.
    for (count = 0;; ++count) {
        std::vector<std::byte> next = batch;
        switch (count % 3) {
        case 0: AppendEvent(next, GameEvent::UpdateGWOT{Posture::Soft, count, count + 1, 1, 0}); break;
        case 1: AppendEvent(next, GameEvent::PatriotAct{count % 2}); break;
        default: AppendEvent(next, GameEvent::TrackPrestige{count % 12}); break;
        }
        // The event that overflows exists only in next, so it is dropped whole; a batch of exactly
        // the buffer's size still passes.
        if (next.size() > k_eventBufferBytes)
            return batch;
        batch = std::move(next);
    }
}

// A frame of the controller in which it dispatches a batch that fills the library's buffer.
void FrameDispatchingAFullBatch(benchmark::State& state) {
    OpenGame game;
    std::int32_t count = 0;
    const std::vector<std::byte> batch = MakeFullBatch(count);
    // Batch and count are captured by reference and must outlive the frames below. The copy does
    // not check the room, but relies on the size limit kept by MakeFullBatch.
    game.GetGame().GetGameEventBuffer().SetUpdateDelegate([&](std::span<std::byte> room) {
        std::ranges::copy(batch, room.begin());
        return count;
    });
    for (auto _ : state)
        game.GetEngine().RunFrame(k_frameTime);
    // Both counters describe one batch, not the sum over all iterations.
    state.counters["events"] = count;
    state.counters["bytes"] = static_cast<double>(batch.size());
}
BENCHMARK(FrameDispatchingAFullBatch)->Unit(benchmark::kMicrosecond);

// A frame in which the game waits for the player's decision: the library is pumped and has nothing to say.
void IdleFrameWaitingOnADecision(benchmark::State& state) {
    OpenGame game;
    for (auto _ : state)
        game.GetEngine().RunFrame(k_frameTime);
}
BENCHMARK(IdleFrameWaitingOnADecision)->Unit(benchmark::kMicrosecond);

} // namespace

#pragma once

#include "library/KestrovanLib.h"
#include "library/LibraryServices.h"
#include "library/events/EventFraming.h"
#include "tests/support/StandIn.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {

/// The client's library services over the scripted stand-in, loaded by name as the real library would be.
class LibraryFixture : public testing::Test {
protected:
    static constexpr GameParameters k_parameters{.scenario = 1};
    static constexpr std::array<AppPlayerData, 2> k_players{{
        {.id = k_firstOfflinePlayerID, .name = "Ann"},
        {.id = k_secondOfflinePlayerID, .playerType = PlayerType::Bot, .name = "Bot"},
    }};

    /// Pumps the library once, and returns views of the events that last until the next time.
    std::vector<FramedEvent> Pump(std::size_t bufferBytes = k_eventBufferBytes) {
        m_batch = std::vector<std::byte>(bufferBytes);
        std::vector<FramedEvent> events;
        std::span<const std::byte> rest = m_batch;
        for (std::int32_t count = m_library.UpdateGame(m_batch); count > 0; --count) {
            events.push_back(ReadEvent(rest).value());
            rest = rest.subspan(events.back().GetSize());
        }
        return events;
    }

    /// Pumps until the loading is complete, and returns the progress values on the way.
    std::vector<float> Load() {
        constexpr int k_frameLimit = 20;
        std::vector<float> progress;
        for (int frame = 0; frame < k_frameLimit; ++frame) {
            for (const FramedEvent& event : Pump()) {
                EXPECT_EQ(event.id, GameEventID::LoadProgress);
                progress.push_back(ReadRecord<GameEvent::LoadProgress>(event.payload).value().progress);
            }
            if (!progress.empty() && progress.back() == GameEvent::LoadProgress::k_complete)
                return progress;
        }
        ADD_FAILURE() << "The game did not finish loading.";
        return progress;
    }

    void StartAndLoad() {
        m_library.StartGame(k_parameters, k_players, 1);
        Load();
    }

    test::StandIn m_standIn;
    test::TestEngine m_engine;
    KestrovanLib& m_library = InstallLibrary();

private:
    KestrovanLib& InstallLibrary() {
        InstallLibraryServices(m_engine, test::StandIn::GetFile());
        return m_engine.GetServices().Get<KestrovanLib>();
    }

    std::vector<std::byte> m_batch;
};

} // namespace kestrovan

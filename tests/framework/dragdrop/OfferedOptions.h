#pragma once

#include "engine/core/Engine.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "library/LibraryServices.h"
#include "library/events/EventFraming.h"
#include "tests/support/StandIn.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <vector>

namespace kestrovan {

/// A game of the scripted stand-in on the engine, whose option list the test chooses.
class OfferedOptions {
public:
    explicit OfferedOptions(engine::Engine& engine)
        : m_library(Install(engine)), m_options(engine.GetServices().Get<GameOptions>()) {
        static constexpr GameParameters k_parameters{.scenario = 1};
        static constexpr std::array<AppPlayerData, 2> k_players{{
            {.id = k_firstOfflinePlayerID, .name = "Ann"},
            {.id = k_secondOfflinePlayerID, .playerType = PlayerType::Bot, .name = "Bot"},
        }};
        m_library.StartGame(k_parameters, k_players, 1);
        constexpr int k_loadFrameLimit = 20;
        for (int frame = 0; frame < k_loadFrameLimit; ++frame)
            Pump();
        m_options.Initialize();
    }

    /// The list is there once the library has been pumped twice; the first pump may go to an earlier choice.
    void Offer(std::initializer_list<std::pair<SelectionHint, std::uint16_t>> options) {
        m_standIn.OnUpdate({.options = test::MakeOptions(options)});
        Pump();
        Pump();
        m_standIn.TakeCalls();
    }

    GameOptions& GetOptions() { return m_options; }

private:
    static KestrovanLib& Install(engine::Engine& engine) {
        InstallLibraryServices(engine, test::StandIn::GetFile());
        return engine.GetServices().Get<KestrovanLib>();
    }

    void Pump() {
        std::vector<std::byte> batch(k_eventBufferBytes);
        m_library.UpdateGame(batch);
    }

    test::StandIn m_standIn;
    KestrovanLib& m_library;
    GameOptions& m_options;
};

} // namespace kestrovan

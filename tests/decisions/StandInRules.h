#pragma once

#include "standin/game/rules/Table.h"
#include "standin/game/world/World.h"

#include <cstddef>
#include <string>
#include <vector>

namespace test {

/// The stand-in's own rules, run in the test's process over a world of the countries that the overlay fixture
/// describes, with the same ids and players, so that the client reads the records that the rules send as those of
/// the library.
class StandInRules {
public:
    /// The countries of the opening, as a scenario of "kestrovan_load.lua" lists them.
    explicit StandInRules(const std::string& countries = {});
    StandInRules(const StandInRules&) = delete;
    StandInRules& operator=(const StandInRules&) = delete;

    /// Runs the step and what follows it until a decision or the end of the agenda.
    void Run(const standin::Step& step);
    /// Answers the decision that the game waits for, and runs on until the next one.
    void Choose(standin::Side side, const standin::Choice& choice);
    /// Runs the next step alone, as one update of the library does.
    void RunStep();
    bool HasSteps() const { return m_state.agenda.size() > 1; }
    /// The framed events since the last call, as one batch.
    std::vector<std::byte> TakeEvents();
    void ForceDice(std::vector<std::uint8_t> dice) { m_state.forcedDice = std::move(dice); }
    standin::TokenId FindToken(standin::TokenType type, std::size_t index) const;

    const standin::World& GetWorld() const { return m_world; }

private:
    void RunToDecision();

    standin::World m_world;
    standin::MatchSetup m_setup;
    standin::MatchState m_state;
    standin::Journal m_journal;

public:
    standin::Table table{m_world, m_setup, m_state, m_journal};
};

} // namespace test

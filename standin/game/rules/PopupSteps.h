#pragma once

#include "standin/game/rules/Decision.h"

#include <tuple>

// The steps of the events that the client shows in popups or displays of their own. Each die is rolled in a final step,
// so that no player can undo a roll to try again. Step.h tells what a step is.

namespace standin {

/// Asks a side which of the enemy's lasting events a leak ends, if any.
struct ChooseLeak {
    Side side;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(side); }
};

/// Asks the US which non-Muslim country it tests next, of the `count` that a card lets it test.
struct ChoosePostureTest {
    std::uint8_t tested = 0;
    std::uint8_t count = 0;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(tested, count); }
};

/// Rolls the posture of a country that the US chose to test.
struct TestPosture {
    static constexpr bool k_bFinal = true;
    CountryId country;
    std::uint8_t tested = 0;
    std::uint8_t count = 0;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(country, tested, count); }
};

/// Asks the US which Muslim country its victory parade tests.
struct ChooseMissionCountry {
    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
};

struct TestMissionCountry {
    static constexpr bool k_bFinal = true;
    CountryId country;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(country); }
};

/// A covert action in a country: a die decides whether it becomes Neutral or an Adversary.
struct CovertAction {
    static constexpr bool k_bFinal = true;
    CountryId country;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(country); }
};

/// Asks the Jihadist which untested countries the set-up of the last scenario tests.
struct ChooseSetupTest {
    std::uint8_t tested = 0;

    Decision Offer(const Board& board) const;
    void Choose(Table& table, const Choice& choice) const;
    auto GetFields() { return std::tie(tested); }
};

struct TestSetupCountry {
    static constexpr bool k_bFinal = true;
    CountryId country;
    std::uint8_t tested = 0;

    void Run(Table& table) const;
    auto GetFields() { return std::tie(country, tested); }
};

/// Opens the set-up display of the last scenario, whose countries the Jihadist tests.
void BeginSetupTests(Table& table);

/// Whether the enemy has a lasting event that a leak could end.
bool IsLeakPossible(const Board& board, Side side);

} // namespace standin

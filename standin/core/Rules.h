#pragma once

#include "standin/core/RunningGame.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// The arguments of `StartGame` or `StartTutorial`. The views are of the client's memory and end with the call.
struct GameStart {
    GameParameters parameters{};
    std::span<const AppPlayerData> players;
    std::uint32_t randomSeed = 0;
    std::optional<TutorialScript> tutorial;
};

/// A rare situation that a test sets up for the next game that starts, so that it reaches the situation through the
/// same entry points as a player would.
struct GameArrangement {
    /// A statement written as those of "kestrovan_load.lua", which replaces the opening of the game's scenario.
    std::string opening;
    /// Dice that come before those of the random source, in this order.
    std::vector<std::uint8_t> dice;
};

/// What the library knows outside any one game, and the maker of its games. No game outlives it or its next `Load`.
class Rules {
public:
    virtual ~Rules() = default;

    /// Reads the script files from the folder that the client passed to `Initialize`.
    virtual void Load(std::string_view scriptFolder) = 0;

    /// These return null, having reported why, when no game can start.
    virtual std::unique_ptr<RunningGame> Start(const GameStart& start) = 0;
    virtual std::unique_ptr<RunningGame> Resume(std::span<const std::byte> worldData, std::int32_t version) = 0;

    virtual std::optional<GameData::CardData> FindCard(std::string_view name) const = 0;
    virtual std::int32_t FindInstance(InstanceType type, std::string_view name) const = 0;

    /// Applies to the next start only. Rules that have no such situations ignore it.
    virtual void Arrange(GameArrangement /*arrangement*/) {}
};

} // namespace standin

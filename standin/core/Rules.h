#pragma once

#include "standin/core/RunningGame.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace standin {

/// The arguments of `StartGame` or `StartTutorial`. The views are of the client's memory and end with the call.
struct GameStart {
    GameParameters parameters{};
    std::span<const AppPlayerData> players;
    std::uint32_t randomSeed = 0;
    std::optional<TutorialScript> tutorial;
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
};

} // namespace standin

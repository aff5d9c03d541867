#pragma once

#include "standin/game/rules/MatchState.h"
#include "standin/game/state/MatchSetup.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

/// Raise it whenever the saved fields or the list of steps change.
inline constexpr std::int32_t k_worldDataVersion = 3;

/// All that a game is started or resumed from.
struct SavedMatch {
    MatchSetup setup;
    MatchState state;
    std::vector<std::string> log;
};

/// Says why world data cannot be resumed.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// World data is the version, a checksum of the body, and the body.
std::vector<std::byte> SealWorldData(std::span<const std::byte> body);
std::vector<std::byte> WriteWorldData(const World& world, SavedMatch match);

/// Throws a `SaveError` unless the data is whole, of this version, and holds a game that can be played in this world.
SavedMatch ReadWorldData(const World& world, std::span<const std::byte> data, std::int32_t version);

} // namespace standin

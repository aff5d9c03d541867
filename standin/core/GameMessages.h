#pragma once

#include "standin/core/Contract.h"

#include <optional>
#include <string>
#include <vector>

namespace standin {

/// The choices open to a player.
struct OptionList {
    std::int32_t playerID = 0;
    std::string prompt;
    std::vector<GameOption> options;
};

/// The client's answer to an option list.
struct Selection {
    std::size_t position = 0; ///< Always inside the list that was offered.
    GameOption option{};
    std::optional<std::uint32_t> data;
};

/// A game as the save callback receives it.
struct SaveImage {
    std::vector<std::byte> worldData;
    ShortSaveStruct summary{};
};

} // namespace standin

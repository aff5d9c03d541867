#pragma once

#include <cstdint>
#include <string>

namespace kestrovan {

/// One local player's profile: a name, an avatar for each side and the results of the games played offline. The
/// `USSR_` counters hold the Jihadist side's results. Callers hold an entry by reference and change it in place.
struct OfflineProfileEntry {
    std::string name;
    std::uint32_t flags = 0;
    std::uint32_t avatarIndex_USSR = 1;
    std::uint32_t avatarIndex_USA = 2;
    std::uint32_t completed = 0;
    std::uint32_t forfeits = 0;
    std::uint32_t USSR_wins = 0;
    std::uint32_t USSR_losses = 0;
    std::uint32_t USA_wins = 0;
    std::uint32_t USA_losses = 0;
    std::uint32_t completed_var = 0;
    std::uint32_t forfeits_var = 0;
    std::uint32_t USSR_wins_var = 0;
    std::uint32_t USSR_losses_var = 0;
    std::uint32_t USA_wins_var = 0;
    std::uint32_t USA_losses_var = 0;
    std::int64_t idNumber = 0;

    /// The hash that the file's checksum is made of: the name's and the counters', not the US avatar's or the id's.
    std::int32_t GetHash() const;

    /// The hash of a name over its UTF-16 code units, as the file keeps it.
    static std::int32_t HashString(std::string_view text);

    bool operator==(const OfflineProfileEntry&) const = default;
};

} // namespace kestrovan

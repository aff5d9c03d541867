#pragma once

#include "engine/core/Result.h"
#include "engine/storage/Files.h"
#include "shell/OfflineProfileEntry.h"

#include <vector>

namespace kestrovan {

/// The profile file "OfflineProfiles.dat": two MS-NRBF streams, a header with the list's checksum and then the list of
/// profiles with the hash of each name.
class ProfileFile {
public:
    static constexpr std::uint32_t k_id = 0x014F5250;
    static constexpr const char* k_fileName = "OfflineProfiles.dat";

    struct MyProfile {
        OfflineProfileEntry data;
        std::int32_t nameHash = 0;

        bool operator==(const MyProfile&) const = default;
    };
    struct Header {
        std::uint32_t id = k_id;
        std::int32_t numEntries = 0;
        /// The list's checksum, whatever the name says.
        std::int32_t sizePerEntry = 0;
        /// The seconds of the clock when the file was written.
        std::int32_t lastUpdated = 0;
    };

    static std::int32_t GetProfileListHash(const std::vector<MyProfile>& profiles);
    static engine::Bytes Format(const std::vector<MyProfile>& profiles, std::int32_t seconds);
    /// The list, and whether its header holds: the right tag, the list's checksum and a count other than 0.
    struct Contents {
        std::vector<MyProfile> profiles;
        bool bHeaderValid = false;
    };
    static engine::Result<Contents> Parse(std::span<const std::byte> content);
};

} // namespace kestrovan

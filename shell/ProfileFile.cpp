/*
 * Turns the profile list into the bytes of the profile file and back, without touching the disk
 * itself. The Shape specialisations tie member names in the stream to C++ fields. Format writes a
 * header stream that carries the list's checksum, then the list stream, and Parse reads them in
 * the same order and recomputes the checksum from the profiles it got.
 */
#include "shell/ProfileFile.h"

#include "engine/serialization/Nrbf.h"
#include "library/saves/SummaryFile.h"

// Nested classes are named with a plus sign between the outer and the inner name.
template <>
struct engine::nrbf::Shape<kestrovan::OfflineProfileEntry> {
    static constexpr std::string_view k_className = "ProfileManager+OfflineProfileEntry";

    // Taking the entry as auto& lets one description bind to const and mutable entries alike. The
    // quoted names belong to the file format, so a C++ field can be renamed as long as its text
    // stays.
    static void Describe(auto& members, auto& entry) {
        members.Map("name", entry.name);
        members.Map("flags", entry.flags);
        members.Map("avatarIndex_USSR", entry.avatarIndex_USSR);
        members.Map("avatarIndex_USA", entry.avatarIndex_USA);
        members.Map("completed", entry.completed);
        members.Map("forfeits", entry.forfeits);
        members.Map("USSR_wins", entry.USSR_wins);
        members.Map("USSR_losses", entry.USSR_losses);
        members.Map("USA_wins", entry.USA_wins);
        members.Map("USA_losses", entry.USA_losses);
        members.Map("completed_var", entry.completed_var);
        members.Map("forfeits_var", entry.forfeits_var);
        members.Map("USSR_wins_var", entry.USSR_wins_var);
        members.Map("USSR_losses_var", entry.USSR_losses_var);
        members.Map("USA_wins_var", entry.USA_wins_var);
        members.Map("USA_losses_var", entry.USA_losses_var);
        // The id is stored but stays outside GetHash, so a different id leaves the checksum as it
        // was.
        members.Map("idNumber", entry.idNumber);
    }
};

template <>
struct engine::nrbf::Shape<kestrovan::ProfileFile::MyProfile> {
    static constexpr std::string_view k_className = "ProfileManager+MyProfile";

    static void Describe(auto& members, auto& profile) {
        members.Map("data", profile.data);
        // The list checksum hashes the name in data again and does not use this stored value.
        members.Map("nameHash", profile.nameHash);
    }
};

template <>
struct engine::nrbf::Shape<kestrovan::ProfileFile::Header> {
    static constexpr std::string_view k_className = "ProfileManager+OfflineProfileHeader";

    static void Describe(auto& members, auto& header) {
        members.Map("id", header.id);
        members.Map("numEntries", header.numEntries);
        members.Map("sizePerEntry", header.sizePerEntry);
        members.Map("lastUpdated", header.lastUpdated);
    }
};

namespace kestrovan {

std::int32_t ProfileFile::GetProfileListHash(const std::vector<MyProfile>& profiles) {
    // Unsigned arithmetic lets the product wrap. An empty list gives 0 and a single profile gives
    // its own hash; after that, order counts: hashes 2 and 5 give 66 ^ 5 = 71, while 5 and 2 give
    // 165 ^ 2 = 167.
    std::uint32_t hash = 0;
    for (const MyProfile& profile : profiles)
        hash = (hash * 33) ^ static_cast<std::uint32_t>(profile.data.GetHash());
    return static_cast<std::int32_t>(hash);
}

engine::Bytes ProfileFile::Format(const std::vector<MyProfile>& profiles, std::int32_t seconds) {
    // An empty list is written with a count of 0, which Parse reports as a header that does not
    // hold.
    const Header header{.numEntries = static_cast<std::int32_t>(profiles.size()),
                        .sizePerEntry = GetProfileListHash(profiles),
                        .lastUpdated = seconds};
    // The writer fails only for a text too long for the format, which no name is.
    engine::Bytes content = std::move(*engine::nrbf::Write(header, kestrovan::k_clientModuleName));
    const engine::Bytes list = std::move(*engine::nrbf::WriteList(profiles, k_clientModuleName));
    content.insert(content.end(), list.begin(), list.end());
    return content;
}

engine::Result<ProfileFile::Contents> ProfileFile::Parse(std::span<const std::byte> content) {
    auto header = engine::nrbf::Read<Header>(content);
    if (!header)
        return header.GetError();
    auto profiles = engine::nrbf::ReadList<MyProfile>(content);
    if (!profiles)
        return profiles.GetError();
    // A mismatch is not an error: the profiles are still returned, so that the caller can rescue
    // them. The checksum has to be computed before the list is moved into the result.
    const bool bValid =
        header->id == k_id && header->sizePerEntry == GetProfileListHash(*profiles) && header->numEntries != 0;
    return Contents{.profiles = std::move(*profiles), .bHeaderValid = bValid};
}

} // namespace kestrovan

#pragma once

#include "engine/core/Component.h"
#include "frontend/ProfileFile.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace kestrovan {

/// The local players' profiles, kept for the whole run and written to "OfflineProfiles.dat" in the writable data
/// folder. Callers change the entries they get in place and then call Save.
class ProfileManager final : public engine::Component {
public:
    /// The registered store, else one on a new object kept across scene loads.
    static ProfileManager& instance(engine::Engine& engine);

    /// The first profile of that name, ignoring case; null when none has it.
    OfflineProfileEntry* GetProfile(std::string_view name);
    /// -1, and nothing added, when a profile of that name exists; else the new profile's index. It saves.
    int Add(OfflineProfileEntry profile);
    int Count() const { return static_cast<int>(m_profileEntries.size()); }
    /// Reads the file in place of the list; false, with the list empty, when there is none or it cannot be read.
    bool Load();
    /// Writes the whole list. False when the file cannot be written.
    bool Save();

    std::filesystem::path GetFilePath() const;

private:
    void OnCreate() override;

    std::vector<ProfileFile::MyProfile> m_profileEntries;
};

} // namespace kestrovan

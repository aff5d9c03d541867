#pragma once

#include "engine/core/Component.h"
#include "shell/ProfileFile.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace kestrovan {

/// The local players' profiles, kept for the whole run and written to "OfflineProfiles.dat" in the writable data
/// folder. Callers change the entries they get in place and then call Save.
///
/// The store reads its file when it is created, however it is made, because every save writes the whole list: a save
/// before that would write the profiles of memory over those of the file.
class ProfileManager final : public engine::Component {
public:
    /// The registered store, else one on a new object kept across scene loads.
    static ProfileManager& instance(engine::Engine& engine);

    /// The first profile of that name, ignoring case; null when none has it.
    OfflineProfileEntry* GetProfile(std::string_view name);
    /// -1, and nothing added, when a profile of that name exists; else the new profile's index. It saves.
    int Add(OfflineProfileEntry profile);
    int Count() const { return static_cast<int>(m_profileEntries.size()); }
    /// Reads the file in place of the list; false when there is none or it cannot be taken. A file that cannot be read,
    /// or whose header does not match its list, is kept beside as "OfflineProfiles.dat.bad" (replacing an older one),
    /// and the profiles read from it are saved at once.
    bool Load();
    /// Writes the whole list. False when the file cannot be written, and before the file has been read.
    bool Save();

    std::filesystem::path GetFilePath() const;
    std::filesystem::path GetBadFilePath() const;

private:
    void OnCreate() override;
    /// Moves a file that Load cannot take out of the way of the next save. False when it stays where it is.
    bool KeepBadFile(const std::filesystem::path& path);

    std::vector<ProfileFile::MyProfile> m_profileEntries;
    /// Whether a save may write the file: the file has been read, or there was none to read, or it has been kept.
    bool m_bMaySave = false;
};

} // namespace kestrovan

/*
 * Keeps the local players' profiles in memory and mirrors the whole list to one file. Creation
 * registers the manager and loads the file, and Load decides through m_bMaySave whether later
 * saves may replace what is on disk. Add saves by itself, but a change made through a pointer from
 * GetProfile reaches the file only with the next Save. A file that cannot be taken is renamed
 * first, so that its contents survive that save.
 */
#include "shell/ProfileManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Instances.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"

#include <chrono>

namespace kestrovan {
namespace {

constexpr std::string_view k_lastIDSetting = "UsersSettings.OfflineProfileID";
constexpr std::string_view k_badFileSuffix = ".bad";

// Folds only A to Z, byte by byte, so "Anna" equals "ANNA" but accented letters must match
// exactly. The size test comes first because std::equal takes its length from a alone.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::int32_t CurrentSeconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Keeps only the second within the minute, 0 to 59: a count of 125 gives 5.
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count() % 60);
}

} // namespace

ProfileManager& ProfileManager::instance(engine::Engine& engine) {
    return engine.GetInstances().FindOrCreate<ProfileManager>("ScreenManager");
}

void ProfileManager::OnCreate() {
    engine::Instances& instances = GetEngine().GetInstances();
    // A second manager leaves before Load, so it neither reads the file nor moves it aside.
    if (!instances.Register<ProfileManager>(*this)) {
        Destroy();
        return;
    }
    GetEngine().GetScenes().KeepAcrossLoads(GetObject());
    Load();
}

// The pointer refers into m_profileEntries, so a later Add or Load can leave it dangling; look the
// profile up again after either.
OfflineProfileEntry* ProfileManager::GetProfile(std::string_view name) {
    for (ProfileFile::MyProfile& profile : m_profileEntries) {
        if (EqualIgnoringCase(profile.data.name, name))
            return &profile.data;
    }
    return nullptr;
}

int ProfileManager::Add(OfflineProfileEntry profile) {
    if (GetProfile(profile.name))
        return -1;
    auto* settings = GetEngine().GetServices().Find<engine::SettingsStore>();
    std::int64_t lastID = 1;
    if (settings) {
        // The setting holds the last id given out. With "7" stored, the new profile gets 8 and "8"
        // is written back; with no setting, the first profile gets 2. Text that is not a number
        // reads as 0 and gives 1.
        const std::string stored = settings->GetString(k_lastIDSetting, "1");
        lastID = std::strtoll(stored.c_str(), nullptr, 10);
        settings->SetString(k_lastIDSetting, std::to_string(lastID + 1));
    }
    profile.idNumber = lastID + 1;
    // The hash is taken before the push, which moves the name out of profile.
    const std::int32_t hash = OfflineProfileEntry::HashString(profile.name);
    m_profileEntries.push_back({.data = std::move(profile), .nameHash = hash});
    Save();
    return Count() - 1;
}

std::filesystem::path ProfileManager::GetFilePath() const {
    const auto* folders = GetEngine().GetServices().Find<engine::Folders>();
    return folders ? folders->data / ProfileFile::k_fileName : std::filesystem::path();
}

std::filesystem::path ProfileManager::GetBadFilePath() const {
    std::filesystem::path path = GetFilePath();
    // An empty path stays empty; with the suffix added it would name a file called ".bad" in the
    // working directory.
    return path.empty() ? path : path += k_badFileSuffix;
}

bool ProfileManager::Load() {
    m_profileEntries.clear();
    engine::Log& log = GetEngine().GetLog();
    const std::filesystem::path path = GetFilePath();
    if (path.empty() || !engine::FileExists(path)) {
        log.Info("OfflineProfile save file does not exist!");
        // There is no file whose profiles a save could overwrite, so the first Add may create it.
        m_bMaySave = true;
        return false;
    }
    const engine::Result<engine::Bytes> content = engine::ReadFile(path);
    // A failed read is passed on as a failed parse, so the branch below handles both.
    const engine::Result<ProfileFile::Contents> parsed =
        content ? ProfileFile::Parse(*content) : engine::Result<ProfileFile::Contents>(content.GetError());
    if (!parsed) {
        log.Error("OfflineProfile exception! {}", parsed.GetError().message);
        // The list is empty here, so saving is allowed only once the unread file has been moved
        // away.
        m_bMaySave = KeepBadFile(path);
        return false;
    }
    m_profileEntries = parsed->profiles;
    if (!parsed->bHeaderValid) {
        // This has to come before the Save below, which refuses while the flag is false. If the
        // rename fails, the profiles stay in memory only. A file with an empty list also ends
        // here: it is moved aside and nothing is written in its place.
        m_bMaySave = KeepBadFile(path);
        // The profiles read stay in memory; written at once in a file that holds, they outlast a quit.
        if (!m_profileEntries.empty())
            Save();
        return false;
    }
    m_bMaySave = true;
    return true;
}

bool ProfileManager::KeepBadFile(const std::filesystem::path& path) {
    engine::Log& log = GetEngine().GetLog();
    const std::filesystem::path kept = GetBadFilePath();
    if (const engine::Result<> moved = engine::RenameFile(path, kept); !moved) {
        log.Error("The profile file cannot be kept as {}, so no profile is saved over it: {}", kept.string(),
                  moved.GetError().message);
        return false;
    }
    log.Error("Keeping corrupt profile file as {}...", kept.string());
    return true;
}

bool ProfileManager::Save() {
    if (!m_bMaySave) {
        GetEngine().GetLog().Warning("ProfileManager::Save: refused, since the profile file has not been read or kept "
                                     "aside, and the save would write over its profiles.");
        return false;
    }
    const std::filesystem::path path = GetFilePath();
    // Every save rewrites the complete file from memory, and an empty path fails without a write.
    return !path.empty() && engine::WriteFile(path, ProfileFile::Format(m_profileEntries, CurrentSeconds()));
}

} // namespace kestrovan

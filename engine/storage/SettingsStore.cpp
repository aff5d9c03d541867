/*
 * Reads the settings file once, at construction, and answers from the map in memory; changes reach
 * the disk in `Save`, which the destructor also calls. Two flags steer saving: one skips the write
 * when nothing has changed, the other has an unreadable file renamed before a new one takes its
 * place.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

Result<SettingValues> ReadSettings(const std::filesystem::path& file) {
    if (!FileExists(file))
        return SettingValues{};
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(file, error);
        !error && size > SettingsStore::k_maxFileSize)
        return Error{fmt::format("The file has {} bytes, more than the {} that settings may take.", size,
                                 SettingsStore::k_maxFileSize)};
    // The limit is passed again because `file_size` may have failed, and then the check above lets
    // the file through.
    const Result<Bytes> content = ReadFile(file, SettingsStore::k_maxFileSize);
    return content ? ParseSettings(AsText(*content)) : content.GetError();
}

// Tries `.backup1`, `.backup2` and so on until a name is free, so earlier backups are not
// replaced.
std::filesystem::path FindFreeBackupName(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path backup = fmt::format("{}.backup{}", file.string(), number);
        if (!FileExists(backup))
            return backup;
    }
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Log& log) : m_file(std::move(file)), m_log(log) {
    Result<SettingValues> values = ReadSettings(m_file);
    if (values) {
        m_values = std::move(*values);
        return;
    }
    m_log.Error("The settings in {} are unreadable, so the defaults apply. {}", m_file.string(),
                values.GetError().message);
    // Must be set before the call below, which does nothing while the flag is false. If the rename
    // fails the flag stays set, and `Save` tries again.
    m_bUnreadableFileInPlace = true;
    if (const Result<> kept = KeepUnreadableFileAside(); !kept)
        m_log.Error("{}", kept.GetError().message);
}

// `std::get_if` gives null for another type, so an integer read as a float yields the fallback and
// is not converted.
template <class T>
T SettingsStore::Get(std::string_view key, T fallback) const {
    const auto entry = m_values.find(key);
    const T* value = entry != m_values.end() ? std::get_if<T>(&entry->second) : nullptr;
    return value ? *value : fallback;
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return Get(key, fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void SettingsStore::Set(std::string_view key, SettingValue value) {
    // Variants that hold different types are unequal, so storing 1.0f over the integer 1 counts as
    // a change.
    if (const auto entry = m_values.find(key); entry != m_values.end() && entry->second == value)
        return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    m_bChanged = true;
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (m_values.erase(std::string(key)) > 0)
        m_bChanged = true;
}

bool SettingsStore::Save() {
    if (!m_bChanged)
        return true;
    // Comes first, as writing would destroy the unreadable file. If the rename fails nothing is
    // written, and `m_bChanged` stays true for the next attempt.
    Result<> result = KeepUnreadableFileAside();
    if (result)
        result = WriteFile(m_file, AsBytes(FormatSettings(m_values)));
    if (!result) {
        m_log.Error("The settings were not saved. {}", result.GetError().message);
        return false;
    }
    m_bChanged = false;
    return true;
}

Result<> SettingsStore::KeepUnreadableFileAside() {
    if (!m_bUnreadableFileInPlace)
        return {};
    const std::filesystem::path backup = FindFreeBackupName(m_file);
    Result<> result = RenameFile(m_file, backup);
    if (result) {
        m_bUnreadableFileInPlace = false;
        m_log.Warning("The unreadable settings file is kept as {}", backup.string());
    }
    return result;
}

} // namespace engine

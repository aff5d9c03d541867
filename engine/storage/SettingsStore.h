#pragma once

#include "engine/storage/SettingsFile.h"

#include <filesystem>

namespace engine {

class Log;

/// The player's settings by key. A key holds one value; reading it as another type gives the default.
class SettingsStore {
public:
    /// A larger file is unreadable: a thousand times what the settings take, and it is read whole at start-up.
    static constexpr std::size_t k_maxFileSize = 1024 * 1024;

    /// A file that cannot be read is logged and kept aside under a backup name, and the store starts empty.
    SettingsStore(std::filesystem::path file, Log& log);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore() { Save(); }

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    bool HasKey(std::string_view key) const { return m_values.contains(key); }
    void DeleteKey(std::string_view key);

    /// Writes the file if anything has changed. A failure is logged, and the next save tries again.
    bool Save();

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, SettingValue value);
    Result<> KeepUnreadableFileAside();

    std::filesystem::path m_file;
    Log& m_log;
    SettingValues m_values;
    bool m_bChanged = false;
    /// The file could not be read and is still in place, so it must not be overwritten.
    bool m_bUnreadableFileInPlace = false;
};

} // namespace engine

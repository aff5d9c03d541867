#pragma once

#include "library/records/EntryPoint.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace kestrovan {

/// The loaded library file and the addresses of its entry points, each looked up by its name on first use.
class EntryPointTable {
public:
    /// A file that cannot be loaded is logged, and the table then has no entry points.
    EntryPointTable(const std::filesystem::path& file, engine::Log& log);

    bool IsLoaded() const { return m_library != nullptr; }
    /// Why the file could not be loaded, as the loader said; empty when it was.
    const std::string& GetLoadError() const { return m_loadError; }

    /// Null for an entry point that the library lacks, which is logged the first time.
    void* Resolve(EntryPoint entryPoint);

    /// Asks the library for every name without keeping or logging the answers.
    std::vector<EntryPoint> FindMissing() const;

private:
    struct Unload {
        void operator()(void* library) const;
    };

    void* LookUp(EntryPoint entryPoint) const;

    engine::Log& m_log;
    std::unique_ptr<void, Unload> m_library;
    std::string m_loadError;
    std::array<std::optional<void*>, k_entryPointNames.size()> m_addresses;
};

} // namespace kestrovan

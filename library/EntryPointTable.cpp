/*
 * Loads the rules library and finds its functions by name. Resolve keeps each answer, while
 * FindMissing asks afresh; both go through LookUp, which gives null for every name when no library
 * is loaded.
 */
#include "library/EntryPointTable.h"

#include "engine/core/Log.h"

#include <dlfcn.h>

namespace kestrovan {

// Binding every symbol now makes a library with an unmet dependency fail here, and not in the middle of a game.
EntryPointTable::EntryPointTable(const std::filesystem::path& file, engine::Log& log)
    : m_log(log), m_library(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!m_library) {
        // The message is copied at once, because a later call to the loader may replace it.
        m_loadError = dlerror();
        m_log.Error("KestrovanLib: Unable to load the rules library - {}", m_loadError);
    }
}

void EntryPointTable::Unload::operator()(void* library) const {
    dlclose(library);
}

void* EntryPointTable::Resolve(EntryPoint entryPoint) {
    // An empty optional means not yet asked, and a null inside it means asked and not found. So a
    // missing name is looked up and logged only once.
    std::optional<void*>& address = m_addresses[static_cast<std::size_t>(entryPoint)];
    if (!address) {
        address = LookUp(entryPoint);
        if (!*address && IsLoaded())
            m_log.Error("KestrovanLib: The rules library has no entry point {}", GetName(entryPoint));
    }
    return *address;
}

std::vector<EntryPoint> EntryPointTable::FindMissing() const {
    std::vector<EntryPoint> missing;
    for (std::size_t index = 0; index < m_addresses.size(); ++index) {
        if (const auto entryPoint = static_cast<EntryPoint>(index); !LookUp(entryPoint))
            missing.push_back(entryPoint);
    }
    return missing;
}

void* EntryPointTable::LookUp(EntryPoint entryPoint) const {
    return IsLoaded() ? dlsym(m_library.get(), GetName(entryPoint)) : nullptr;
}

} // namespace kestrovan

#include "library/startup/LibraryLifetime.h"

#include "library/KestrovanLib.h"

#include <algorithm>
#include <thread>

namespace kestrovan {

LibraryLifetime::~LibraryLifetime() {
    if (m_bInitialized)
        m_library.Shutdown();
}

std::int32_t LibraryLifetime::GetProcessorCount() {
    // The standard library answers 0 when it cannot tell.
    return static_cast<std::int32_t>(std::max(std::thread::hardware_concurrency(), 1u));
}

void LibraryLifetime::Initialize(const std::filesystem::path& scriptFolder) {
    m_library.Initialize(scriptFolder.string(), GetProcessorCount());
    m_bInitialized = true;
}

} // namespace kestrovan

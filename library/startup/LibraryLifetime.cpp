/*
 * Passes the script folder and the machine's processor count to the library; the flag rises only
 * once that call returns.
 */
#include "library/startup/LibraryLifetime.h"

#include "engine/device/Device.h"
#include "library/KestrovanLib.h"

namespace kestrovan {

LibraryLifetime::~LibraryLifetime() {
    if (m_bInitialized)
        m_library.Shutdown();
}

void LibraryLifetime::Initialize(const std::filesystem::path& scriptFolder) {
    m_library.Initialize(scriptFolder.string(), engine::Device::GetProcessorCount());
    m_bInitialized = true;
}

} // namespace kestrovan

/*
 * Starts xdg-open for an address and remembers its process so that a later call can collect it.
 */
#include "engine/device/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace engine {

Result<> DesktopBrowser::operator()(std::string address) {
    // waitpid gives 0 only while the launcher still runs; one that has ended is reaped here and
    // dropped.
    std::erase_if(m_launchers, [](pid_t launcher) { return waitpid(launcher, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t launcher = 0;
    if (const int error = posix_spawnp(&launcher, program.c_str(), nullptr, nullptr, arguments, environ))
        return Error{program + " cannot be started: " + std::generic_category().message(error)};
    m_launchers.push_back(launcher);
    return {};
}

} // namespace engine

/*
 * Starts an Xvfb process and points DISPLAY at it for as long as the object lives. The constructor
 * hands the server the write end of a pipe, and the server reports its display number there.
 * DISPLAY is set only once that number has arrived, so m_display doubles as the sign of success,
 * while the failure paths fill m_failure and leave it null. The destructor gives DISPLAY up before
 * it stops the server.
 */
#include "tests/support/VirtualDisplay.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace test {
namespace {

/// Xvfb starts in well under a second; a loaded machine may take a few.
constexpr int k_startTimeoutMs = 20'000;

/// Reads the display's number, which Xvfb writes once it takes connections.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd wanted{.fd = fd, .events = POLLIN, .revents = 0};
    // The timeout runs anew for each byte. A timeout, an end of file or a read error before the
    // newline gives the empty string, even after some digits.
    while (poll(&wanted, 1, k_startTimeoutMs) == 1) {
        char c = 0;
        if (read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return number;
        number += c;
    }
    return {};
}

} // namespace

VirtualDisplay::VirtualDisplay(const std::string& screen) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        m_failure = std::strerror(errno);
        return;
    }
    const std::string fd = std::to_string(pipe[1]);
    std::array<const char*, 12> arguments{"Xvfb",      "-displayfd", fd.c_str(), "-screen", "0",     screen.c_str(),
                                          "-nolisten", "tcp",        "-noreset", "-nolock", nullptr, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its messages would only fill the test's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawnp(&m_server, "Xvfb", &actions, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held its own write end, a server that dies early would give the reader no
    // end of file, only the full timeout.
    close(pipe[1]);
    if (spawned != 0) {
        // A failed spawn leaves the pid unspecified, and the destructor signals any positive one.
        m_server = -1;
        m_failure = std::string("Xvfb cannot be started: ") + std::strerror(spawned);
        close(pipe[0]);
        return;
    }
    const std::string number = ReadDisplayNumber(pipe[0]);
    close(pipe[0]);
    if (number.empty()) {
        m_failure = "Xvfb did not open a display";
        // The server may still be running; m_server stays set, so the destructor ends and reaps
        // it.
        return;
    }
    m_display = std::make_unique<ScopedEnvironment>("DISPLAY", ":" + number);
}

VirtualDisplay::~VirtualDisplay() {
    m_display.reset();
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
}

} // namespace test

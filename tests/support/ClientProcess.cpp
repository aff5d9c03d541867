/*
 * Starts the client executable that lies beside the test program, gives it user folders inside a
 * temporary folder and sends its output to a file there. The waits poll that file or the state of
 * the process until a deadline. Once the exit wait has reaped the process, `m_bEnded` keeps the
 * destructor from signalling an id that is no longer its own.
 */
#include "tests/support/ClientProcess.h"

#include "engine/storage/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr const char* k_outputFile = "output.txt";

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end marks the end of the list for `posix_spawn`.
std::vector<char*> ListPointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

bool Poll(auto condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // The condition is tried before the clock, so one that already holds returns without a sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

pid_t Spawn(std::vector<std::string> command, std::vector<std::string> variables, const std::filesystem::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // This must follow the open: both streams then share one file offset, so neither overwrites
    // what the other wrote.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    // Tests that a shell runs in the background ignore SIGINT, and the client would inherit that.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &interrupt);
    // The set of signals to reset has no effect without this flag.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t process = 0;
    // The variables replace the environment of the test program, so the client sees none that the
    // caller did not list or the constructor add.
    const int error = posix_spawn(&process, command.front().c_str(), &actions, &attributes,
                                  ListPointers(command).data(), ListPointers(variables).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    engine::Check(error == 0, "The client cannot be started.");
    return process;
}

} // namespace

ClientProcess::ClientProcess(std::vector<std::string> arguments, std::vector<std::string> variables) {
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename("kestrovan"));
    // A folder that the caller gives stands; the process reads the first of two settings of one variable.
    variables.push_back("XDG_DATA_HOME=" + (m_home / "data").string());
    variables.push_back("XDG_CONFIG_HOME=" + (m_home / "config").string());
    // Without an address, the D-Bus library that SDL uses tries to launch a bus of its own, and leaks when it fails.
    variables.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
    m_process = Spawn(std::move(arguments), std::move(variables), m_home / k_outputFile);
}

ClientProcess::~ClientProcess() {
    if (!m_bEnded) {
        Signal(SIGKILL);
        // Reaping the process here means that it has ended before `m_home` is destroyed and its
        // folder removed.
        waitpid(m_process, nullptr, 0);
    }
}

void ClientProcess::Signal(int signal) const {
    kill(m_process, signal);
}

std::string ClientProcess::GetOutput() const {
    return std::string(engine::AsText(*engine::ReadFile(m_home / k_outputFile)));
}

bool ClientProcess::WaitForOutput(std::string_view text) const {
    return Poll([&] { return GetOutput().find(text) != std::string::npos; });
}

std::optional<int> ClientProcess::WaitForExitCode() {
    int status = 0;
    // With `WNOHANG` the call returns 0 while the process runs. At the deadline `m_bEnded` stays
    // false, so the destructor still kills it.
    m_bEnded = Poll([&] { return waitpid(m_process, &status, WNOHANG) == m_process; });
    return m_bEnded && WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

} // namespace test

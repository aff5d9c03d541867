#include "tests/player/GameRun.h"

#include <fmt/format.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace player {
namespace {

/// How often the parent looks whether it was asked to stop while its children play.
constexpr int k_stopLookMilliseconds = 200;

WholeGame ForSeed(const GameRun& run, std::uint64_t seed) {
    WholeGame game = run.game;
    game.seed = seed;
    game.game = ChooseGame(seed);
    return game;
}

std::string WriteReport(const RunReport& report) {
    std::ostringstream text;
    text << report.bClean << ' ' << report.bStopped << '\n' << report.line.size() << '\n' << report.line;
    report.counts.Write(text);
    return text.str();
}

std::optional<RunReport> ReadReport(const std::string& text) {
    std::istringstream in(text);
    RunReport report;
    std::size_t length = 0;
    if (!(in >> report.bClean >> report.bStopped >> length) || in.get() != '\n')
        return std::nullopt;
    report.line.resize(length);
    if (!in.read(report.line.data(), static_cast<std::streamsize>(length)) || !report.counts.Read(in))
        return std::nullopt;
    return report;
}

RunJob MakeJob(const WholeGame& game) {
    return {fmt::format("{} seed {}", NameGame(game.game), game.seed), [game] {
                const GameOutcome outcome = PlayWholeGame(game);
                return RunReport{outcome.IsClean(), outcome.bStopped, outcome.Describe(game), outcome.counts};
            }};
}

void Tally(RunSummary& summary, const RunReport& report, std::ostream& out) {
    ++summary.played;
    if (report.bClean)
        ++summary.clean;
    summary.counts.Add(report.counts);
    out << (report.bClean ? "ok   " : report.bStopped ? "stop " : "FAIL ") << report.line << std::endl;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A run played in a child process, which writes its report into a pipe and ends.
class ChildGame {
public:
    ChildGame(const RunJob& job, std::ostream& out) : m_name(job.name) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        // Whatever waits in the buffers would be written twice, once by each process.
        out.flush();
        std::cout.flush();
        std::cerr.flush();
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const bool bWritten = WriteAll(fds[1], WriteReport(job.play()));
            close(fds[1]);
            // A normal exit, so that the leak checker of a sanitized build looks at this game.
            std::exit(bWritten ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        close(fds[1]);
        if (m_pid < 0)
            close(fds[0]);
        else
            m_fd = fds[0];
    }
    ChildGame(ChildGame&& other) noexcept
        : m_name(std::move(other.m_name)), m_pid(std::exchange(other.m_pid, -1)), m_fd(std::exchange(other.m_fd, -1)),
          m_received(std::move(other.m_received)) {}
    ChildGame& operator=(ChildGame&&) = delete;
    ~ChildGame() {
        if (m_fd >= 0)
            close(m_fd);
    }

    int GetFd() const { return m_fd; }
    void Stop() const {
        if (m_pid > 0)
            kill(m_pid, SIGTERM);
    }

    /// Reads what the child wrote; true once it has ended.
    bool Read() {
        char buffer[4096];
        const ssize_t count = m_fd >= 0 ? read(m_fd, buffer, sizeof buffer) : 0;
        if (count < 0)
            return errno != EINTR && errno != EAGAIN;
        m_received.append(buffer, static_cast<std::size_t>(count));
        return count == 0;
    }

    /// After `Read` said that it has ended: its report, failed by what its process's end says.
    RunReport Finish() {
        int status = 0;
        std::string ending;
        if (m_pid < 0)
            ending = "its process could not be started";
        else if (waitpid(m_pid, &status, 0) != m_pid)
            ending = "its process was lost";
        else if (WIFSIGNALED(status))
            ending =
                fmt::format("its process was killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
        else if (WEXITSTATUS(status) != 0)
            // A sanitizer's report at the exit, a leak above all, ends the process so.
            ending = fmt::format("its process ended with exit code {}", WEXITSTATUS(status));
        std::optional<RunReport> report = ReadReport(m_received);
        if (!report)
            report = RunReport{.line = m_name + ": no report"};
        if (!ending.empty()) {
            report->bClean = report->bStopped = false;
            report->line += "\n  " + ending;
        }
        return std::move(*report);
    }

private:
    std::string m_name;
    pid_t m_pid = -1;
    int m_fd = -1;
    std::string m_received;
};

} // namespace

RunSummary PlayInProcesses(const std::vector<RunJob>& jobs, unsigned parallel, const std::function<bool()>& shouldStop,
                           std::ostream& out) {
    RunSummary summary;
    std::vector<ChildGame> children;
    auto next = jobs.begin();
    bool bStopping = false;
    while (true) {
        if (!bStopping && shouldStop && shouldStop()) {
            bStopping = true;
            for (const ChildGame& child : children)
                child.Stop();
        }
        while (!bStopping && children.size() < parallel && next != jobs.end())
            children.emplace_back(*next++, out);
        if (children.empty())
            break;
        std::vector<pollfd> waits;
        for (const ChildGame& child : children)
            waits.push_back({.fd = child.GetFd(), .events = POLLIN, .revents = 0});
        // A signal or the time out wakes it with nothing to read, to look again whether to stop.
        poll(waits.data(), waits.size(), k_stopLookMilliseconds);
        std::vector<ChildGame> playing;
        for (std::size_t i = 0; i < children.size(); ++i) {
            // A child that could not start has no pipe, and ends at once.
            if ((waits[i].revents == 0 && children[i].GetFd() >= 0) || !children[i].Read())
                playing.push_back(std::move(children[i]));
            else
                Tally(summary, children[i].Finish(), out);
        }
        children = std::move(playing);
    }
    return summary;
}

RunSummary PlayGames(const GameRun& run, std::ostream& out) {
    std::vector<RunJob> jobs;
    for (const std::uint64_t seed : run.seeds)
        jobs.push_back(MakeJob(ForSeed(run, seed)));
    if (std::min<std::size_t>(run.jobs, run.seeds.size()) > 1)
        return PlayInProcesses(jobs, run.jobs, run.game.shouldStop, out);
    RunSummary summary;
    for (auto job = jobs.begin(); job != jobs.end() && !(run.game.shouldStop && run.game.shouldStop()); ++job)
        Tally(summary, job->play(), out);
    return summary;
}

} // namespace player

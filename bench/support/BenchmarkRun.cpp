/*
 * Runs the selected benchmarks through a reporter that sits between the library and its usual
 * display, then holds the times it kept against the goals. Recorder files each result by name in
 * nanoseconds and passes the runs on unchanged, and GetMedian reads the figures back once the runs
 * are over. Goals only print to stderr, so a missed one leaves the return value at 0.
 */
#include "bench/support/BenchmarkRun.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace bench {
namespace {

/// The value of the first line of a /proc file that starts with `key`, or nothing.
std::string ReadProcValue(const char* file, std::string_view key) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (!line.starts_with(key))
            continue;
        const std::size_t colon = line.find(':');
        // A line without a colon passes npos on, since npos + 1 would wrap to 0 and search from
        // the start of the line.
        const std::size_t start = colon == std::string::npos ? colon : line.find_first_not_of(" \t", colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

std::string DescribeMachine() {
    std::string model = ReadProcValue("/proc/cpuinfo", "model name");
    // atof stops at the unit after the digits and gives 0 for an empty string. A value of 16384000
    // is shown as 15.6 GiB.
    const double memoryKiB = std::atof(ReadProcValue("/proc/meminfo", "MemTotal").c_str());
    return fmt::format("{}, {} cores, {:.1f} GiB memory", model.empty() ? "unknown CPU" : model,
                       std::thread::hardware_concurrency(), memoryKiB / (1024 * 1024));
}

std::string JoinCommand(int argc, char** argv) {
    std::string command;
    for (int i = 0; i < argc; ++i)
        command += fmt::format("{}{}", i > 0 ? " " : "", argv[i]);
    return command;
}

/// Passes everything on to the display that the command line chose, and keeps each benchmark's real times.
class Recorder final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        m_display->SetOutputStream(&GetOutputStream());
        m_display->SetErrorStream(&GetErrorStream());
        return m_display->ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The adjusted time is in the run's own unit and the multiplier is that unit's count
            // per second, so 2.5 ms becomes 2.5 * 1e9 / 1e3 = 2,500,000 ns. Benchmarks with
            // different units can then be compared.
            const double nanoseconds =
                run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // A run with arguments is filed under both "Name" and "Name/arg:1". Under the bare
            // name, runs with different arguments share one entry, where a later median replaces
            // an earlier one.
            std::vector<std::string> names{run.run_name.function_name};
            if (!run.run_name.args.empty())
                names.push_back(run.run_name.function_name + "/" + run.run_name.args);
            for (const std::string& name : names) {
                Times& times = m_times[name];
                if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                    times.each.push_back(nanoseconds);
                else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                    times.median = nanoseconds;
            }
        }
        m_display->ReportRuns(runs);
    }

    void Finalize() override { m_display->Finalize(); }

    /// The median of the repetitions, which a single run is too.
    std::optional<double> GetMedian(std::string_view name) const {
        const auto found = m_times.find(std::string(name));
        if (found == m_times.end())
            return std::nullopt;
        if (found->second.median)
            return found->second.median;
        // nth_element reorders its input, so it gets a copy. An even count gives the upper middle
        // value: 1, 2, 3, 4 give index 2, which is 3.
        std::vector<double> each = found->second.each;
        if (each.empty())
            return std::nullopt;
        std::ranges::nth_element(each, each.begin() + std::ssize(each) / 2);
        return each[each.size() / 2];
    }

private:
    struct Times {
        std::vector<double> each;
        std::optional<double> median;
    };

    std::unique_ptr<benchmark::BenchmarkReporter> m_display{benchmark::CreateDefaultDisplayReporter()};
    std::map<std::string, Times, std::less<>> m_times;
};

std::string FormatTime(double nanoseconds) {
    return nanoseconds >= 1e6   ? fmt::format("{:.3g} ms", nanoseconds / 1e6)
           : nanoseconds >= 1e3 ? fmt::format("{:.3g} us", nanoseconds / 1e3)
                                : fmt::format("{:.3g} ns", nanoseconds);
}

} // namespace

int RunBenchmarks(int argc, char** argv, std::span<const Goal> goals) {
    // Taken before the library removes its own flags from the command line.
    benchmark::AddCustomContext("machine", DescribeMachine());
    benchmark::AddCustomContext("build type", KESTROVAN_BUILD_TYPE);
    benchmark::AddCustomContext("command", JoinCommand(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Built after Initialize, because the flags parsed there choose the display that it creates.
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    for (const Goal& goal : goals) {
        const bool bFixed = goal.reference.empty();
        const std::optional<double> measured = recorder.GetMedian(goal.measured);
        // A fixed limit becomes a reference in nanoseconds with a ratio of 1: 1.5 ms against a
        // limit of 2 ms gives 0.75, which is met.
        const std::optional<double> reference =
            bFixed ? std::optional(goal.maxMilliseconds * 1e6) : recorder.GetMedian(goal.reference);
        // A goal is skipped without a message when either name has no time, as when a filter left
        // it out. The last test also keeps a zero out of the division.
        if (!measured || !reference || *reference <= 0)
            continue;
        const double ratio = *measured / *reference;
        const double maxRatio = bFixed ? 1 : goal.maxRatio;
        fmt::print(stderr, "goal {}: {} {} against {} {}, {:.2f} x of at most {:.2f} x: {}\n", goal.description,
                   goal.measured, FormatTime(*measured), bFixed ? "the limit" : goal.reference, FormatTime(*reference),
                   ratio, maxRatio, ratio <= maxRatio ? "met" : "missed");
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace bench

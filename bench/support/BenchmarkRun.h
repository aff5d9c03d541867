#pragma once

#include <span>
#include <string_view>

namespace bench {

/// A goal checked on the results: the benchmark `measured` takes at most `maxRatio` times the time of `reference`, or,
/// with no reference, at most `maxMilliseconds`.
struct Goal {
    std::string_view description;
    /// A benchmark's name as registered, without its arguments, or with them as the output names them
    /// ("Name/arg:1") to tell apart the runs of one benchmark.
    std::string_view measured;
    std::string_view reference; ///< The same for the benchmark that the goal is set against.
    double maxRatio = 1;
    /// The limit of a goal without a `reference`, such as one of a frame's budget.
    double maxMilliseconds = 0;
};

/// Runs the benchmarks that the command line selects, as the library's own main does. First it names the machine (CPU
/// model, cores, memory), the build type and the command, since a figure means little without them; after the runs it
/// reports each goal whose two benchmarks ran as met or missed, with the ratio, from the median real time of each. A
/// benchmark program calls it from its own `main` in place of the library's.
int RunBenchmarks(int argc, char** argv, std::span<const Goal> goals = {});

} // namespace bench

#pragma once

#include "tutorials/runner/TutorialStep.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace kestrovan {

/// Where a step's line stands in its script, for the logs and for a report of a step that stalls.
struct TutorialStepSource {
    std::string_view file;
    std::int32_t line = 0;
};

/// One script as its file's header names it, with its steps in table order.
struct LoadedTutorialScript {
    std::string_view file;
    std::int32_t entry = 0;
    std::uint16_t gameType = 0;
    std::int32_t firstInteractiveStep = 0;
    std::span<const TutorialStep> steps;
    /// One for each step, in the same order.
    std::span<const TutorialStepSource> sources;
};

/// A script built into the program. It is parsed once, the first time it is asked for, and kept for the life of the
/// program; a script that does not parse stops the program with its file and line, since the build's tests parse
/// every script.
class TutorialScriptTable {
public:
    using Loader = const LoadedTutorialScript& (*)();

    constexpr explicit TutorialScriptTable(Loader loader) : m_loader(loader) {}

    const LoadedTutorialScript& Get() const { return m_loader(); }
    std::span<const TutorialStep> Steps() const { return Get().steps; }

private:
    Loader m_loader;
};

/// The tables of the five tutorials.
struct TutorialSteps0 {
    static const TutorialScriptTable m_TutorialSteps;
};
struct TutorialSteps1 {
    static const TutorialScriptTable m_TutorialSteps;
};
struct TutorialSteps2 {
    static const TutorialScriptTable m_TutorialSteps;
};
struct TutorialSteps3 {
    static const TutorialScriptTable m_TutorialSteps;
};
struct TutorialSteps_StrategyUS3 {
    static const TutorialScriptTable m_TutorialSteps;
};

} // namespace kestrovan

#include "tutorials/scripts/TutorialScriptTable.h"

#include "engine/core/Check.h"
#include "tutorials/scripts/TutorialScriptFiles.h"
#include "tutorials/scripts/TutorialScriptParser.h"

#include <algorithm>
#include <string>

namespace kestrovan {
namespace {

/// A built-in script, parsed, with the view of it that its table hands out. It stays where it was made, since the
/// view points into it.
class BuiltInScript {
public:
    /// `file` is a path that the build gave a script, which the program keeps for its whole run.
    explicit BuiltInScript(std::string_view file) : m_parsed(Parse(file)) {
        m_script.file = file;
        m_script.entry = m_parsed.entry;
        m_script.gameType = m_parsed.gameType;
        m_script.firstInteractiveStep = m_parsed.firstInteractiveStep;
        m_script.steps = m_parsed.steps;
        m_script.sources = m_parsed.sources;
    }
    BuiltInScript(const BuiltInScript&) = delete;
    BuiltInScript& operator=(const BuiltInScript&) = delete;

    const LoadedTutorialScript& Get() const { return m_script; }

private:
    static ParsedTutorialScript Parse(std::string_view file) {
        const auto files = GetTutorialScriptFiles();
        const auto found =
            std::find_if(files.begin(), files.end(), [&](const TutorialScriptFile& f) { return f.name == file; });
        engine::Check(found != files.end(), "Every script table names a file that the build put into the program.");
        auto parsed = TutorialScriptParser::Parse(found->name, found->text);
        // The build's tests parse every script, so only a build that skipped them gets here with a broken one.
        if (!parsed)
            engine::Check(false, parsed.GetError().message);
        return std::move(*parsed);
    }

    ParsedTutorialScript m_parsed;
    LoadedTutorialScript m_script;
};

const LoadedTutorialScript& LoadTutorialSteps0() {
    static const BuiltInScript s_script("tutorials/scripts/TutorialSteps0.tut");
    return s_script.Get();
}

const LoadedTutorialScript& LoadTutorialSteps1() {
    static const BuiltInScript s_script("tutorials/scripts/TutorialSteps1.tut");
    return s_script.Get();
}

const LoadedTutorialScript& LoadTutorialSteps2() {
    static const BuiltInScript s_script("tutorials/scripts/TutorialSteps2.tut");
    return s_script.Get();
}

const LoadedTutorialScript& LoadTutorialSteps3() {
    static const BuiltInScript s_script("tutorials/scripts/TutorialSteps3.tut");
    return s_script.Get();
}

const LoadedTutorialScript& LoadTutorialStepsStrategyUS3() {
    static const BuiltInScript s_script("tutorials/scripts/TutorialSteps_StrategyUS3.tut");
    return s_script.Get();
}

} // namespace

const TutorialScriptTable TutorialSteps0::m_TutorialSteps{&LoadTutorialSteps0};
const TutorialScriptTable TutorialSteps1::m_TutorialSteps{&LoadTutorialSteps1};
const TutorialScriptTable TutorialSteps2::m_TutorialSteps{&LoadTutorialSteps2};
const TutorialScriptTable TutorialSteps3::m_TutorialSteps{&LoadTutorialSteps3};
const TutorialScriptTable TutorialSteps_StrategyUS3::m_TutorialSteps{&LoadTutorialStepsStrategyUS3};

} // namespace kestrovan

#pragma once

#include "standin/core/GameMessages.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace standin {

/// What a scripted game does in one go.
struct ScriptStep {
    std::vector<std::byte> events; ///< Framed events, as `AppendEvent` writes them.
    std::optional<OptionList> options;
    std::optional<SaveImage> save;
    bool bUncommittedMove = false; ///< The step leaves something to commit or revert.
};

/// What makes a scripted game play its next step.
enum class ScriptCue { Update, Selection, Commit };

/// The steps that a test has queued for each cue.
using Script = std::map<ScriptCue, std::deque<ScriptStep>>;

} // namespace standin

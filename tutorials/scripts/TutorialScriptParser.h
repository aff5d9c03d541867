#pragma once

#include "engine/core/Result.h"
#include "tutorials/scripts/TutorialScriptTable.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrovan {

/// A script as read from its text, before a table keeps it.
struct ParsedTutorialScript {
    std::int32_t entry = 0;
    std::uint16_t gameType = 0;
    std::int32_t firstInteractiveStep = 0;
    std::vector<TutorialStep> steps;
    /// One for each step, in the same order.
    std::vector<TutorialStepSource> sources;
};

/// Reads a script in the tutorials' notation (the folder's README gives it). It is strict: a line that it cannot read
/// in exactly one way fails the whole script, since a step read otherwise than written would leave the player stuck
/// somewhere in a game of a thousand steps. The header's count and first interactive step are checked against the
/// steps, and a script with more dice or draws than the library's tutorial start takes is refused.
class TutorialScriptParser {
public:
    /// The most die values, and the most draws, that a script may give the library.
    static constexpr int k_MaxDice = 256;
    static constexpr int k_MaxDraws = 256;

    /// `file` names the script in every message and in the steps' sources, so it must outlive the result. A failure
    /// names the file, the line and the word that broke it.
    static engine::Result<ParsedTutorialScript> Parse(std::string_view file, std::string_view text);
};

} // namespace kestrovan

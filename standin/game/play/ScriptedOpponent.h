#pragma once

#include "library/records/GameOption.h"
#include "library/records/TutorialAIStep.h"
#include "standin/game/state/Board.h"

#include <optional>
#include <span>

namespace standin {

/// The kinds of instance by which a tutorial's opponent step names its option, beside those of `InstanceType`.
enum class ScriptedInstance : std::int32_t {
    Any = 0,
    Player = 1,
    Country = 2,
    CellIn = 5,
    TroopAt = 8,
    PlotOfValue = 11,
};

/// The face that a step about cells asks for in its optional data.
enum class ScriptedFace : std::uint32_t { Any = 0, Down = 1, Up = 2 };

/// The option of a list that an opponent step of a tutorial names, if the list holds one. Every candidate has the
/// step's hint: the one with the step's id, or else the one that its name and kind describe.
std::optional<kestrovan::GameOption> FindScriptedOption(const Board& board,
                                                        std::span<const kestrovan::GameOption> options,
                                                        const kestrovan::TutorialAIStep& step);

} // namespace standin

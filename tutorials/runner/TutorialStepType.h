#pragma once

#include "board/TutorialRunner.h"

namespace kestrovan {

/// What a tutorial step is. The board reads the current step's type below the tutorials, so the values are its own.
/// Steps 5 to 8, and an opponent step that waits for nothing, are data for the library's tutorial start and are never
/// played by the client.
using TutorialStepType = TutorialRunner::StepType;

} // namespace kestrovan

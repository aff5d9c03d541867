#pragma once

#include <cstdint>

namespace kestrovan {

/// What a tutorial step is. Steps 5 to 8, and an opponent step that waits for nothing, are data for the library's
/// tutorial start and are never played by the client.
enum class TutorialStepType : std::int32_t {
    Empty = 1,
    TextPopup = 2,
    UserAction = 3,
    OpponentAction = 4,
    DieRollResult = 5,
    DrawCardFromDeck = 6,
    SetupAction = 7,
    ScenarioParameters = 8,
    Wait = 9,
    OperationsOverlay = 10,
    ExitTutorial = 11,
};

} // namespace kestrovan

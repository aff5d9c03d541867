#pragma once

#include "library/events/EventFraming.h"
#include "library/events/GameEvent.h"
#include "library/records/GameData.h"
#include "library/records/GameOption.h"
#include "library/records/GameSetup.h"
#include "library/records/OperationStates.h"
#include "library/records/PlayerRecords.h"
#include "library/records/ShortSaveStruct.h"
#include "library/records/TutorialAIStep.h"

/// The stand-in speaks in the contract's records throughout, so it names them without their namespace.
namespace standin {
using namespace kestrovan;
} // namespace standin

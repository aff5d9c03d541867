#pragma once

#include "standin/game/rules/CardSteps.h"
#include "standin/game/rules/EventSteps.h"
#include "standin/game/rules/OperationSteps.h"
#include "standin/game/rules/PopupSteps.h"
#include "standin/game/rules/TurnSteps.h"

#include <variant>

namespace standin {

/// One small rule that is waiting to be applied, with what it must remember until then. A step has either
///
/// - `Run`, which applies it, or
/// - `Offer` and `Choose`, which make it a decision. A decision without choices is skipped.
///
/// `GetFields` lists its members for the saved game. `k_bFinal` marks a step that no player may undo, as a rule because
/// it shows something that was hidden. A saved game names a step by its position in this list.
using Step = std::variant<SetUpGame, DrawCards, Reshuffle, BeginTurn, ActionPhase, Action, EndActions, PlotRound,
                          ResolvePlot, EndOfTurn, ChooseCard, SpendCard, FinishCard, BeginEvent, ChooseTarget,
                          ResolveEvent, ChooseCellToRemove, ChooseCellDestination, ChooseDiscard, RevealCard,
                          PresentCard, ClaimCard, ChooseOperationTarget, CarryOutOperation, FinishOperation,
                          ChangeRegime, ChoosePlotReroll, ChoosePosture, ChooseReassessment, ChooseLeak,
                          ChoosePostureTest, TestPosture, ChooseMissionCountry, TestMissionCountry, CovertAction,
                          ChooseSetupTest, TestSetupCountry, ChoosePlotOrder, ChoosePlacedPlot>;

} // namespace standin

#include "standin/game/rules/OperationSteps.h"

#include "standin/game/rules/MapRules.h"
#include "standin/game/rules/Operations.h"
#include "standin/game/rules/Table.h"
#include "standin/game/rules/TurnSteps.h"

#include <algorithm>

namespace standin {
namespace {

using kestrovan::OperationStep;
using Display = kestrovan::GameEvent::OperationsDisplay;

constexpr std::uint8_t k_mostRows = 3;

bool IsComplete(const Board& board, const OperationPlan& plan) {
    switch (plan.operation) {
    case SelectionHint::Travel: return plan.tokens.size() == plan.targets.size() && plan.targets.size() >= plan.rows;
    // These end with a choice of their own once their target is known.
    case SelectionHint::Disrupt: return !plan.tokens.empty() && !board.GetWorld().bDisruptsByCell;
    case SelectionHint::Deploy: return false;
    // A full Jihad waits for its Commit while a minor jihad in it may still be raised to a major one.
    case SelectionHint::Jihad: return plan.targets.size() >= plan.rows && !HasMinorJihadToRaise(board, plan);
    default: return plan.targets.size() >= plan.rows;
    }
}

bool AwaitsCommit(const Board& board, const OperationPlan& plan) {
    return board.GetWorld().bFullOperationsAwaitCommit && plan.side == Side::JIHADIST && IsComplete(board, plan);
}

/// The operation's value: its rows, or for a single target the card's points.
std::int32_t GetPoints(const Board& board, const OperationPlan& plan) {
    return plan.rows > 1 || plan.operation == SelectionHint::Recruit ? plan.rows : board.GetWorld().Get(plan.card).ops;
}

void ShowOpen(Table& table, const OperationPlan& plan) {
    const Board& board = table.GetBoard();
    Display open{.operations_points = GetPoints(board, plan)};
    switch (plan.operation) {
    case SelectionHint::Recruit: {
        const int cells = board.CountTokens(TokenType::Cell, TokenPlace::CellTrack);
        open.available_cells = cells < plan.rows ? cells : 0;
        break;
    }
    case SelectionHint::Disrupt: open.target_country_index = board.GetPosition().prestige; break;
    // The ops value is hidden behind a roll of its own.
    case SelectionHint::PlotToken: open.target_country_roll_value = 1; break;
    default: break;
    }
    const bool bFirstPlot = plan.operation == SelectionHint::Plot && (plan.flags & 1) != 0;
    if (bFirstPlot)
        open.target_country_index = 1;
    const bool bOwnCard = board.GetWorld().Get(plan.card).side == plan.side;
    table.ShowOperationStep(plan.side, plan.operation, OperationStep::Open, open, bOwnCard);
}

void UseReserves(Table& table, OperationPlan& plan) {
    const int reserves = table.GetPosition().reserves[plan.side];
    table.GetReporter().Log(table.GetReporter().GetName(plan.side) + " adds the reserves to the operation.");
    table.GetReporter().Announce(kestrovan::GameEvent::UsedReserves{table.GetBoard().GetPlayerID(plan.side), reserves});
    table.SetReserves(plan.side, 0);
    // An operation of one target gains a die bonus; one of rows gains rows.
    if (plan.rows == 1 && plan.operation != SelectionHint::Recruit)
        plan.flags |= k_reservesAddedFlag;
    else
        plan.rows = static_cast<std::uint8_t>(std::min<int>(k_mostRows, plan.rows + reserves));
    ShowOpen(table, plan);
}

} // namespace

std::vector<SelectionHint> GetOperations(const Board& board, Side side) {
    std::vector<SelectionHint> operations;
    for (const SelectionHint operation : k_operations) {
        const SelectionHint code = operation == SelectionHint::FirstPlot ? SelectionHint::Plot : operation;
        if (kestrovan::GetOperationSide(ToNumber(code)) != side)
            continue;
        const bool bCan =
            side == Side::JIHADIST ? CanJihadistOperate(board, operation) : CanUSOperate(board, operation);
        if (bCan)
            operations.push_back(operation);
    }
    return operations;
}

bool IsStrongEnough(const Card& card, SelectionHint operation) {
    constexpr int k_reassessmentOps = 2;
    return operation != SelectionHint::Reassessment || card.ops >= k_reassessmentOps;
}

void BeginOperation(Table& table, Side side, CardId card, SelectionHint hint) {
    const Card& played = table.GetWorld().Get(card);
    OperationPlan plan{side, card, hint == SelectionHint::FirstPlot ? SelectionHint::Plot : hint};
    plan.rows = static_cast<std::uint8_t>(std::clamp(played.ops, 1, int{k_mostRows}));
    if (hint == SelectionHint::FirstPlot)
        plan.flags = 1;
    switch (plan.operation) {
    case SelectionHint::PlotToken:
    case SelectionHint::WarOfIdeas:
    case SelectionHint::Deploy:
    case SelectionHint::Disrupt: plan.rows = 1; break;
    case SelectionHint::Alert: plan.rows = played.ops >= k_mostRows ? 2 : 1; break;
    case SelectionHint::Reassessment: plan.rows = 2; break;
    default: break;
    }
    ShowOpen(table, plan);
    if (plan.operation == SelectionHint::Reassessment)
        return BeginReassessment(table, card);
    table.Schedule({ChooseOperationTarget{plan}});
}

Decision ChooseOperationTarget::Offer(const Board& board) const {
    Decision decision{plan.side, "Choose the targets of the operation."};
    const auto addCommit = [&] {
        if (board.GetWorld().bTutorialOperations && plan.side == Side::JIHADIST)
            decision.choices.push_back(
                {SelectionHint::CommitOperation, static_cast<std::uint16_t>(GetPlayerInstanceID(Side::JIHADIST))});
        else
            decision.Add(SelectionHint::CommitOperation);
    };
    if (AwaitsCommit(board, plan)) {
        addCommit();
        return decision;
    }
    if (plan.side == Side::JIHADIST)
        OfferJihadistTargets(decision, board, plan);
    else
        OfferUSTargets(decision, board, plan);
    const bool bMayAdd = plan.rows == 1 && plan.operation != SelectionHint::Recruit
                             ? (plan.flags & k_reservesAddedFlag) == 0
                             : plan.rows < k_mostRows;
    if (board.GetPosition().reserves[plan.side] > 0 && bMayAdd && plan.targets.empty())
        decision.Add(SelectionHint::UseReserves);
    const bool bSingle = plan.operation == SelectionHint::Deploy || plan.operation == SelectionHint::Disrupt;
    if (!plan.targets.empty() && plan.tokens.size() <= plan.targets.size() && !bSingle)
        addCommit();
    // A decision without choices would be skipped, and the operation would never finish.
    if (decision.choices.empty())
        decision.Add(SelectionHint::NoAction);
    return decision;
}

void ChooseOperationTarget::Choose(Table& table, const Choice& choice) const {
    OperationPlan next = plan;
    switch (choice.hint) {
    case SelectionHint::UseReserves: UseReserves(table, next); break;
    case SelectionHint::CommitOperation:
    case SelectionHint::DeployComplete:
        return table.Schedule({CarryOutOperation{next}, FinishOperation{plan.side, plan.operation}});
    case SelectionHint::NoAction: return table.Schedule({FinishOperation{plan.side, plan.operation}});
    default:
        if (plan.side == Side::JIHADIST)
            AddJihadistTarget(table, next, choice);
        else
            AddUSTarget(table, next, choice);
        break;
    }
    if (IsComplete(table.GetBoard(), next) && !AwaitsCommit(table.GetBoard(), next))
        table.Schedule({CarryOutOperation{next}, FinishOperation{plan.side, plan.operation}});
    else
        table.Schedule({ChooseOperationTarget{next}});
}

void CarryOutOperation::Run(Table& table) const {
    if (plan.side == Side::JIHADIST)
        CarryOutJihadist(table, plan);
    else
        CarryOutUS(table, plan);
    if (const int dice = table.TakeDiceRolled(); dice > 0) {
        table.GetReporter().Announce(
            kestrovan::GameEvent::AchievementData{kestrovan::EAchievements::Roll10000Dice, 0, dice});
    }
    table.GetReporter().Pause(PauseType::UntilAllAnimationsEnd);
}

void FinishOperation::Run(Table& table) const {
    table.ShowOperationStep(side, operation, OperationStep::Finish);
}

Decision ChoosePosture::Offer(const Board& board) const {
    Decision decision{Side::US, "Choose the posture of " + board.GetWorld().Get(country).name + "."};
    decision.Add(SelectionHint::SoftPosture, country);
    decision.Add(SelectionHint::HardPosture, country);
    return decision;
}

void ChoosePosture::Choose(Table& table, const Choice& choice) const {
    CountryStatus status = table.GetBoard().GetStatus(country);
    status.posture = choice.hint == SelectionHint::HardPosture ? Posture::Hard : Posture::Soft;
    table.SetStatus(country, status);
}

} // namespace standin

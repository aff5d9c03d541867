#include "standin/game/rules/Operations.h"

#include <algorithm>

namespace standin {

using kestrovan::RollValue;

int GetTargetNumber(const Board& board, CountryId country) {
    constexpr int k_untested = 2;
    constexpr int k_hardest = 3;
    const Country& place = board.GetWorld().Get(country);
    const Governance governance = place.IsMuslim() ? board.GetStatus(country).governance : place.governance;
    return governance == Governance::None ? k_untested : std::min<int>(ToNumber(governance), k_hardest);
}

std::int32_t GetRollValue(const Board& board, CountryId country) {
    const Country& place = board.GetWorld().Get(country);
    const CountryStatus& status = board.GetStatus(country);
    if (!place.IsMuslim())
        return status.posture != Posture::None ? RollValue::FromPosture(status.posture)
                                               : RollValue::FromGovernance(place.governance);
    // Under Islamist Rule a Jihadist operation needs no die.
    if (status.governance == Governance::IslamistRule)
        return RollValue::FromSpecial(0);
    return RollValue::FromGovernance(status.governance);
}

void ShowStep(Table& table, const OperationPlan& plan, kestrovan::OperationStep step,
              kestrovan::GameEvent::OperationsDisplay fields) {
    table.ShowOperationStep(plan.side, plan.operation, step, fields);
}

} // namespace standin

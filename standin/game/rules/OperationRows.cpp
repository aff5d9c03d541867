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

void AddTokenRow(Table& table, OperationPlan& plan, TokenId token, std::int32_t roll) {
    const CountryId country = table.GetBoard().GetState(token).spot.country;
    const auto row = static_cast<std::int32_t>(plan.targets.size());
    plan.targets.push_back(country);
    plan.tokens.push_back(token);
    ShowStep(table, plan, kestrovan::OperationStep::Target,
             {.target_country_index = row,
              .target_cell_instance_id = ToNumber(token),
              .target_country_instance_id = ToNumber(country),
              .target_country_roll_value = roll});
}

void TestGovernance(Table& table, CountryId country, Alignment alignment) {
    const int die = table.RollDie();
    const Governance governance = die <= 3 ? Governance::Poor : Governance::Fair;
    const kestrovan::CountryTestData test{kestrovan::CountryTestData::k_governanceTest, die, ToNumber(governance)};
    table.GetReporter().Announce(kestrovan::GameEvent::CountryTest{ToNumber(country), test.Pack(), 0});
    table.SetStatus(country, {governance, alignment});
}

void ShowStep(Table& table, const OperationPlan& plan, kestrovan::OperationStep step,
              kestrovan::GameEvent::OperationsDisplay fields) {
    // A tutorial's script waits for each result by its row's country: the source of a cell that acts where it
    // stands, and otherwise the target.
    const auto row = static_cast<std::size_t>(fields.target_country_index);
    if (step == kestrovan::OperationStep::Result && table.GetBoard().GetSetup().tutorial && row < plan.targets.size()) {
        const bool bActsWhereItStands = plan.operation == SelectionHint::Jihad || plan.operation == SelectionHint::Plot;
        std::int32_t& country =
            bActsWhereItStands ? fields.source_country_instance_id : fields.target_country_instance_id;
        if (country == 0)
            country = ToNumber(plan.targets[row]);
    }
    table.ShowOperationStep(plan.side, plan.operation, step, fields);
}

} // namespace standin

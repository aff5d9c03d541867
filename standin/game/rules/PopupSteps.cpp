/*
 * Lets the players choose the countries and events that certain cards and the set-up act on, and
 * rolls the dice that follow. A chosen country is handed to a separate step that rolls for it, and
 * in a series of tests that step schedules the next choice or the end of the operation, passing
 * the count along in `tested`. The steps read the position from the board and change it through
 * the table. A test of governance or posture is announced before the status is set, because the
 * table reports a status on its own and only when it differs.
 */
#include "standin/game/rules/PopupSteps.h"

#include "standin/game/rules/Effects.h"
#include "standin/game/rules/MapRules.h"
#include "standin/game/rules/OperationSteps.h"
#include "standin/game/rules/Table.h"
#include "standin/game/state/Standing.h"

#include <algorithm>

namespace standin {
namespace {

namespace GameEvent = kestrovan::GameEvent;
using kestrovan::CountryTestData;
using kestrovan::OperationStep;

/// The steps of the Mission Accomplished display.
enum MissionStep : std::int32_t { MissionBegins = 1, MissionTested = 2 };

constexpr std::uint8_t k_setupTests = 2;

/// The least die with which a covert action makes its country Neutral; a lower one makes it an Adversary.
constexpr int k_covertActionSuccess = 4;

/// Rolls a governance for a Muslim country and tells the client.
void TestGovernance(Table& table, CountryId country, Alignment alignment) {
    const int die = table.RollDie();
    const Governance governance = GetTestedGovernance(die);
    // The die is announced even when it leaves the country as it was. SetStatus then sends
    // nothing, so this event alone carries the result.
    table.GetReporter().Announce(GameEvent::CountryTest{
        ToNumber(country), CountryTestData{CountryTestData::k_governanceTest, die, ToNumber(governance)}.Pack(), 0});
    table.SetStatus(country, {governance, alignment});
}

// An event in force is a token in the event box, and the owner of the token tells whose event it
// is. Markers that belong to neither side are left out.
std::vector<TokenId> GetEnemyMarkers(const Board& board, Side side) {
    std::vector<TokenId> markers;
    for (const TokenState& token : board.GetPosition().tokens) {
        if (token.spot == TokenPlace::EventBox && board.GetWorld().Get(token.id).owner == GetEnemy(side))
            markers.push_back(token.id);
    }
    return markers;
}

} // namespace

bool IsLeakPossible(const Board& board, Side side) {
    return !GetEnemyMarkers(board, side).empty();
}

namespace {} // namespace

Decision ChooseLeak::Offer(const Board& board) const {
    Decision decision{side, "Choose the event that the leak ends."};
    for (const TokenId marker : GetEnemyMarkers(board, side))
        decision.Add(SelectionHint::LeakToken, marker);
    // Declining is offered only beside a marker. Alone it would make the decision non-empty, and
    // the player would be asked although there is nothing to end.
    if (!decision.choices.empty())
        decision.Add(SelectionHint::OtherChoice);
    return decision;
}

// The subject of the choice is the id of the marker, which leads to the card whose event ends. Any
// other hint declines and changes nothing.
void ChooseLeak::Choose(Table& table, const Choice& choice) const {
    if (choice.hint == SelectionHint::LeakToken)
        CancelEvent(table, table.GetWorld().Get(TokenId{choice.subject}).card);
}

// The present posture is not looked at, so a country that was tested before stays on offer.
// `NoAction` keeps the decision from ever being empty.
Decision ChoosePostureTest::Offer(const Board& board) const {
    Decision decision{Side::US, "Choose a country to test."};
    for (const Country& country : board.GetWorld().countries) {
        if (!country.IsMuslim() && country.id != board.GetWorld().homeland)
            decision.Add(SelectionHint::TestCountry, country.id);
    }
    decision.Add(SelectionHint::NoAction);
    return decision;
}

void ChoosePostureTest::Choose(Table& table, const Choice& choice) const {
    // Declining gives up all the tests that are left, for instance both of two when `tested` is 0.
    if (choice.hint == SelectionHint::NoAction)
        return table.Schedule({FinishOperation{Side::US, SelectionHint::TestCountry}});
    const CountryId country{choice.subject};
    table.ShowOperationStep(Side::US, SelectionHint::TestCountry, OperationStep::Target,
                            {.target_country_index = tested, .target_cell_instance_id = ToNumber(country)});
    table.Schedule({TestPosture{country, tested, count}});
}

void TestPosture::Run(Table& table) const {
    const int die = table.RollDie();
    CountryStatus status = table.GetBoard().GetStatus(country);
    // Only the posture of this copy changes, so SetStatus writes the other fields back as they
    // were.
    status.posture = GetTestedPosture(die);
    const int prestige = table.GetPosition().prestige;
    // Matching the US raises its prestige.
    const bool bMatches = status.posture == GetWorldPosture(table.GetBoard()).us;
    table.GetReporter().Announce(GameEvent::CountryTest{
        ToNumber(country), CountryTestData{CountryTestData::k_postureTest, die, ToNumber(status.posture)}.Pack(),
        bMatches ? prestige + 1 : 0});
    table.SetStatus(country, status);
    if (bMatches)
        table.SetPrestige(prestige + 1);
    // The cast is needed because the sum is an int, which the braces below would refuse to narrow.
    // With a `count` of 2, the first test turns 0 into 1 and asks again; the second gets 2 and
    // finishes.
    const auto next = static_cast<std::uint8_t>(tested + 1);
    if (next < count)
        table.Schedule({ChoosePostureTest{next, count}});
    else
        table.Schedule({FinishOperation{Side::US, SelectionHint::TestCountry}});
}

Decision ChooseMissionCountry::Offer(const Board& board) const {
    Decision decision{Side::US, "Choose the country that the parade tests."};
    for (const Country& country : board.GetWorld().countries) {
        // An untested country passes this check too. If no country passes, the decision is empty
        // and is skipped.
        if (country.IsMuslim() && board.GetStatus(country.id).governance != Governance::IslamistRule)
            decision.Add(SelectionHint::TestCountry, country.id);
    }
    return decision;
}

void ChooseMissionCountry::Choose(Table& table, const Choice& choice) const {
    table.Schedule({TestMissionCountry{CountryId{choice.subject}}});
}

void TestMissionCountry::Run(Table& table) const {
    // The popup opens only once the country is chosen: it covers the map on which the player chooses it.
    table.GetReporter().Announce(GameEvent::MissionAccomplished{MissionBegins});
    table.GetReporter().Pause(PauseType::Short);
    // The roll and the new status reach the client between the two display events, after the popup
    // opens and before it hears that the test is done.
    TestGovernance(table, country, Alignment::Ally);
    table.GetReporter().Announce(GameEvent::MissionAccomplished{MissionTested});
}

void CovertAction::Run(Table& table) const {
    const int die = table.RollDie();
    CountryStatus status = table.GetBoard().GetStatus(country);
    // A 3 gives Adversary and a 4 gives Neutral, whatever the alignment was before. Governance and
    // posture stay.
    status.alignment = die >= k_covertActionSuccess ? Alignment::Neutral : Alignment::Adversary;
    table.SetStatus(country, status);
    // The popup ends its batch, so the country's change comes first.
    table.GetReporter().Announce(GameEvent::CovertAction{ToNumber(country), die});
}

// The display opens before the first choice is scheduled, since each choice then shows its target
// in it.
void BeginSetupTests(Table& table) {
    table.ShowOperationStep(Side::JIHADIST, SelectionHint::ScenarioSetup, OperationStep::Open,
                            {.operations_points = k_setupTests});
    table.Schedule({ChooseSetupTest{}});
}

Decision ChooseSetupTest::Offer(const Board& board) const {
    Decision decision{Side::JIHADIST, "Choose an untested country to test."};
    for (const Country& country : board.GetWorld().countries) {
        // A test's own hint, which the client lights on the map: it lights none for the set-up's display.
        if (country.IsMuslim() && board.GetStatus(country.id).governance == Governance::None)
            decision.Add(SelectionHint::TestCountry, country.id);
    }
    return decision;
}

void ChooseSetupTest::Choose(Table& table, const Choice& choice) const {
    const CountryId country{choice.subject};
    table.ShowOperationStep(Side::JIHADIST, SelectionHint::ScenarioSetup, OperationStep::Target,
                            {.target_country_index = tested, .target_country_instance_id = ToNumber(country)});
    table.Schedule({TestSetupCountry{country, tested}});
}

void TestSetupCountry::Run(Table& table) const {
    // The die settles only the governance. The alignment is fixed by the caller: Neutral here,
    // Ally in the mission's test.
    TestGovernance(table, country, Alignment::Neutral);
    // A `tested` of 0 leads to a second choice with 1; from 1 it reaches k_setupTests and the
    // operation finishes.
    const auto next = static_cast<std::uint8_t>(tested + 1);
    if (next < k_setupTests)
        table.Schedule({ChooseSetupTest{next}});
    else
        table.Schedule({FinishOperation{Side::JIHADIST, SelectionHint::ScenarioSetup}});
}

} // namespace standin

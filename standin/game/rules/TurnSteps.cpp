/*
 * Sets up a game and drives its turns as a chain of steps that work through the Table and schedule
 * one another. Schedule puts new steps ahead of those that already wait, so what a step schedules
 * last runs first. The set-up leads to the deal and the first turn, and a turn repeats its action
 * phase until neither side can act. A step holds only its own fields, so a deal that is cut short
 * passes its remaining counts on in a new step.
 */
#include "standin/game/rules/TurnSteps.h"

#include "standin/game/rules/MapRules.h"
#include "standin/game/rules/PopupSteps.h"
#include "standin/game/rules/Victory.h"

#include <algorithm>

namespace standin {
namespace {

constexpr std::uint8_t k_openingHandSize = 9;
/// The scenario whose set-up lets the Jihadist test two countries.
constexpr std::uint32_t k_scenarioWithTests = 4;
// The second card adds one to these, so the Jihadist plays in rounds 1 and 2 and the US in rounds
// 3 and 4.
constexpr BySide<std::uint8_t> k_firstRound{.jihadist = 1, .us = 3};

bool CanAct(const Board& board, Side side) {
    return board.CountCards(GetHand(side)) > 0 && !(side == Side::US && board.GetPosition().lastCardHeld);
}

/// Deals until the counts are used up or the deck is.
void Deal(Table& table, BySide<std::uint8_t>& counts) {
    std::vector<CardId> deck = table.GetBoard().GetCards(Pile::Draw);
    // The sides alternate, and one whose count is used up is passed over: counts of 2 and 1 deal
    // to the Jihadist, the US and the Jihadist.
    for (Side side = Side::JIHADIST; counts.jihadist + counts.us > 0 && !deck.empty(); side = GetEnemy(side)) {
        if (counts[side] == 0)
            continue;
        // The count drops even when the hand is full. The side then forfeits that card, which
        // stays in the deck, and the loop still comes to its end.
        --counts[side];
        if (table.GetBoard().HasRoomInHand(side)) {
            table.MoveCard(deck.back(), GetHand(side));
            deck.pop_back();
        }
    }
}

/// Rolls what an opening leaves to the dice. It is part of the set-up, so it shows no tests.
void RollOpening(Table& table, const Scenario& scenario) {
    for (const CountryId country : scenario.rolled) {
        CountryStatus status = table.GetBoard().GetStatus(country);
        if (table.GetWorld().Get(country).IsMuslim()) {
            status.governance = GetTestedGovernance(table.RollDie());
            if (status.alignment == Alignment::None)
                status.alignment = Alignment::Neutral;
        } else {
            status.posture = GetTestedPosture(table.RollDie());
        }
        table.SetStatus(country, status);
    }
}

/// The tutorial's cards come first, then those of the opening.
void StackDeck(Table& table, const Scenario& scenario) {
    std::vector<CardId> top = table.TakeDrawOrder();
    for (const CardId card : scenario.deckTop) {
        if (std::ranges::count(top, card) == 0)
            top.push_back(card);
    }
    table.StackDeck(top);
}

} // namespace

void SetUpGame::Run(Table& table) const {
    const Scenario& scenario = table.GetWorld().GetScenario(table.GetBoard().GetSetup().parameters.scenario);
    table.GetReporter().Log("${Key_Setup}");
    // The shuffle must come before the stacking, which it would otherwise undo.
    table.ShuffleDeck();
    StackDeck(table, scenario);
    table.SetPrestige(scenario.prestige);
    table.SetFunding(scenario.funding);
    table.GetReporter().BeginSimultaneousMoves();
    for (const Scenario::Placement& placement : scenario.placements) {
        table.SetStatus(placement.country, placement.status);
        PlaceCells(table, placement.country, placement.cells, true);
        MoveTokens(table, TokenType::Troop, TokenPlace::TroopTrack, placement.country, placement.troops);
    }
    // The dice come after the placements, because RollOpening keeps an alignment that a placement
    // has set.
    RollOpening(table, scenario);
    table.GetReporter().EndSimultaneousMoves();
    table.Schedule({DrawCards{{k_openingHandSize, k_openingHandSize}}, BeginTurn{}});
    if (table.GetBoard().GetSetup().parameters.scenario == k_scenarioWithTests && scenario.rolled.empty())
        BeginSetupTests(table);
}

void DrawCards::Run(Table& table) const {
    DrawCards rest = *this;
    table.GetReporter().BeginSimultaneousMoves();
    Deal(table, rest.counts);
    table.GetReporter().EndSimultaneousMoves();
    // Counts are left only when the deck ran out. With room in both hands, 5 cards for counts of 9
    // and 9 give the Jihadist 3 and the US 2, so 6 and 7 wait for the reshuffle.
    if (rest.counts.jihadist + rest.counts.us > 0)
        table.Schedule({Reshuffle{}, rest});
}

void Reshuffle::Run(Table& table) const {
    if (table.GetPosition().deck < table.GetBoard().GetSetup().GetDeckCount())
        table.RefillDeck();
    else
        table.EndGame(GetFinalOutcome(table.GetBoard()));
}

void BeginTurn::Run(Table& table) const {
    const auto turn = static_cast<std::uint16_t>(table.GetPosition().phase.turn + 1);
    table.SetPhase({.turn = turn});
    table.SetLastCardHeld(false);
    table.GetReporter().Log("${Key_Turn} " + std::to_string(turn));
    table.Schedule({ActionPhase{}});
}

void ActionPhase::Run(Table& table) const {
    if (CanAct(table.GetBoard(), Side::JIHADIST) || CanAct(table.GetBoard(), Side::US))
        table.Schedule({Action{Side::JIHADIST, false}, Action{Side::US, false}, PlotRound{}, ActionPhase{}});
    else
        table.Schedule({EndOfTurn{}});
}

// The later Schedule call puts ChooseCard ahead of the step scheduled before it, so the card is
// played first and the second action or the end of the actions follows. A side that cannot act at
// its first action schedules nothing and has no end to confirm.
void Action::Run(Table& table) const {
    const bool bActs = CanAct(table.GetBoard(), side);
    if (second)
        table.Schedule({EndActions{side}});
    else if (bActs)
        table.Schedule({Action{side, true}});
    if (bActs) {
        table.SetPhase({table.GetPosition().phase.turn, static_cast<std::uint8_t>(k_firstRound[side] + second), side});
        table.Schedule({ChooseCard{side}});
    }
}

Decision EndActions::Offer(const Board& board) const {
    // A tutorial's script has no step for it: its action rounds follow one another as the cards are played.
    if (board.GetWorld().bTutorialOperations)
        return {side};
    return {side, "End your turn.", {{SelectionHint::EndTurn}}};
}

void EndActions::Choose(Table& table, const Choice&) const {
    table.GetReporter().Pause(PauseType::Short, side);
}

} // namespace standin

/*
 * Plays a copied game onward with the real rules and a journal that nobody reads, so the caller's
 * game stays as it was. `RateChoice` plays until the step that asked is finished and scores the
 * board; `FindNextDecider` stops at the first decision it meets.
 */
#include "standin/game/play/Lookahead.h"

#include "standin/game/rules/Table.h"
#include "standin/game/rules/Victory.h"
#include "standin/game/state/Standing.h"

namespace standin {
namespace {

// What the computer players value, in points.
constexpr int k_victoryWorth = 10000;
constexpr int k_resourceWorth = 6;
constexpr int k_countryWorth = 5;
constexpr int k_plotWorth = 4;
constexpr int k_cardWorth = 3;
constexpr int k_cellWorth = 3;
constexpr int k_trackWorth = 2;

int RateSide(const Board& board, Side side) {
    const Position& position = board.GetPosition();
    const Control control = GetControl(board, side);
    const auto countOnMap = [&](TokenType type) { return static_cast<int>(board.GetTokensOnMap(type).size()); };
    const int points = k_resourceWorth * control.resources + k_countryWorth * control.countries +
                       k_cardWorth * board.CountCards(GetHand(side)) + position.reserves[side];
    if (side == Side::US)
        return points + k_trackWorth * position.prestige + countOnMap(TokenType::Troop);
    return points + k_trackWorth * position.funding + k_cellWorth * countOnMap(TokenType::Cell) +
           k_plotWorth * countOnMap(TokenType::Plot);
}

int RatePosition(const Board& board, Side side) {
    const Outcome& declared = board.GetPosition().outcome;
    // A declared outcome comes first; otherwise the board is tested for a victory that has not
    // been declared yet.
    if (const Outcome outcome = declared.IsDecided() ? declared : FindVictory(board); outcome.IsDecided())
        return outcome.winner == side ? k_victoryWorth : -k_victoryWorth;
    // One resource lost by the enemy counts 6 points, just as one gained does.
    return RateSide(board, side) - RateSide(board, GetEnemy(side));
}

} // namespace

int RateChoice(const World& world, const MatchSetup& setup, MatchState state, Side side, const Choice& choice) {
    Journal unheard;
    Table table(world, setup, state, unheard);
    state.random = {};
    // Taken before the choice, so the loop ends once the agenda is shorter than when the decision
    // came up: with 3 steps, at 2. It must not start empty, since no size is below 0.
    const std::size_t depth = state.agenda.size();
    table.Choose(side, choice);
    while (state.agenda.size() >= depth) {
        if (const std::optional<Decision> decision = table.GetDecision())
            table.Choose(decision->side, decision->choices.front());
        else
            table.RunStep();
    }
    return RatePosition(table.GetBoard(), side);
}

Side FindNextDecider(const World& world, const MatchSetup& setup, MatchState state) {
    Journal unheard;
    // A step runs only when no decision is open, so none is passed over.
    for (Table table(world, setup, state, unheard); !table.IsOver(); table.RunStep()) {
        if (const std::optional<Decision> decision = table.GetDecision())
            return decision->side;
    }
    return Side::NONE;
}

} // namespace standin

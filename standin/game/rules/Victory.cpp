/*
 * Decides who has won, either from the map as it lies or from the resources held once play is
 * over. Both functions take their figures from GetControl, which recounts the countries on each
 * call.
 */
#include "standin/game/rules/Victory.h"

#include "standin/game/state/Standing.h"

namespace standin {
namespace {

constexpr BySide<int> k_resourcesToWin{.jihadist = 7, .us = 11};
constexpr BySide<int> k_countriesToWin{.jihadist = 11, .us = 13};
constexpr int k_resourcesPerDeckAgainstBot = 3;

} // namespace

// The order of the tests ranks the victories: if several hold at once, the first match names the
// winner and the reason.
Outcome FindVictory(const Board& board) {
    const Control jihadist = GetControl(board, Side::JIHADIST);
    const Control us = GetControl(board, Side::US);
    if (jihadist.resources >= k_resourcesToWin.jihadist)
        return {GameOverType::RESOURCES_JIHADIST, Side::JIHADIST};
    if (us.resources >= k_resourcesToWin.us)
        return {GameOverType::RESOURCES_US, Side::US};
    if (jihadist.countries >= k_countriesToWin.jihadist)
        return {GameOverType::GOVERNANCE_JIHADIST, Side::JIHADIST};
    if (us.countries >= k_countriesToWin.us)
        return {GameOverType::GOVERNANCE_US, Side::US};
    if (board.GetTokensOnMap(TokenType::Cell).empty())
        return {GameOverType::CELLS_ELIMINATED_US, Side::US};
    return {};
}

Outcome GetFinalOutcome(const Board& board) {
    const MatchSetup& setup = board.GetSetup();
    const int resources = GetControl(board, Side::US).resources;
    if (setup.IsBot(Side::JIHADIST)) {
        // With 2 decks the US needs 6 resources; at 5 the bot wins.
        const bool bEnough = resources >= k_resourcesPerDeckAgainstBot * setup.GetDeckCount();
        return {GameOverType::END_OF_GAME_JIHAD_BOT, bEnough ? Side::US : Side::JIHADIST};
    }
    // A tie goes to the Jihadist, since the US must be strictly ahead.
    const bool bAhead = resources > GetControl(board, Side::JIHADIST).resources;
    return {GameOverType::END_OF_GAME, bAhead ? Side::US : Side::JIHADIST};
}

} // namespace standin

/*
 * Fills the fixed record that describes a saved game beside its world data. The players are listed
 * by seat, the first seat's side being player 1, and the names, IDs, kinds and decision flags all
 * follow that order.
 */
#include "standin/game/play/SaveSummary.h"

#include "standin/game/play/SavedMatch.h"

namespace standin {
namespace {

/// The number by which the saved-game list chooses a player's icon.
std::uint16_t GetPlayerKind(const MatchSetup& setup, Side side) {
    constexpr std::uint16_t k_human = 1;
    // A human gets 1 whatever the stored player type is; the other kinds keep their own number.
    return setup.IsHuman(side) ? k_human : static_cast<std::uint16_t>(setup.players[side].playerType);
}

} // namespace

kestrovan::ShortSaveStruct MakeSaveSummary(const Board& board, Side decider, std::size_t worldDataSize) {
    constexpr std::uint32_t k_bothSeatsTaken = 0x0002'0002;
    const MatchSetup& setup = board.GetSetup();
    const Side first = setup.firstSeat;
    const Side second = GetEnemy(first);
    const Phase& phase = board.GetPosition().phase;
    // In the decision flags bit 0 stands for player 1 and bit 1 for player 2: if the second seat
    // decides next the value is 2, and with no decider it is 0. The current player is the side of
    // the phase, who need not be the one to decide.
    return {.marduskHeader = kestrovan::k_summaryTag,
            .saveFileVersionNumber = 1,
            .player1Name = kestrovan::DisplayName(setup.players[first].name.GetText()),
            .player2Name = kestrovan::DisplayName(setup.players[second].name.GetText()),
            .player1Side = first,
            .player2Side = second,
            .scenario = setup.parameters.scenario,
            .additionalCardFlags = setup.parameters.additionalCardFlags,
            .chooseSidesMethod = setup.parameters.chooseSidesMethod,
            .deckCount = setup.parameters.deckCount,
            .jihadistIdeology = setup.parameters.jihadistIdeology,
            .usResolve = setup.parameters.usResolve,
            .roundNumber = phase.turn,
            .decisionPlayerFlags = (decider == first) | (decider == second) << 1,
            .currentTurnPlayerIndex = board.GetPlayerID(phase.side),
            .worldDataVersion = k_worldDataVersion,
            .savedDataSize = static_cast<std::int32_t>(worldDataSize),
            .player1State = GetPlayerKind(setup, first),
            .player2State = GetPlayerKind(setup, second),
            .player1ID = board.GetPlayerID(first),
            .player2ID = board.GetPlayerID(second),
            .packedPlayerCount = k_bothSeatsTaken,
            .marduskFooter = kestrovan::k_summaryTag};
}

} // namespace standin

/*
 * Builds scripted games from the start data alone; a resume ignores the saved bytes and starts
 * with empty data.
 */
#include "standin/control/ScriptedRules.h"

#include "standin/control/ScriptedGame.h"

namespace standin {

std::unique_ptr<RunningGame> ScriptedRules::Start(const GameStart& start) {
    GameInfo info{.parameters = start.parameters, .bTutorial = start.tutorial.has_value()};
    // The first player counts as local and the last as the opponent. With any other number of
    // players the IDs stay 0 and both flags below stay false.
    if (start.players.size() == k_maxGamePlayers) {
        const AppPlayerData& local = start.players.front();
        const AppPlayerData& opponent = start.players.back();
        info.bHotseat = local.playerType == PlayerType::FirstHotseatHuman;
        info.bAutomata = local.playerType == PlayerType::Bot || opponent.playerType == PlayerType::Bot;
        info.localPlayerID = local.id;
        info.newLocalPlayerID = local.id;
        info.opponentPlayerID = opponent.id;
    }
    return std::make_unique<ScriptedGame>(m_script, info);
}

std::unique_ptr<RunningGame> ScriptedRules::Resume(std::span<const std::byte>, std::int32_t) {
    return Start({});
}

} // namespace standin

/*
 * Follows the library's stage (down, between games, in a game) and two flags, and writes a line
 * for each call that does not fit them. CheckOrder must run first for a call, because it stores
 * the entry point that prefixes the breach text and resets the flags that CheckSelection may then
 * set. A breach stops nothing: the state moves on as if the call had been right, so one mistake
 * does not repeat in the lines for later calls.
 */
#include "standin/control/ContractChecker.h"

namespace standin {

using kestrovan::EntryPoint;
using kestrovan::SelectionHint;

void ContractChecker::CheckOrder(EntryPoint call) {
    m_call = call;
    switch (call) {
    // The debug start initialises the library a second time.
    case EntryPoint::Initialize: m_stage = Stage::BetweenGames; break;
    case EntryPoint::Shutdown:
        Expect(std::exchange(m_stage, Stage::Down) != Stage::Down, "the library is not initialised");
        break;
    // A start may replace a game that was never exited, as it does after a forfeit notice.
    case EntryPoint::StartGame:
    case EntryPoint::StartTutorial:
    case EntryPoint::ResumeGame:
    case EntryPoint::NetworkResumeGame:
        // The stage becomes InGame even when the check fails, so a start before Initialize gives
        // one breach and the play calls after it give none for the missing game.
        Expect(std::exchange(m_stage, Stage::InGame) != Stage::Down, "the library is not initialised");
        m_bMayForce = m_bResendDue = false;
        break;
    case EntryPoint::ExitCurrentGame:
        // Exiting with no game is no breach, but it must not lift the stage from Down to
        // BetweenGames.
        if (m_stage == Stage::InGame)
            m_stage = Stage::BetweenGames;
        break;
    case EntryPoint::ResendGameOptionsList: m_bResendDue = false; break;
    case EntryPoint::UpdateGame:
    case EntryPoint::SelectGameOption:
    case EntryPoint::SelectGameOptionWithData:
    case EntryPoint::ForceUpdateStateMachineInput:
    case EntryPoint::CommitTemporaryMoveBuffer:
    case EntryPoint::RevertTemporaryMoveBuffer: CheckPlay(); break;
    default: break;
    }
}

void ContractChecker::CheckPlay() {
    // Both flags are consumed before the checks, so they reach only the next play call. Revert
    // then UpdateGame is a breach; with ResendGameOptionsList between them it is not.
    const bool bMayForce = std::exchange(m_bMayForce, false);
    const bool bResendDue = std::exchange(m_bResendDue, m_call == EntryPoint::RevertTemporaryMoveBuffer);
    Expect(m_stage == Stage::InGame, "no game has been started");
    Expect(!bResendDue, "the options were not asked for again after the revert");
    if (m_call == EntryPoint::ForceUpdateStateMachineInput)
        Expect(bMayForce, "no card has just been picked up or put back");
}

void ContractChecker::CheckSelection(std::int32_t position, std::optional<SelectionHint> hint) {
    Expect(hint.has_value(), "position " + std::to_string(position) + " is not in the open list");
    // CheckPlay has just cleared this flag for the selection call itself. An empty hint equals
    // none of the three, so a failed selection leaves it false.
    m_bMayForce = hint == SelectionHint::PickUpCard || hint == SelectionHint::PickUpResolvingCard ||
                  hint == SelectionHint::PutBackCard;
}

void ContractChecker::CheckRoom(std::size_t offeredBytes, std::size_t neededBytes) {
    Expect(offeredBytes >= neededBytes,
           "the buffer holds " + std::to_string(offeredBytes) + " of " + std::to_string(neededBytes) + " bytes");
}

void ContractChecker::CheckCount(std::string_view what, std::int64_t count, std::optional<std::int64_t> most) {
    Expect(count >= 0 && (!most || count <= *most),
           "the count of " + std::string(what) + " is " + std::to_string(count) +
               (most ? ", outside 0 to " + std::to_string(*most) : ", below 0"));
}

void ContractChecker::NoteDroppedEvent(std::size_t eventBytes) {
    Expect(false, "an event of " + std::to_string(eventBytes) + " bytes cannot fit the buffer and was dropped");
}

void ContractChecker::Expect(bool bCondition, const std::string& breach) {
    if (!bCondition)
        m_breaches.push_back(std::string(GetName(m_call)) + ": " + breach);
}

} // namespace standin

#pragma once

#include "library/events/EventFraming.h"
#include "library/events/GameEvent.h"
#include "standin/game/rules/Decision.h"
#include "standin/game/rules/Journal.h"
#include "standin/game/state/Board.h"

#include <string>

namespace standin {

/// How the board shows a card on its way.
enum class CardShow : std::uint8_t {
    Plain,
    // Announced to the other player, with a badge of this number.
    AsEvent = 1,
    AsOpponentEvent = 2,
    AsReserves = 3,
    AsDiscard = 4,
};

/// Turns what happens in a game into events and log lines. It is told of a change after the change was made.
class Reporter {
public:
    Reporter(const Board& board, Journal& journal) : m_board(board), m_journal(journal) {}

    void ReportCardMove(CardId card, Pile from, Pile to, CardShow show);
    void ReportTokenMove(TokenId token, TokenSpot from);
    void ReportTokenFace(TokenId token);
    void ReportCountry(CountryId country);
    void ReportOperationStep(const kestrovan::GameEvent::OperationsDisplay& step);
    void ReportPrestige();
    void ReportFunding();
    void ReportReserves(Side side);
    void ReportChoice(Side side, const Choice& choice);
    void ReportOutcome();

    /// Until `EndSimultaneousMoves`, a move does not wait for the one before it to arrive. In a tutorial each does.
    void BeginSimultaneousMoves() { m_bSimultaneous = true; }
    void EndSimultaneousMoves();
    /// Gives the other player time to see what a side did. Without a side, both players wait. A tutorial has no wait
    /// for all animations.
    void Pause(PauseType type, Side exempt = Side::NONE);

    void Log(std::string line);
    /// A line that belongs to the one before it.
    void LogDetail(const std::string& line) { Log("\t" + line); }
    const std::string& GetName(Side side) const { return m_board.GetWorld().sideNames[side]; }
    std::string GetLink(CardId card) const;
    std::string GetLink(CountryId country) const;

    /// For an event that tells of no change to the position.
    template <kestrovan::EventRecord Event>
    void Announce(const Event& event) {
        kestrovan::AppendEvent(m_journal.events, event);
    }

private:
    void AwaitArrival(BoardLocation destination);
    bool IsTutorial() const { return m_board.GetSetup().tutorial; }
    void ReportEventMarker(const Token& marker, bool bInForce);
    void LogTokenMove(const Token& token, TokenSpot from, TokenSpot to);

    Board m_board;
    Journal& m_journal;
    bool m_bSimultaneous = false;
};

} // namespace standin

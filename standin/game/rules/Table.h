#pragma once

#include "library/events/PackedFields.h"
#include "standin/game/rules/MatchState.h"
#include "standin/game/rules/Reporter.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace standin {

/// A game as the rules handle it. It is the only way to change a position, and it reports every change that it makes,
/// so the client's picture cannot drift from the state. A change that changes nothing is not reported.
class Table {
public:
    Table(const World& world, const MatchSetup& setup, MatchState& state, Journal& journal)
        : m_state(state), m_board(world, setup, state.position), m_reporter(m_board, journal) {}

    const Board& GetBoard() const { return m_board; }
    const World& GetWorld() const { return m_board.GetWorld(); }
    const Position& GetPosition() const { return m_state.position; }
    Reporter& GetReporter() { return m_reporter; }
    Random& GetRandom() { return m_state.random; }

    bool IsOver() const { return m_state.agenda.empty(); }
    /// The decision that the game waits for, if the next step is one.
    std::optional<Decision> GetDecision() const;
    /// Whether the next step may run only once the moves before it are committed.
    bool IsNextStepFinal() const;
    /// Runs the next step of a game that is not over and waits for no decision.
    void RunStep();
    /// Answers the decision that the game waits for with one of its choices.
    void Choose(Side side, const Choice& choice);

    /// Makes these the next steps, in this order.
    void Schedule(std::initializer_list<Step> steps);
    /// Puts a step in the place of the one that comes next.
    void ReplaceNextStep(const Step& step) { m_state.agenda.back() = step; }

    void SetPhase(const Phase& phase) { m_state.position.phase = phase; }
    void SetLastCardHeld(bool bHeld) { m_state.position.lastCardHeld = bHeld; }
    // A track stops at its ends.
    void SetPrestige(int prestige);
    void SetFunding(int funding);
    void SetReserves(Side side, int reserves);
    void SetStatus(CountryId country, const CountryStatus& status);

    void MoveCard(CardId card, Pile to, CardShow show = CardShow::Plain);
    void ShuffleDeck();
    /// Lays these cards of the deck on its top, the first on top. Those that are not in the deck stay where they are.
    void StackDeck(std::span<const CardId> top);
    /// Starts the next pass through the deck with the discarded and the lapsed cards.
    void RefillDeck();

    /// A cell or a plot that leaves the map is turned face down first.
    void MoveToken(TokenId token, TokenSpot to);
    /// Turns a token that is on the map.
    void SetFaceDown(TokenId token, bool bFaceDown);

    void EndGame(const Outcome& outcome);

    /// Shows a step of an operation of `side`, and keeps it until the operation's finish. The ids, the type and the
    /// step of `fields` are filled in here.
    void ShowOperationStep(Side side, SelectionHint operation, kestrovan::OperationStep step,
                           kestrovan::GameEvent::OperationsDisplay fields = {}, bool bBanner = false);
    /// The tutorial's draw order, which the set-up uses up.
    std::vector<CardId> TakeDrawOrder() { return std::exchange(m_state.drawOrder, {}); }
    /// A die from 1 to 6. Forced dice come first.
    int RollDie();
    /// How many dice were rolled since the last time.
    int TakeDiceRolled() { return std::exchange(m_diceRolled, 0); }
    void SetPlotResolve(const kestrovan::GameData::PlayerPlotResolveState& state) {
        m_state.position.plotResolve = state;
    }

private:
    Step TakeStep();

    MatchState& m_state;
    Board m_board;
    Reporter m_reporter;
    int m_diceRolled = 0;
};

} // namespace standin

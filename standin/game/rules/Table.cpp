/*
 * Carries the game forward by taking steps off an agenda, and holds the operations with which
 * those steps change the state. The agenda is a stack whose last element comes next; a step is
 * removed before it is applied, so whatever it schedules comes ahead of the older steps. Changes
 * are written to the state first and then passed to the reporter, which reads the new values from
 * the board.
 */
#include "standin/game/rules/Table.h"

#include "library/events/GameEvent.h"

#include <algorithm>

namespace standin {
namespace {

// Having an `Offer` is what makes a step a decision; all others must have a `Run`.
template <class T>
concept DecisionStep = requires(const T& step, const Board& board) {
    step.Offer(board);
};

// Tells whether the track moved. Raising a track that is already at its highest is clamped to the
// same value, gives false and is not reported.
bool SetTrack(int& track, int value, TrackRange range) {
    value = std::clamp(value, range.lowest, range.highest);
    return std::exchange(track, value) != value;
}

// The order of the states is the order within a pile, with its top at the end. Moving B in A, B, C
// gives A, C, B. The id must be present, as the rotation cannot start from the end of the vector.
template <class State>
State& MoveToEnd(std::vector<State>& states, decltype(State::id) id) {
    const auto state = std::ranges::find(states, id, &State::id);
    std::rotate(state, state + 1, states.end());
    return states.back();
}

} // namespace

std::optional<Decision> Table::GetDecision() const {
    // EndGame empties the agenda, so this has to be settled before its last element is read.
    if (IsOver())
        return std::nullopt;
    const auto offer = [&]<class T>(const T& step) -> std::optional<Decision> {
        if constexpr (DecisionStep<T>) {
            if (Decision decision = step.Offer(m_board); !decision.choices.empty())
                return decision;
        }
        return std::nullopt;
    };
    return std::visit(offer, m_state.agenda.back());
}

bool Table::IsNextStepFinal() const {
    return std::visit(
        []<class T>(const T&) {
            // Only the presence of the constant counts: a step that set it to false would still be
            // final.
            return requires {
                T::k_bFinal;
            };
        },
        m_state.agenda.back());
}

// A decision is taken off without effect, which is how one without choices is skipped. Call
// GetDecision first, or an open question is lost.
void Table::RunStep() {
    const auto run = [&]<class T>(const T& step) {
        if constexpr (!DecisionStep<T>)
            step.Run(*this);
    };
    std::visit(run, TakeStep());
}

void Table::Choose(Side side, const Choice& choice) {
    m_reporter.ReportChoice(side, choice);
    const auto choose = [&]<class T>(const T& step) {
        if constexpr (DecisionStep<T>)
            step.Choose(*this, choice);
    };
    std::visit(choose, TakeStep());
}

Step Table::TakeStep() {
    // A copy, because the element is about to be destroyed and the step may add to the agenda
    // while it runs.
    const Step step = m_state.agenda.back();
    m_state.agenda.pop_back();
    return step;
}

// The steps are added in reverse so that they run in the order written. With X waiting, scheduling
// A and B gives X, B, A: first A, then anything A schedules, then B, then X.
void Table::Schedule(std::initializer_list<Step> steps) {
    m_state.agenda.insert(m_state.agenda.end(), std::rbegin(steps), std::rend(steps));
}

void Table::SetPrestige(int prestige) {
    if (SetTrack(m_state.position.prestige, prestige, k_prestigeRange))
        m_reporter.ReportPrestige();
}

void Table::SetFunding(int funding) {
    if (SetTrack(m_state.position.funding, funding, k_fundingRange))
        m_reporter.ReportFunding();
}

void Table::SetReserves(Side side, int reserves) {
    if (SetTrack(m_state.position.reserves[side], reserves, k_reservesRange))
        m_reporter.ReportReserves(side);
}

void Table::SetStatus(CountryId country, const CountryStatus& status) {
    // A covert action that leaves a Neutral country Neutral is thus not reported as a change.
    if (std::exchange(m_state.position.countries[World::GetIndex(country)], status) != status)
        m_reporter.ReportCountry(country);
}

void Table::MoveCard(CardId card, Pile to, CardShow show) {
    const Pile from = std::exchange(MoveToEnd(m_state.position.cards, card).pile, to);
    m_reporter.ReportCardMove(card, from, to, show);
}

void Table::ShuffleDeck() {
    std::vector<CardState>& cards = m_state.position.cards;
    // Gathers the draw pile at the end and keeps the order of all the other cards, so the shuffle
    // touches the deck alone.
    const auto deck =
        std::ranges::stable_partition(cards, [](const CardState& card) { return card.pile != Pile::Draw; });
    m_state.random.Shuffle(std::span(deck.begin(), deck.end()));
}

void Table::StackDeck(std::span<const CardId> top) {
    // Goes backwards so that the first card of `top` is moved last and ends up on top. Cards that
    // are not in the draw pile are passed over.
    for (auto card = top.rbegin(); card != top.rend(); ++card) {
        const auto state = std::ranges::find(m_state.position.cards, *card, &CardState::id);
        if (state != m_state.position.cards.end() && state->pile == Pile::Draw)
            MoveToEnd(m_state.position.cards, *card);
    }
}

void Table::RefillDeck() {
    for (CardState& card : m_state.position.cards) {
        if (card.pile == Pile::Discard || card.pile == Pile::Lapsed)
            card.pile = Pile::Draw;
    }
    ShuffleDeck();
    // The subtraction uses the deck number from before the increase: 3 decks and number 1 give 2,
    // and the number becomes 2.
    const int decksLeft = m_board.GetSetup().GetDeckCount() - m_state.position.deck++;
    m_reporter.Log("The discards are shuffled into a new deck.");
    m_reporter.Announce(kestrovan::GameEvent::ShuffledDiscardIntoDeck{decksLeft});
}

void Table::MoveToken(TokenId token, TokenSpot to) {
    // The face is turned before the spot changes, so the report of it still names the place the
    // token is leaving.
    if (to.place != TokenPlace::Map && GetWorld().Get(token).IsConcealed())
        SetFaceDown(token, true);
    const TokenSpot from = std::exchange(MoveToEnd(m_state.position.tokens, token).spot, to);
    m_reporter.ReportTokenMove(token, from);
}

void Table::SetFaceDown(TokenId token, bool bFaceDown) {
    TokenState& state = *std::ranges::find(m_state.position.tokens, token, &TokenState::id);
    if (std::exchange(state.faceDown, bFaceDown) != bFaceDown)
        m_reporter.ReportTokenFace(token);
}

// The caller fills in only what is particular to the step; the player, type and event fields are
// overwritten here. Finish clears the log of the operation but is still reported.
void Table::ShowOperationStep(Side side, SelectionHint operation, kestrovan::OperationStep step,
                              kestrovan::GameEvent::OperationsDisplay fields, bool bBanner) {
    fields.operations_player_instance_id = static_cast<std::uint32_t>(GetPlayerInstanceID(side));
    fields.operations_player_index = static_cast<std::uint32_t>(m_board.GetPlayerID(side));
    fields.operations_type = ToNumber(operation);
    fields.operations_event = kestrovan::OperationsEvent::Make(step, bBanner);
    std::vector<kestrovan::GameEvent::OperationsDisplay>& log = m_state.position.operationLog;
    if (step == kestrovan::OperationStep::Finish)
        log.clear();
    else
        log.push_back(fields);
    m_reporter.ReportOperationStep(fields);
}

int Table::RollDie() {
    constexpr std::size_t k_faces = 6;
    ++m_diceRolled;
    std::vector<std::uint8_t>& forced = m_state.forcedDice;
    // Forced dice are used up in order and leave the random generator untouched. They count as
    // rolled all the same.
    if (!forced.empty()) {
        const int die = forced.front();
        forced.erase(forced.begin());
        return die;
    }
    return static_cast<int>(m_state.random.GetBelow(k_faces)) + 1;
}

void Table::EndGame(const Outcome& outcome) {
    m_state.position.outcome = outcome;
    // Drops all waiting steps. The step that called this has already been taken off and runs on to
    // its own end.
    m_state.agenda.clear();
    m_reporter.Log(m_reporter.GetName(outcome.winner) + " wins the game.");
}

} // namespace standin

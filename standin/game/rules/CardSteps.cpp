/*
 * Takes a card from the hand, through its event and its operations points, to the pile where it
 * ends. ChooseCard builds the options and hands a real play to PlayCard, which moves the card to
 * the resolving pile and schedules the remaining steps in reverse order. SpendCard asks about the
 * points only when the event came first; otherwise the answer to ChooseCard has already settled
 * their use. FinishCard closes the play and looks for a winner, so it has to be scheduled before
 * the other steps of the play.
 */
#include "standin/game/rules/CardSteps.h"

#include "library/events/GameEvent.h"
#include "standin/game/rules/Effects.h"
#include "standin/game/rules/OperationSteps.h"
#include "standin/game/rules/Table.h"
#include "standin/game/rules/Victory.h"

#include <algorithm>

namespace standin {
namespace {

/// Offers what a side can do with a card's operations points, of the operations that it can carry out now.
void OfferOperations(Decision& decision, const Card& card, SelectionHint pickUp,
                     const std::vector<SelectionHint>& operations) {
    // Reserves need no minimum strength, so this option is there even when the card is too weak
    // for every operation.
    decision.Add(SelectionHint::PlayForReserves, card.id, pickUp);
    for (const SelectionHint operation : operations) {
        if (IsStrongEnough(card, operation))
            decision.Add(operation, card.id, pickUp);
    }
}

void SpendOperations(Table& table, Side side, const Card& card, SelectionHint hint) {
    // The hint of an operation leaves the function here, and BeginOperation takes over. What
    // follows only banks the points.
    if (hint != SelectionHint::PlayForReserves && hint != SelectionHint::PlayOpponentEvent &&
        hint != SelectionHint::PlayAutomaticEvent)
        return BeginOperation(table, side, card.id, hint);
    const int before = table.GetPosition().reserves[side];
    table.SetReserves(side, before + card.ops);
    // The new amount is read back from the position instead of being added up here, so the client
    // is told what SetReserves really stored, next to the points that the card gave.
    const kestrovan::ReservesValue reserves{before, table.GetPosition().reserves[side], card.ops};
    table.ShowOperationStep(side, SelectionHint::PlayForReserves, kestrovan::OperationStep::Open,
                            {.operations_points = reserves.Pack()});
    // FinishCard is already waiting at this point, so this step comes before it and the operation
    // is closed while the card is still being resolved.
    table.Schedule({FinishOperation{side, SelectionHint::PlayForReserves}});
}

void OfferCard(Decision& decision, const Board& board, const Card& card, const std::vector<SelectionHint>& operations) {
    constexpr SelectionHint k_pickUp = SelectionHint::PickUpCard;
    // An automatic event leaves no other use: neither reserves nor an operation is offered at
    // first. The points come later, through SpendCard.
    if (card.automatic)
        return decision.Add(SelectionHint::PlayAutomaticEvent, card.id, k_pickUp);
    // An enemy card may be played event first even if the event cannot happen; PlayCard then goes
    // straight to the points. A card of one's own side, or of neither, gets the event option only
    // when the event is playable.
    if (card.side == GetEnemy(decision.side))
        decision.Add(SelectionHint::PlayOpponentEvent, card.id, k_pickUp);
    else if (IsEventPlayable(board, card))
        decision.Add(SelectionHint::PlayEvent, card.id, k_pickUp);
    OfferOperations(decision, card, k_pickUp, operations);
}

/// The board has a button for each of the two, and a banner as well.
void OfferLastCard(Decision& decision, CardId card) {
    // The two pick-up values and two answers make four choices.
    for (const SelectionHint pickUp : {SelectionHint::PickUpCard, SelectionHint::None}) {
        decision.Add(SelectionHint::HoldLastCard, card, pickUp);
        decision.Add(SelectionHint::DiscardLastCard, card, pickUp);
    }
}

void UseReserves(Table& table, Side side) {
    const Position& position = table.GetPosition();
    Reporter& reporter = table.GetReporter();
    reporter.Log(reporter.GetName(side) + " uses the reserves.");
    // The event carries the amount that is spent, so it has to go out before the reserves drop to
    // 0.
    reporter.Announce(kestrovan::GameEvent::UsedReserves{table.GetBoard().GetPlayerID(side), position.reserves[side]});
    table.SetReserves(side, 0);
    if (side == Side::US)
        table.SetPrestige(position.prestige + 1);
    else
        table.SetFunding(position.funding + 1);
    // Using the reserves does not replace the card play: the same side is asked again, now with
    // reserves of 0.
    table.Schedule({ChooseCard{side}});
}

void PlayCard(Table& table, Side side, const Card& card, SelectionHint hint) {
    const bool bForEvent = hint == SelectionHint::PlayEvent;
    const bool bEventFirst = hint == SelectionHint::PlayOpponentEvent || hint == SelectionHint::PlayAutomaticEvent;
    const bool bEnemyCard = card.side == GetEnemy(side);
    // Settled once, before the card moves or an operation changes the board. The log, the schedule
    // and FinishCard all rely on this one answer, so an operation played first does not make it be
    // judged anew.
    const bool bEventHappens = (bForEvent || bEventFirst || bEnemyCard) && IsEventPlayable(table.GetBoard(), card);

    Reporter& reporter = table.GetReporter();
    const std::string play = reporter.GetName(side) + " plays " + reporter.GetLink(card.id);
    if (bForEvent || bEventFirst) {
        reporter.Log(play + (bEventHappens ? " for its event." : ", whose event cannot happen."));
        table.MoveCard(card.id, Pile::Resolving, bEnemyCard ? CardShow::AsOpponentEvent : CardShow::AsEvent);
    } else {
        const std::string use = hint == SelectionHint::PlayForReserves ? " for reserves" : " for an operation";
        reporter.Log(play + use + (bEventHappens ? ", and its event follows." : "."));
        table.MoveCard(card.id, Pile::Resolving, CardShow::AsReserves);
    }

    // What is scheduled last comes first.
    table.Schedule({FinishCard{card.id, bEventHappens}});
    if (bEventFirst)
        table.Schedule({SpendCard{side, card.id}});
    // An enemy card's event is carried out for the enemy, whoever played the card.
    if (bEventHappens)
        table.Schedule({BeginEvent{bEnemyCard ? card.side : side, card.id}});
    if (!bForEvent && !bEventFirst)
        SpendOperations(table, side, card, hint);
}

Pile GetPileAfterEvent(const Board& board, const Card& card) {
    // A lasting card stays in play until the end of the turn cancels its marker and lapses it.
    if (card.fate != CardFate::Discarded)
        return card.fate == CardFate::Removed ? Pile::Removed : Pile::InPlay;
    // If the first-plot pile is empty, a card that places a plot waits there; while one lies
    // there, the next goes to the discards. The end of the turn empties the pile.
    const bool bPlots = std::ranges::count(card.effects, EffectKind::PlacePlot, &Effect::kind) > 0;
    return bPlots && board.CountCards(Pile::FirstPlot) == 0 ? Pile::FirstPlot : Pile::Discard;
}

} // namespace

Decision ChooseCard::Offer(const Board& board) const {
    Decision decision{side, "Play a card."};
    const std::vector<CardId> hand = board.GetCards(GetHand(side));
    // Depends on the board and the side but not on the card, so one list serves the whole hand.
    const std::vector<SelectionHint> operations = GetOperations(board, side);
    for (const CardId card : hand)
        OfferCard(decision, board, board.GetWorld().Get(card), operations);
    if (side == Side::US && hand.size() == 1)
        OfferLastCard(decision, hand.front());
    // Reserves can be cashed in only when they stand at the top of their range.
    if (board.GetPosition().reserves[side] == k_reservesRange.highest)
        decision.Add(SelectionHint::UseReserves);
    return decision;
}

void ChooseCard::Choose(Table& table, const Choice& choice) const {
    // Using the reserves has no subject, so this id means something only in the other cases.
    const CardId card{choice.subject};
    Reporter& reporter = table.GetReporter();
    switch (choice.hint) {
    case SelectionHint::UseReserves: return UseReserves(table, side);
    case SelectionHint::HoldLastCard:
        reporter.Log(reporter.GetName(side) + " holds the last card.");
        // The card stays in the hand; only the flag records the decision. Neither holding nor
        // discarding schedules anything, so no event, operation or FinishCard follows.
        return table.SetLastCardHeld(true);
    case SelectionHint::DiscardLastCard:
        reporter.Log(reporter.GetName(side) + " discards " + reporter.GetLink(card) + ".");
        return table.MoveCard(card, Pile::Discard, CardShow::AsDiscard);
    default: return PlayCard(table, side, table.GetWorld().Get(card), choice.hint);
    }
}

Decision SpendCard::Offer(const Board& board) const {
    Decision decision{side, "Use the operations of " + board.GetWorld().Get(card).name + "."};
    // PlayCard has already taken the card out of the hand, hence the pick-up hint for a card that
    // is being resolved.
    OfferOperations(decision, board.GetWorld().Get(card), SelectionHint::PickUpResolvingCard,
                    GetOperations(board, side));
    return decision;
}

void SpendCard::Choose(Table& table, const Choice& choice) const {
    // A card played for an operation has said so already; one whose event came first says it now.
    if (choice.hint != SelectionHint::PlayForReserves) {
        Reporter& reporter = table.GetReporter();
        reporter.Log(reporter.GetName(side) + " spends " + reporter.GetLink(card) + " on an operation.");
    }
    SpendOperations(table, side, table.GetWorld().Get(card), choice.hint);
}

void FinishCard::Run(Table& table) const {
    const Board& board = table.GetBoard();
    // An operation may have put the card somewhere already.
    const Pile pile = std::ranges::find(board.GetPosition().cards, card, &CardState::id)->pile;
    // A card whose event did not happen is discarded whatever its fate says, so a card to be
    // removed or kept in play can come round again.
    if (pile == Pile::Resolving || pile == Pile::Reassessment)
        table.MoveCard(card, eventHappened ? GetPileAfterEvent(board, board.GetWorld().Get(card)) : Pile::Discard);
    // Looked at even when the card was put away earlier, and only after the event and operation of
    // this play have run.
    if (const Outcome outcome = FindVictory(board); outcome.IsDecided())
        table.EndGame(outcome);
}

} // namespace standin

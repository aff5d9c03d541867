/*
 * Runs a card's event as a chain of steps: BeginEvent settles the country, asking through
 * ChooseTarget if the card lists several, and ResolveEvent goes through the effects one by one.
 * The other steps are the questions and moves that single effects schedule, for removing or moving
 * a cell, for a discard and for seizing a card. They keep only ids and sides, and look up the
 * cards and cells when they run, so they see the table as earlier steps left it.
 */
#include "standin/game/rules/EventSteps.h"

#include "library/events/GameEvent.h"
#include "standin/game/rules/Effects.h"
#include "standin/game/rules/MapRules.h"

namespace standin {

void BeginEvent::Run(Table& table) const {
    const Card& event = table.GetWorld().Get(card);
    kestrovan::GameEvent::UseCardSound sound{};
    sound.soundName.SetText(event.sound);
    table.GetReporter().Announce(sound);
    // Counts the targets that the card lists, not those that are valid now. With three listed and
    // one valid, the side is still asked, with a single option.
    if (event.targets.size() > 1)
        table.Schedule({ChooseTarget{side, card}});
    else
        table.Schedule(
            {ResolveEvent{side, card, event.targets.empty() ? table.GetWorld().homeland : event.targets[0]}});
}

Decision ChooseTarget::Offer(const Board& board) const {
    const Card& event = board.GetWorld().Get(card);
    Decision decision{side, "Choose a country for " + event.name + "."};
    for (const CountryId country : GetTargets(board, event))
        decision.Add(SelectionHint::TestCountry, country);
    return decision;
}

void ChooseTarget::Choose(Table& table, const Choice& choice) const {
    table.Schedule({ResolveEvent{side, card, CountryId{choice.subject}}});
}

void ResolveEvent::Run(Table& table) const {
    const Card& event = table.GetWorld().Get(card);
    if (effect < event.effects.size()) {
        // Scheduled before the effect is applied: what is scheduled last comes first, so the
        // decisions that the effect asks for are finished before the next effect begins. With two
        // effects the step runs at 0, 1 and 2, and the last run places the marker.
        table.Schedule({ResolveEvent{side, card, country, static_cast<std::uint8_t>(effect + 1)}});
        ApplyEffect(table, event.effects[effect], side, card, country);
        return;
    }
    // Only now does a lasting event come into the event box, after all its effects; CancelEvent
    // takes the marker out again.
    if (event.marker != TokenId::None)
        table.MoveToken(event.marker, TokenPlace::EventBox);
    table.GetReporter().Pause(PauseType::Short, side);
}

Decision ChooseCellToRemove::Offer(const Board& board) const {
    Decision decision{side, "Choose a cell to remove."};
    for (const TokenId cell : board.GetTokens(TokenType::Cell, country))
        decision.Add(SelectionHint::RemoveCell, cell);
    return decision;
}

void ChooseCellToRemove::Choose(Table& table, const Choice& choice) const {
    MoveCell(table, TokenId{choice.subject}, TokenPlace::CellTrack);
}

Decision ChooseCellDestination::Offer(const Board& board) const {
    Decision decision{side, "Choose where the cell goes."};
    // An earlier step may have exposed or moved the last hidden cell, in which case no destination
    // is offered.
    if (!board.GetHiddenCells(country).empty()) {
        for (const CountryId neighbour : board.GetWorld().Get(country).neighbours)
            decision.Add(SelectionHint::ChooseCountry, neighbour);
    }
    return decision;
}

void ChooseCellDestination::Choose(Table& table, const Choice& choice) const {
    // The player chooses only the destination; the cell is the last in the list of hidden ones.
    // The list cannot be empty for an offered choice, as Offer gives none without a hidden cell.
    MoveCell(table, table.GetBoard().GetHiddenCells(country).back(), CountryId{choice.subject});
}

Decision ChooseDiscard::Offer(const Board& board) const {
    // The step's side is the one that gains from the event; its enemy decides and loses the card.
    Decision decision{GetEnemy(side), "Choose a card to discard."};
    for (const CardId card : board.GetCards(GetHand(decision.side)))
        decision.Add(SelectionHint::DiscardCard, card);
    return decision;
}

void ChooseDiscard::Choose(Table& table, const Choice& choice) const {
    const CardId card{choice.subject};
    Reporter& reporter = table.GetReporter();
    reporter.LogDetail(reporter.GetName(GetEnemy(side)) + " discards " + reporter.GetLink(card) + ".");
    table.MoveCard(card, Pile::Discard, CardShow::AsDiscard);
}

void RevealCard::Run(Table& table) const {
    const std::vector<CardId> hand = table.GetBoard().GetCards(GetHand(GetEnemy(side)));
    // With nothing to reveal, the effect ends here, without a pause or a question.
    if (hand.empty())
        return;
    // The hand size is the exclusive bound, so the index stays within the hand; a size of 0 has
    // been ruled out above.
    const CardId card = hand[table.GetRandom().GetBelow(hand.size())];
    Reporter& reporter = table.GetReporter();
    reporter.LogDetail(reporter.GetName(GetEnemy(side)) + " reveals " + reporter.GetLink(card) + ".");
    table.MoveCard(card, Pile::Revealed);
    reporter.Pause(PauseType::Long, side);
    reporter.Announce(kestrovan::GameEvent::PauseForRevealedCards{table.GetBoard().GetPlayerID(side)});
    // The card lies in the revealed pile during the pause. PresentCard then moves it to the
    // resolving pile, and ClaimCard decides whose hand it goes to.
    table.Schedule({PresentCard{card}, ClaimCard{side, card}});
}

void PresentCard::Run(Table& table) const {
    table.MoveCard(card, Pile::Resolving);
}

Decision ClaimCard::Offer(const Board& board) const {
    Decision decision{side, "Take " + board.GetWorld().Get(card).name + ", or leave it."};
    // A full hand cannot take the card. Leaving it is offered regardless, so there is at least one
    // answer.
    if (board.HasRoomInHand(side))
        decision.Add(SelectionHint::TakeCard, card);
    decision.Add(SelectionHint::NoAction);
    return decision;
}

void ClaimCard::Choose(Table& table, const Choice& choice) const {
    const bool bTaken = choice.hint == SelectionHint::TakeCard;
    Reporter& reporter = table.GetReporter();
    reporter.LogDetail(reporter.GetName(side) + (bTaken ? " takes " : " leaves ") + reporter.GetLink(card) + ".");
    // Any answer but taking returns the card to the hand it came from, so it does not stay in the
    // resolving pile.
    table.MoveCard(card, GetHand(bTaken ? side : GetEnemy(side)));
}

} // namespace standin

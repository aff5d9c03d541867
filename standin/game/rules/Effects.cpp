/*
 * Decides whether a card's event can happen and carries out its effects one at a time. WouldChange
 * is the common test: IsTarget uses it to find countries, and ApplyEffect uses it again just
 * before it acts. Effects on the whole table are handled in ApplyEffect itself, those on a country
 * in ApplyInCountry. Some effects change the table at once, while others schedule a step that asks
 * a player, so an effect need not be complete when ApplyEffect returns.
 */
#include "standin/game/rules/Effects.h"

#include "standin/game/rules/MapRules.h"
#include "standin/game/rules/OperationSteps.h"
#include "standin/game/rules/PopupSteps.h"
#include "standin/game/state/Standing.h"

#include <algorithm>

namespace standin {
namespace {

/// The strongest available plot whose value does not exceed the limit, or none.
TokenId FindPlot(const Board& board, int highestValue) {
    TokenId best = TokenId::None;
    // Starting from 0 leaves out plots without a value, and the strict comparison keeps the first
    // of equals. With plots of 1, 2 and 3 and a limit of 2, the plot of 2 is chosen.
    int bestValue = 0;
    for (const TokenId plot : board.GetTokens(TokenType::Plot, TokenPlace::PlotBox)) {
        const int value = board.GetWorld().Get(plot).value;
        if (value > bestValue && value <= highestValue) {
            best = plot;
            bestValue = value;
        }
    }
    return best;
}

// Has to agree with ApplyInCountry: a kind that is handled there but missing here would never be
// applied, and would never make a country a target.
bool WouldChange(const Board& board, const Effect& effect, CountryId country) {
    const CountryStatus& status = board.GetStatus(country);
    switch (effect.kind) {
    case EffectKind::PlaceCells:
    case EffectKind::PlaceActiveCells: return board.HasToken(TokenType::Cell, TokenPlace::CellTrack);
    case EffectKind::ExposeCells:
    // Moving needs a hidden cell, because ChooseCellDestination moves only those.
    case EffectKind::MoveCell: return !board.GetHiddenCells(country).empty();
    case EffectKind::RemoveCells: return board.HasToken(TokenType::Cell, country);
    case EffectKind::PlaceTroops: return board.HasToken(TokenType::Troop, TokenPlace::TroopTrack);
    case EffectKind::WithdrawTroops: return board.HasToken(TokenType::Troop, country);
    // The amount is the highest value allowed, not a number of plots.
    case EffectKind::PlacePlot: return FindPlot(board, effect.amount) != TokenId::None;
    case EffectKind::FoilPlot: return board.HasToken(TokenType::Plot, country);
    case EffectKind::PlaceRelief:
        // Needs a marker to spare and a country without one, so relief is not placed twice in the
        // same country.
        return board.HasToken(k_reliefMarker, TokenPlace::OffBoard) && !board.HasToken(k_reliefMarker, country);
    // The shifted status is worked out and compared with the present one, so a shift that would
    // leave the country as it is does not count as a change.
    case EffectKind::ShiftGovernance: return GetShiftedGovernance(board, country, effect.amount) != status;
    case EffectKind::ShiftAlignment: return GetShiftedAlignment(board, country, effect.amount) != status;
    case EffectKind::ShiftPosture: return GetShiftedPosture(board, country, effect.amount) != status;
    // It sets the alignment of a tested country that Islamist Rule does not hold an Adversary.
    case EffectKind::CovertAction:
        return board.GetWorld().Get(country).IsMuslim() && status.alignment != Alignment::None &&
               status.governance != Governance::IslamistRule;
    // Effects on the whole table, such as prestige or funding, say nothing about a country. A card
    // that lists targets therefore needs at least one effect on a country to be playable.
    default: return false;
    }
}

bool IsTarget(const Board& board, const Card& card, CountryId country) {
    // Where a card asks for a cell, a cadre will do. That satisfies only the presence test; an
    // effect such as removing a cell still needs a real one.
    const bool bCadreServes = card.targetHolds == TokenType::Cell && board.HasToken(TokenType::Cadre, country);
    if (card.targetHolds != TokenType::None && !bCadreServes && !board.HasToken(card.targetHolds, country))
        return false;
    // One effect that changes something is enough. The card's other effects may find nothing to do
    // there, and ApplyEffect passes over them.
    return std::ranges::any_of(card.effects, [&](const Effect& effect) { return WouldChange(board, effect, country); });
}

void ExposeCells(Table& table, CountryId country, int count) {
    for (const TokenId cell : table.GetBoard().GetHiddenCells(country)) {
        // Tested before each cell: with a count of 2 and three hidden cells, two are turned and
        // the third ends the loop. With fewer cells than the count, the loop just runs out.
        if (count-- == 0)
            return;
        table.GetReporter().LogDetail("A cell in " + table.GetReporter().GetLink(country) + " is exposed.");
        table.SetFaceDown(cell, false);
    }
}

void ApplyInCountry(Table& table, const Effect& effect, Side side, CountryId country) {
    const Board& board = table.GetBoard();
    const int amount = effect.amount;
    switch (effect.kind) {
    case EffectKind::PlaceCells: return PlaceCells(table, country, amount, true);
    case EffectKind::PlaceActiveCells: return PlaceCells(table, country, amount, false);
    case EffectKind::ExposeCells: return ExposeCells(table, country, amount);
    case EffectKind::RemoveCells:
        // One decision for each cell. Each lists the cells when its turn comes, so a second choice
        // no longer shows the cell that the first removed.
        for (int cell = 0; cell < amount; ++cell)
            table.Schedule({ChooseCellToRemove{side, country}});
        return;
    case EffectKind::MoveCell: return table.Schedule({ChooseCellDestination{side, country}});
    case EffectKind::PlaceTroops: return MoveTokens(table, TokenType::Troop, TokenPlace::TroopTrack, country, amount);
    case EffectKind::WithdrawTroops:
        return MoveTokens(table, TokenType::Troop, country, TokenPlace::TroopTrack, amount);
    // ApplyEffect has just asked WouldChange, which makes the same search, so a plot is found
    // here.
    case EffectKind::PlacePlot: return table.MoveToken(FindPlot(board, amount), country);
    case EffectKind::FoilPlot: return MoveTokens(table, TokenType::Plot, country, TokenPlace::PlotBox, amount);
    case EffectKind::PlaceRelief: return MoveTokens(table, k_reliefMarker, TokenPlace::OffBoard, country);
    case EffectKind::ShiftGovernance: return ShiftGovernance(table, country, amount);
    case EffectKind::ShiftAlignment: return table.SetStatus(country, GetShiftedAlignment(board, country, amount));
    case EffectKind::ShiftPosture: return table.SetStatus(country, GetShiftedPosture(board, country, amount));
    case EffectKind::CovertAction: return table.Schedule({CovertAction{country}});
    default: return;
    }
}

void ScheduleDraw(Table& table, Side side, int count) {
    DrawCards draw;
    // Sets the count of one side only; the other keeps the default of DrawCards. The count has to
    // fit in 8 bits.
    draw.counts[side] = static_cast<std::uint8_t>(count);
    table.Schedule({draw});
}

} // namespace

std::vector<CountryId> GetTargets(const Board& board, const Card& card) {
    // Keeps the card's own order. The list is also empty for a card that names no targets, so an
    // empty result does not mean that the event cannot be played; IsEventPlayable answers that.
    std::vector<CountryId> targets = card.targets;
    std::erase_if(targets, [&](CountryId country) { return !IsTarget(board, card, country); });
    return targets;
}

bool IsEventPlayable(const Board& board, const Card& card) {
    const Position& position = board.GetPosition();
    // Both minimums have to be met, and a value equal to the minimum is enough.
    if (position.prestige < card.minPrestige || position.funding < card.minFunding)
        return false;
    // The event may rest on another card's lasting event, or be shut out by one. Both are judged
    // by whether that event is in force now.
    if (card.needs != CardId::None && !board.IsInForce(card.needs))
        return false;
    if (card.blockedBy != CardId::None && board.IsInForce(card.blockedBy))
        return false;
    return card.targets.empty() ||
           std::ranges::any_of(card.targets, [&](CountryId country) { return IsTarget(board, card, country); });
}

// The country matters only to the kinds that reach the default case; the others ignore it.
void ApplyEffect(Table& table, const Effect& effect, Side side, CardId card, CountryId country) {
    const int amount = effect.amount;
    switch (effect.kind) {
    case EffectKind::Leak:
        if (!IsLeakPossible(table.GetBoard(), side))
            return;
        // The client opens its leak popup on this event and holds the game until its player picks, so only a
        // player at the device may be sent it: a bot's or the AI's leak would hold the game for ever.
        if (table.GetBoard().GetSetup().IsHuman(side))
            table.GetReporter().Announce(kestrovan::GameEvent::LeakEvent{ToNumber(card)});
        return table.Schedule({ChooseLeak{side}});
    case EffectKind::TestPostures:
        // The opening step goes out before the first test is scheduled, so the client has the
        // number of tests and the present posture of the US before it is asked for a country.
        table.ShowOperationStep(
            Side::US, SelectionHint::TestCountry, kestrovan::OperationStep::Open,
            {.operations_points = amount,
             .target_country_roll_value = kestrovan::RollValue::FromPosture(GetWorldPosture(table.GetBoard()).us)});
        return table.Schedule({ChoosePostureTest{0, static_cast<std::uint8_t>(amount)}});
    case EffectKind::Mission: return table.Schedule({ChooseMissionCountry{}});
    // The setter takes the new level and not the change, so the amount is added to the present
    // one.
    case EffectKind::Prestige: return table.SetPrestige(table.GetPosition().prestige + amount);
    case EffectKind::Funding: return table.SetFunding(table.GetPosition().funding + amount);
    case EffectKind::Draw: return ScheduleDraw(table, side, amount);
    case EffectKind::Seize: return table.Schedule({RevealCard{side}});
    case EffectKind::Discard: return table.Schedule({ChooseDiscard{side}});
    // For this kind the amount is the id of the card to cancel, not a quantity.
    case EffectKind::Cancel: return CancelEvent(table, static_cast<CardId>(amount));
    case EffectKind::OpenArsenal:
        return MoveTokens(table, TokenType::Plot, TokenPlace::Arsenal, TokenPlace::PlotBox, amount);
    case EffectKind::SmuggleWmd:
        return MoveTokens(table, TokenType::Plot, TokenPlace::BlackMarket, TokenPlace::PlotBox, amount);
    default:
        // Asked again because an earlier effect of the same card may have used up what this one
        // needs. If the first takes the last cell from the track, a second that places cells is
        // skipped.
        if (WouldChange(table.GetBoard(), effect, country))
            ApplyInCountry(table, effect, side, country);
    }
}

// Only the marker moves. The card stays in its pile, so a caller that wants it elsewhere moves it
// as well, as the end of the turn does.
void CancelEvent(Table& table, CardId card) {
    if (table.GetBoard().IsInForce(card))
        table.MoveToken(table.GetWorld().Get(card).marker, TokenPlace::OffBoard);
}

} // namespace standin

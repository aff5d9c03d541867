/*
 * Closes a turn in numbered stages, each a separate run of EndOfTurn that schedules the next. The
 * early stages change the table one matter at a time: lasting events, funding, prestige, then
 * reserves. After each stage a summary goes out with the levels and the draws as they now stand,
 * so the client can show the changes one by one. The last stage deals the cards and starts the
 * next turn.
 */
#include "library/events/GameEvent.h"
#include "standin/game/rules/Effects.h"
#include "standin/game/rules/Table.h"
#include "standin/game/state/Standing.h"

namespace standin {
namespace {

using Summary = kestrovan::GameEvent::EndTurn;

// The values are sent as step numbers, and each stage finds its successor by adding 1, so they
// have to stay consecutive and in playing order, with Done last.
enum Stage : std::uint8_t { Lapse = 1, Funding, Prestige, Reserves, HandSizes, Done };

// The bits by which the summary gives the reasons for a change.
constexpr std::int32_t k_islamistRuleBit = 1;
constexpr std::int32_t k_worldPostureBit = 2;
constexpr BySide<std::int32_t> k_reservesResetBit{.jihadist = 1, .us = 2};

void ClearTable(Table& table) {
    Phase phase = table.GetPosition().phase;
    phase.endOfTurn = true;
    table.SetPhase(phase);
    table.GetReporter().Log("The turn ends.");
    for (const CardId card : table.GetBoard().GetCards(Pile::InPlay)) {
        // The marker goes first, which ends the event's force; then the card leaves the in-play
        // pile.
        CancelEvent(table, card);
        table.MoveCard(card, Pile::Lapsed);
    }
    // Emptying this pile lets the next turn's first plot card wait there again.
    for (const CardId card : table.GetBoard().GetCards(Pile::FirstPlot))
        table.MoveCard(card, Pile::Discard);
}

void DrainFunding(Table& table, Summary& summary) {
    const int before = table.GetPosition().funding;
    table.SetFunding(before - 1);
    // Measured from what the table kept, so it is right even if the setter did not take the full
    // step.
    summary.fundingChange = table.GetPosition().funding - before;
}

// Here the summary's field holds reason bits, not a difference as it does for funding. If both
// reasons apply, it reads 3 while prestige stays level, for instance 5 - 1 + 1 = 5. One call at
// the end sets the net result.
void WeighPrestige(Table& table, Summary& summary) {
    int prestige = table.GetPosition().prestige;
    if (GetControl(table.GetBoard(), Side::JIHADIST).resources > 0) {
        --prestige;
        summary.prestigeChange |= k_islamistRuleBit;
    }
    if (GetWorldPosture(table.GetBoard()).GetAgreement() > 0) {
        ++prestige;
        summary.prestigeChange |= k_worldPostureBit;
    }
    table.SetPrestige(prestige);
}

void ResetReserves(Table& table, Summary& summary) {
    for (const Side side : k_sides) {
        // Has to be read before the reserves are cleared. A side that had none gets no bit.
        if (table.GetPosition().reserves[side] > 0)
            summary.resourceResetFlags |= k_reservesResetBit[side];
        table.SetReserves(side, 0);
    }
}

std::uint8_t CountDraws(const Board& board, Side side) {
    constexpr int k_smallestHand = 7;
    constexpr int k_largestHand = 9;
    constexpr int k_fundingPerCard = 4;
    constexpr int k_troopsPerCard = 5;
    // Whole division: funding of 8 gives 2 extra cards and funding of 7 only 1, while 4 troops on
    // the track give none.
    const int extra = side == Side::JIHADIST
                          ? board.GetPosition().funding / k_fundingPerCard
                          : board.CountTokens(TokenType::Troop, TokenPlace::TroopTrack) / k_troopsPerCard;
    const int handSize = std::min(k_smallestHand + extra, k_largestHand);
    // Only the shortfall is drawn: a hand size of 9 with 3 cards held gives 6. A hand already
    // above its size draws nothing and loses nothing.
    return static_cast<std::uint8_t>(std::max(0, handSize - board.CountCards(GetHand(side))));
}

} // namespace

void EndOfTurn::Run(Table& table) const {
    Summary summary{.stepNumber = stage};
    switch (stage) {
    case Lapse: ClearTable(table); break;
    case Funding: DrainFunding(table, summary); break;
    case Prestige: WeighPrestige(table, summary); break;
    case Reserves: ResetReserves(table, summary); break;
    }

    // Worked out anew at each stage, after its change. If funding falls from 8 to 7, the jihadist
    // hand size in the summary's count falls from 9 to 8. The later stages change nothing
    // themselves and only report, and the counts announced at Done are the ones dealt.
    const DrawCards draw{{CountDraws(table.GetBoard(), Side::JIHADIST), CountDraws(table.GetBoard(), Side::US)}};
    summary.newFunding = table.GetPosition().funding;
    summary.newPrestige = table.GetPosition().prestige;
    summary.cardsDrawnJihad = draw.counts.jihadist;
    summary.cardsDrawnUSA = draw.counts.us;
    table.GetReporter().Announce(summary);
    if (stage < Done)
        table.Schedule({EndOfTurn{static_cast<std::uint8_t>(stage + 1)}});
    else
        table.Schedule({draw, BeginTurn{}});
}

} // namespace standin

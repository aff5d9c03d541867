/*
 * Plays cards and rule steps in a tiny scripted world and compares the plain log, the piles, the
 * announced events or the outcome with what is expected. Fixture joins a SmallWorld, a match
 * state, a journal and a Table: a test schedules a step, the agenda is run down to its last entry,
 * and the journal then holds the text and events to check. Decisions met on the way get their
 * first choice, so the expected logs depend on the order in which choices are offered. The last
 * two tests ask instead how a choice is rated and which positions count as won.
 */
#include "library/events/EventFraming.h"
#include "library/events/PackedFields.h"
#include "standin/game/play/Lookahead.h"
#include "standin/game/rules/Table.h"
#include "standin/game/rules/Victory.h"
#include "tests/standin/GameDriver.h"
#include "tests/standin/game/SmallWorld.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

using testing::ElementsAre;
using enum SelectionHint;

// These ids must match the ones that MakeWorld writes into the card script, 101 for "A" and 102
// for "B".
constexpr CardId k_cardA{101};
constexpr CardId k_cardB{102};

/// A small world after its set-up, with a cell in "Coast" so that nobody has won, and the cards "A" and "B" in the
/// deck.
class Fixture {
public:
    // The card arguments are the inside of a card's table without its id, name, ops and sound,
    // which MakeWorld adds. Each entry in countries but the last needs a comma at its end, as
    // Hills() gives it.
    explicit Fixture(const std::string& cardA, const std::string& countries = {},
                     const std::string& cardB = R"(side = "neutral", event = {})")
        : m_world(MakeWorld(cardA, countries, cardB)), m_state{MakeEmptyPosition(m_world), {}, {SetUpGame{}}} {
        table.RunStep();
        // The loops below stop while one step is still on the agenda, and this is that step. It
        // keeps a test from running on into a new turn, and a step scheduled on top of it brings
        // the size to 2, so that the loops run it.
        m_state.agenda = {BeginTurn{}};
    }

    /// Runs a step with all that follows from it, taking the first choice of each decision, and gives the log of it.
    std::string Run(const Step& step) {
        m_journal.log.clear();
        table.Schedule({step});
        return Finish();
    }

    // Puts the card into the side's hand, answers that side's ChooseCard with the hint and runs
    // what follows. The log is cleared only after the card is moved, so the text starts with the
    // choice itself. The hint is passed on without a look at what is on offer; GetHints is there
    // to test that.
    std::string Play(Side side, SelectionHint hint, CardId card = k_cardA) {
        table.MoveCard(card, GetHand(side));
        table.Schedule({ChooseCard{side}});
        m_journal.log.clear();
        table.Choose(side, {hint, ToNumber(card)});
        return Finish();
    }

    /// The ways to play a card other than its operations, which the operations' own tests cover.
    std::vector<SelectionHint> GetHints(Side side) const {
        std::vector<SelectionHint> hints;
        for (const Choice& choice : ChooseCard{side}.Offer(table.GetBoard()).choices) {
            if (kestrovan::GetOperationSide(ToNumber(choice.hint)) == Side::NONE && choice.hint != FirstPlot)
                hints.push_back(choice.hint);
        }
        return hints;
    }

    /// Runs steps until somebody has to decide, and gives that decision.
    std::optional<Decision> RunToDecision() {
        // Without a decision the loop ends when only the bottom step is left, or after
        // k_frameLimit steps should the agenda never shrink.
        for (int steps = 0; m_state.agenda.size() > 1 && steps < GameDriver::k_frameLimit; ++steps) {
            if (std::optional<Decision> decision = table.GetDecision())
                return decision;
            table.RunStep();
        }
        return std::nullopt;
    }

    /// The events announced since the last call.
    std::vector<kestrovan::GameEventID> TakeEvents() {
        std::vector<kestrovan::GameEventID> ids;
        // The journal holds the events as one run of bytes. ReadEvent reads the one in front,
        // GetSize tells how far to move on, and the loop ends when no further event can be read.
        for (std::span<const std::byte> rest = m_journal.events; const auto event = kestrovan::ReadEvent(rest);) {
            ids.push_back(event->id);
            rest = rest.subspan(event->GetSize());
        }
        m_journal.events.clear();
        return ids;
    }

    /// Makes these the next dice.
    void ForceDice(std::vector<std::uint8_t> dice) { m_state.forcedDice = std::move(dice); }

    // Rates a way to play card "A" on a copy of the state, with the side's ChooseCard on top as if
    // it were to decide now. The game itself stays as it was, so two ratings in a row start from
    // the same position.
    int Rate(Side side, SelectionHint hint) {
        MatchState state = m_state;
        state.agenda.push_back(ChooseCard{side});
        return RateChoice(m_world, setup, state, side, {hint, ToNumber(k_cardA)});
    }

    // Public so that a test can change the players or the number of decks after construction; the
    // table takes such a change into account from then on.
    MatchSetup setup;

private:
    // Replaces the card and scenario scripts and keeps the small world's map and tokens. Both
    // cards have 2 ops, and prestige and funding start at 5, which is why a gain of one funding
    // reads "Funding is now 6" in the logs.
    static World MakeWorld(const std::string& cardA, const std::string& countries, const std::string& cardB) {
        SmallWorld world;
        world.scripts["kestrovan_cards.lua"] = R"(card { id = 101, name = "A", ops = 2, sound = "s", )" + cardA +
                                               R"(} card { id = 102, name = "B", ops = 2, sound = "s", )" + cardB + "}";
        world.scripts["kestrovan_load.lua"] =
            R"(scenario { prestige = 5, funding = 5, countries = { { name = "Coast", cells = 1 }, )" + countries + "}}";
        return world.Load();
    }

    std::string Finish() {
        for (int steps = 0; m_state.agenda.size() > 1 && steps < GameDriver::k_frameLimit; ++steps) {
            if (const std::optional<Decision> decision = table.GetDecision())
                table.Choose(decision->side, decision->choices.front());
            else
                table.RunStep();
        }
        return GetPlainLog();
    }

    // Joins the lines with spaces. The result of starts_with counts as 0 or 1 in substr, so
    // exactly one leading tab is dropped.
    std::string GetPlainLog() const {
        std::string text;
        for (const std::string& line : m_journal.log)
            text += (text.empty() ? "" : " ") + line.substr(line.starts_with('\t'));
        // Cuts each tag out, so "<b>A</b>" becomes "A". If a '<' has no '>' after it, find gives
        // npos, the sum wraps round to 0 and the count to a huge number, so the rest of the text
        // goes and the loop still ends.
        for (std::size_t tag; (tag = text.find('<')) != std::string::npos;)
            text.erase(tag, text.find('>', tag) + 1 - tag);
        return text;
    }

    World m_world;
    MatchState m_state;
    Journal m_journal;

public:
    // Has to come after the members it is built from, because members are constructed in the order
    // of their declaration.
    Table table{m_world, setup, m_state, m_journal};
};

// A scenario entry for "Hills" with its comma at the end, so that another entry can follow. The
// units are further fields such as "cells = 1, troops = 1".
std::string Hills(const std::string& governance, const std::string& alignment, const std::string& units = {}) {
    return R"({ name = "Hills", governance = ")" + governance + R"(", alignment = ")" + alignment + "\", " + units +
           "},";
}

TEST(RulesTest, EffectsInACountry) {
    // The entries of an event act in the order written, and a key may come twice. Limits show as
    // missing log lines: an adversary rises no further than Fair, and Islamist Rule needs a cell
    // and no troop to hold it off. The world has 4 cells, of which Coast holds 1 and Hills 2, so
    // "cells = 3" places just one. There is one plot of value 1, so the second "plot = 1" places
    // nothing.
    const struct {
        std::string before, event, log;
    } cases[] = {
        {"", "governance = 1", "Hills is now Fair, Neutral."},
        {"", "governance = -3", "Hills is now Poor, Neutral."},
        {Hills("poor", "ally"), "governance = 2", "Hills is now Good, Ally."},
        {Hills("poor", "adversary"), "governance = 2", "Hills is now Fair, Adversary."},
        {Hills("fair", "ally"), "governance = -2", "Hills is now Poor, Ally."},
        {Hills("fair", "ally", "cells = 1"), "governance = -2", "Hills is now Islamist Rule, Adversary."},
        {Hills("fair", "ally", "cells = 1, troops = 1"), "governance = -2", "Hills is now Poor, Ally."},
        {Hills("islamist", "adversary"), "governance = 1, alignment = 1, troops = 1, governance = 1",
         "A troop is placed in Hills. Hills is now Poor, Adversary."},
        {Hills("good", "ally"), "relief = 1, governance = -1, governance = -1",
         "Relief is placed in Hills. Relief leaves Hills. Hills is now Fair, Ally."},
        {Hills("poor", "ally", "cells = 2"), "cells = 3", "A cell is placed in Hills."},
        {Hills("poor", "ally", "cells = 1"), "remove_cells = 2, cells = 1",
         "A cell leaves Hills. A cadre is placed in Hills. A cell is placed in Hills. A cadre leaves Hills."},
        {Hills("poor", "ally", "cells = 2"), "expose_cells = 1, move_cell = 1, move_cell = 1",
         "A cell in Hills is exposed. A cell moves from Hills to Coast."},
        {"", "plot = 1, plot = 1, foil_plot = 2", "A plot is placed in Hills. A plot leaves Hills."},
    };
    for (const auto& [before, event, log] : cases) {
        Fixture game(R"(side = "neutral", where = { "Hills" }, event = { )" + event + "}", before);
        EXPECT_EQ(game.Play(Side::US, PlayEvent), "US plays A for its event. " + log) << event;
    }
}

TEST(RulesTest, WhatASideMayDoWithACard) {
    // Funding is 5, so a minimum of 5 allows the event and 6 does not. The only cell is in Coast,
    // in the West, so no country in the East has one, and there are no troops on the map to
    // withdraw. An enemy's event gets a hint of its own, and an automatic card cannot go to the
    // reserves.
    const struct {
        std::string card;
        std::vector<SelectionHint> hints;
    } cases[] = {
        {R"(side = "jihadist", event = {})", {PlayEvent, PlayForReserves}},
        {R"(side = "neutral", min_funding = 5, event = {})", {PlayEvent, PlayForReserves}},
        {R"(side = "neutral", min_funding = 6, event = {})", {PlayForReserves}},
        {R"(side = "neutral", where = { "East" }, with = "cells", event = { plot = 1 })", {PlayForReserves}},
        {R"(side = "neutral", where = { "anywhere" }, event = { withdraw_troops = 1 })", {PlayForReserves}},
        {R"(side = "us", event = {})", {PlayOpponentEvent, PlayForReserves}},
        {R"(side = "automatic", event = {})", {PlayAutomaticEvent}},
    };
    for (const auto& [card, hints] : cases) {
        Fixture game(card);
        game.table.MoveCard(k_cardA, Pile::JihadistHand);
        EXPECT_EQ(game.GetHints(Side::JIHADIST), hints) << card;
    }
}

TEST(RulesTest, AnEnemysEventHappensBeforeOrAfterTheOperations) {
    const std::string card = R"(side = "jihadist", fate = "removed", event = { funding = 1 })";
    EXPECT_EQ(Fixture(card).Play(Side::US, PlayOpponentEvent),
              "US plays A for its event. Funding is now 6. US reserves are now 2.");
    // The same two effects in the other order: here the reserves grow first and the event raises
    // funding afterwards.
    EXPECT_EQ(Fixture(card).Play(Side::US, PlayForReserves),
              "US plays A for reserves, and its event follows. US reserves are now 2. Funding is now 6.");

    // A side that uses its own card for reserves does not set off its event. Funding stays as it
    // is, and the fate "removed" does not apply, so the card lands in the discards.
    Fixture own(card);
    EXPECT_EQ(own.Play(Side::JIHADIST, PlayForReserves), "J plays A for reserves. J reserves are now 2.");
    EXPECT_THAT(own.table.GetBoard().GetCards(Pile::Discard), ElementsAre(k_cardA));
}

TEST(RulesTest, TheLogSaysWhatACardWasPlayedFor) {
    const std::string card = R"(side = "jihadist", fate = "removed", event = { funding = 1 })";
    struct Case {
        Side side;
        SelectionHint hint;
        std::string first;
    };
    const Case cases[] = {
        {Side::JIHADIST, Recruit, "J plays A for an operation."},
        {Side::JIHADIST, PlayForReserves, "J plays A for reserves."},
        {Side::US, WarOfIdeas, "US plays A for an operation, and its event follows."},
        {Side::US, PlayOpponentEvent, "US plays A for its event."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.first);
        // Every case gets a new Fixture, since a played card and its effects would change the next
        // one. Only the start of the log is compared, because what follows depends on the
        // operation.
        const std::string log = Fixture(card, Hills("poor", "neutral")).Play(each.side, each.hint);
        EXPECT_THAT(log, testing::StartsWith(each.first));
        EXPECT_EQ(log.find("for reserves") != std::string::npos, each.hint == PlayForReserves) << log;
    }
}

TEST(RulesTest, FullReservesBuyAStepOnTheSidesTrack) {
    Fixture game(R"(side = "jihadist", event = {})");
    game.Play(Side::JIHADIST, PlayForReserves);
    // "A" was the only card in the hand and has been played, and GetHints leaves out operations,
    // so nothing is listed.
    EXPECT_THAT(game.GetHints(Side::JIHADIST), testing::IsEmpty());
    game.Play(Side::JIHADIST, PlayForReserves, k_cardB);
    // With no card left in the hand, the step turns to the reserves: they drop to 0, and funding,
    // the jihadist's track, goes from 5 to 6.
    EXPECT_EQ(game.Run(ChooseCard{Side::JIHADIST}), "J uses the reserves. J reserves are now 0. Funding is now 6.");
}

TEST(RulesTest, ALapsingEventBlocksAnotherUntilTheTurnEnds) {
    Fixture game(R"(side = "us", fate = "lapsing", marker = 30, event = {})",
                 Hills("islamist", "adversary") + R"({ name = "Home", posture = "hard" })",
                 R"(side = "jihadist", blocked_by = 101, event = {})");
    game.table.MoveCard(k_cardB, Pile::JihadistHand);
    game.table.SetReserves(Side::US, 1);
    game.Play(Side::US, PlayEvent);
    // "B" names card 101 in blocked_by, so while "A" is in force only the reserves are open to it.
    // Once the turn has ended, PlayEvent is back in the list.
    EXPECT_THAT(game.GetHints(Side::JIHADIST), ElementsAre(PlayForReserves));

    EXPECT_EQ(game.Run(EndOfTurn{}), "The turn ends. A is no longer in force. Funding is now 4. Prestige is now 4. "
                                     "US reserves are now 0. J wins the game.");
    EXPECT_THAT(game.GetHints(Side::JIHADIST), ElementsAre(PlayEvent, PlayForReserves));
    EXPECT_EQ(game.table.GetPosition().outcome.type, GameOverType::END_OF_GAME);
}

TEST(RulesTest, OnlyAPlayerAtTheDeviceIsShownTheLeakPopup) {
    for (const kestrovan::PlayerType type :
         {kestrovan::PlayerType::Human, kestrovan::PlayerType::Bot, kestrovan::PlayerType::AI}) {
        Fixture game(R"(side = "us", fate = "lapsing", marker = 30, event = {})", {},
                     R"(side = "jihadist", event = { leak = 1 })");
        game.setup.players.jihadist.playerType = type;
        game.Play(Side::US, PlayEvent);
        // Drops the events of the US play, so that the count below covers only the play of "B".
        game.TakeEvents();
        EXPECT_EQ(game.Play(Side::JIHADIST, PlayEvent, k_cardB), "J plays B for its event. A is no longer in force.");
        EXPECT_EQ(std::ranges::count(game.TakeEvents(), kestrovan::GameEventID::LeakEvent),
                  type == kestrovan::PlayerType::Human ? 1 : 0)
            << static_cast<int>(type);
    }
}

TEST(RulesTest, TheParadesPopupOpensOnceItsCountryIsChosen) {
    Fixture game(R"(side = "us", event = { mission = 1 })", Hills("poor", "neutral"));
    // Does by hand what Play does, because Play would also answer the choice of the country, and
    // the test has to stop there.
    game.table.MoveCard(k_cardA, GetHand(Side::US));
    game.table.Schedule({ChooseCard{Side::US}});
    game.table.Choose(Side::US, {PlayEvent, ToNumber(k_cardA)});
    game.TakeEvents();
    // The popup would cover the map on which the country is chosen.
    const std::optional<Decision> choice = game.RunToDecision();
    ASSERT_TRUE(choice && choice->prompt == "Choose the country that the parade tests.");
    // Taking the events also empties the journal, so the count after the choice holds nothing from
    // before it.
    EXPECT_EQ(std::ranges::count(game.TakeEvents(), kestrovan::GameEventID::MissionAccomplished), 0);
    game.table.Choose(Side::US, choice->choices.front());
    game.RunToDecision();
    EXPECT_EQ(std::ranges::count(game.TakeEvents(), kestrovan::GameEventID::MissionAccomplished), 2);
}

TEST(RulesTest, CardsAreSeizedAndDiscardedFromTheEnemysHand) {
    Fixture game(R"(side = "us", event = { seize = 1, seize = 1, discard = 1 })");
    game.table.MoveCard(k_cardB, Pile::JihadistHand);
    // The first seizure empties the jihadist's hand. The second one and the discard then find no
    // card and leave no line in the log.
    EXPECT_EQ(game.Play(Side::US, PlayEvent), "US plays A for its event. J reveals B. US takes B.");
    EXPECT_THAT(game.table.GetBoard().GetCards(Pile::USHand), ElementsAre(k_cardB));
    // The side given to the step is not the one that loses the card: with JIHADIST it is the US
    // that discards.
    EXPECT_EQ(game.Run(ChooseDiscard{Side::JIHADIST}), "US discards B.");
}

TEST(RulesTest, PlotsAreCarriedOutInTheirRound) {
    // The token of value 4 lies in the arsenal, so "plot = 4" gets the one of value 2 until
    // "open_arsenal = 1" makes the WMD plot available. With dice 3 and 1 the 3 is above 2 and
    // Hills gets worse; with 2 and 1 neither is. In Home the WMD plot ends the game at once.
    const struct {
        std::string country, event;
        std::vector<std::uint8_t> dice;
        std::string log;
    } cases[] = {
        {"Hills", "plot = 1", {}, "A plot of value 1 is carried out in Hills. Funding is now 6. A plot leaves Hills."},
        // A die of the plot's value above the untested country's 2 worsens it.
        {"Hills",
         "plot = 4",
         {3, 1},
         "A plot of value 2 is carried out in Hills. Funding is now 6. Hills is now Poor, Neutral. A plot leaves "
         "Hills."},
        {"Hills",
         "plot = 4",
         {2, 1},
         "A plot of value 2 is carried out in Hills. Funding is now 6. A plot leaves Hills."},
        {"Coast",
         "open_arsenal = 1, plot = 4",
         {1},
         "A WMD plot is carried out in Coast. Funding is now 6. Coast is now Soft. A plot leaves Coast."},
        {"Home", "open_arsenal = 1, plot = 4", {}, "A WMD plot is carried out in Home. J wins the game."},
    };
    for (const auto& [country, event, dice, log] : cases) {
        Fixture game(R"(side = "jihadist", where = { ")" + country + "\" }, event = { " + event + "}");
        game.Play(Side::JIHADIST, PlayEvent);
        // The dice are set after the card is played, so that they are there for the plot round.
        game.ForceDice(dice);
        EXPECT_THAT(game.table.GetBoard().GetCards(Pile::FirstPlot), ElementsAre(k_cardA));
        EXPECT_EQ(game.Run(PlotRound{}), log);
    }
}

TEST(RulesTest, TheDiscardsMakeANewDeckUntilTheLastOneRunsOut) {
    Fixture game(R"(side = "us", event = {})", Hills("good", "ally"));
    game.setup.parameters.deckCount = 2;
    game.table.MoveCard(k_cardA, Pile::Discard);
    // "B" is the only card left in the deck. The second draw finds it empty, and as two decks are
    // allowed, the discarded "A" is shuffled in and drawn, which gives the order B, A.
    EXPECT_EQ(game.Run(DrawCards{{.us = 2}}), "The discards are shuffled into a new deck.");
    EXPECT_THAT(game.table.GetBoard().GetCards(Pile::USHand), ElementsAre(k_cardB, k_cardA));

    // Two Good resources beat a player who has none, but they are too few against the bot.
    game.setup.players.jihadist.playerType = PlayerType::Bot;
    EXPECT_EQ(GetFinalOutcome(game.table.GetBoard()).winner, Side::JIHADIST);
    game.setup.players.jihadist.playerType = PlayerType::AI;
    // Deck and discards are both empty and the second deck was the last, so this draw ends the
    // game and the final outcome is worked out.
    EXPECT_EQ(game.Run(DrawCards{{.us = 1}}), "US wins the game.");
}

TEST(RulesTest, TheComputerSeesThatAnEventWins) {
    // The only cell on the map is the one in Coast, so removing it wins the game for the US. The
    // loss of 3 prestige makes the event look bad to a rating that misses the win.
    Fixture game(R"(side = "us", where = { "anywhere" }, event = { remove_cells = 1, prestige = -3 })");
    game.table.MoveCard(k_cardA, Pile::USHand);
    EXPECT_GT(game.Rate(Side::US, PlayEvent), game.Rate(Side::US, PlayForReserves));
}

TEST(RulesTest, EachVictoryComesWithTheCountryThatCompletesIt) {
    const struct {
        Governance governance;
        std::size_t countries;
        GameOverType type;
        Side winner;
    } cases[] = {
        {Governance::IslamistRule, 4, GameOverType::RESOURCES_JIHADIST, Side::JIHADIST},
        {Governance::Good, 6, GameOverType::RESOURCES_US, Side::US},
        {Governance::Poor, 11, GameOverType::GOVERNANCE_JIHADIST, Side::JIHADIST},
        {Governance::Fair, 13, GameOverType::GOVERNANCE_US, Side::US},
    };
    World world = SmallWorld().Load();
    const CountryId first = world.FindCountry("Hills")->id;
    // Cuts off "Hills" and all after it, then fills up to 20 equal Muslim countries. Each id is
    // First plus the index, which keeps GetIndex in line with the place in the vector.
    world.countries.resize(World::GetIndex(first));
    while (world.countries.size() < 20) {
        world.countries.push_back({.id = static_cast<CountryId>(ToNumber(CountryId::First) + world.countries.size()),
                                   .religion = Religion::Muslim1,
                                   .resources = 2});
    }
    const MatchSetup setup;
    for (const auto& [governance, countries, type, winner] : cases) {
        Position position = MakeEmptyPosition(world);
        const Board board(world, setup, position);
        // With no cell on the map the empty position already counts as a US victory, so a token is
        // put into the first of the new countries before anything else is tested.
        EXPECT_EQ(FindVictory(board).type, GameOverType::CELLS_ELIMINATED_US);
        position.tokens.front().spot = first;
        for (CountryStatus& status : std::span(position.countries).subspan(World::GetIndex(first), countries)) {
            // Checked before each change, so the victory must come with the last country and not
            // sooner. At 2 resources each, three countries under Islamist Rule make 6 and decide
            // nothing; the fourth makes 8 and wins. The board sees each change because it looks at
            // this same position.
            EXPECT_FALSE(FindVictory(board).IsDecided());
            status.governance = governance;
        }
        EXPECT_EQ(FindVictory(board).type, type);
        EXPECT_EQ(FindVictory(board).winner, winner);
    }
}

} // namespace
} // namespace standin

#include "library/events/PackedFields.h"
#include "tests/standin/ScriptedPlay.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace standin {
namespace {

using enum SelectionHint;
using testing::ElementsAre;

/// The draw order of the operations tutorials.
const std::vector<std::uint16_t> k_draws = {122, 104, 128, 115, 135, 139, 157, 142, 172, 163,
                                            178, 165, 185, 192, 195, 204, 200, 206, 214};

/// Which seat plays the side of the row: the player directly, or the scripted opponent by hint.
enum class Seat { Player, Opponent };

std::string GetCountryName(std::int32_t id) {
    if (const auto country = Ask<GameData::CountryData>(entry::GetInstanceData, InstanceType::Country, id))
        return std::string(country->country_name.GetText());
    return std::to_string(id);
}

/// The words of the tutorials' waits, with a token's assignment to a country that the Deploy's wait reads, and
/// without event 55, which only one seat sees.
std::string DescribeForRow(const ReceivedEvent& event) {
    if (const auto assign = event.As<GameEvent::AssignToken>();
        assign && assign->country_instance_id > 0 && assign->token_mark_event == 0)
        return "11 " + GetCountryName(assign->country_instance_id) + " m0";
    std::string word = DescribeForTutorial(event);
    return word.starts_with("55:") ? std::string() : word;
}

std::vector<SideMove> ForReserves(Side side, std::vector<std::uint16_t> cards) {
    std::vector<SideMove> moves;
    for (const std::uint16_t card : cards) {
        moves.push_back({side, PickUp(card)});
        moves.push_back({side, Play(PlayForReserves, card)});
    }
    return moves;
}

std::vector<SideMove> Join(std::initializer_list<std::vector<SideMove>> parts) {
    std::vector<SideMove> moves;
    for (const std::vector<SideMove>& part : parts)
        moves.insert(moves.end(), part.begin(), part.end());
    return moves;
}

std::vector<SideMove> BySide(Side side, std::vector<Move> moves) {
    std::vector<SideMove> sided;
    for (const Move& move : moves)
        sided.push_back({side, move});
    return sided;
}

/// A game of the tutorial world in which one seat is the player and the other plays its moves by their hints.
struct ScriptedGame {
    ScriptedGame(Side playerSide, const std::vector<SideMove>& moves, std::vector<std::uint8_t> dice,
                 const std::string& opening = {}, const std::vector<std::uint16_t>& draws = k_draws)
        : play(driver, playerSide) {
        TutorialConfig config{.chooseSides = playerSide == Side::US ? EChooseSidesMethod::CREATORUS
                                                                    : EChooseSidesMethod::CREATORJIHADIST,
                              .draws = draws,
                              .dice = std::move(dice)};
        for (const SideMove& each : moves) {
            if (each.side != playerSide)
                config.opponentSteps.push_back(each.move.AsStep());
        }
        if (!opening.empty())
            driver.Arrange(opening, {});
        driver.StartTutorial(config);
    }

    GameDriver driver;
    ScriptedPlay play;
};

Side GetPlayerSide(Side side, Seat seat) {
    return seat == Seat::Player ? side : GetEnemy(side);
}

struct OperationRow {
    const char* name;
    std::uint16_t card;
    std::vector<std::uint8_t> dice;
    std::vector<Move> moves; ///< The US's, from the card's pick-up on.
    std::string trace;
};

TEST(TutorialSecondHalfTest, EachUSOperationShowsTheStepsThatTheWaitsReadFromEitherSeat) {
    const std::string troop = "25:A056.3, 3>11, 11 Afghanistan m0, 1:3>11";
    const std::string placed = "11 Afghanistan m0, 11 Afghanistan m0, 11 Afghanistan m0, 11 Afghanistan m0, "
                               "11 Afghanistan m0, 11 Afghanistan m0";
    const OperationRow rows[] = {
        // The open step is the US overlay's War of Ideas display; the target commits, and the die shows its result.
        {"War of Ideas",
         165,
         {4},
         {PickUp(165), Play(WarOfIdeas, 165), Place(WarOfIdeasCountry, "Gulf States")},
         "2>6, 1:3>6, 25:A050.1 | 25:A050.2 t=Gulf States | 25:A050.4 t=Gulf States | 25:A050.0 | 2>4, 1:3>4"},
        // Each troop flies as it is chosen. The country test of the regime change comes in the first update after
        // the completion, before the finish, so that the overlay's Deploy display is still open to take it; the
        // prestige roll (6, 4 and 1) follows in an update of its own, so that a script that closes the test's popup
        // with a step that lets one update through still waits for the roll when it comes.
        {"Deploy",
         139,
         {5, 6, 4, 1},
         {PickUp(139),
          Play(Deploy, 139),
          Place(DeployCountry3, "Afghanistan"),
          Troop(DeployTroop, "Troop Track"),
          Troop(DeployTroop, "Troop Track"),
          Troop(DeployTroop, "Troop Track"),
          Troop(DeployTroop, "Troop Track"),
          Troop(DeployTroop, "Troop Track"),
          Troop(DeployTroop, "Troop Track"),
          {DeployComplete}},
         "2>6, 1:3>6, 25:A056.1 | 25:A056.2 t=Afghanistan | " + troop + " | " + troop + " | " + troop + " | " + troop +
             " | " + troop + " | " + troop + " | " + placed + ", 33 Afghanistan | 16=6 | 51 | 25:A056.0 | 2>4, 1:3>4"},
    };
    for (const OperationRow& row : rows) {
        for (const Seat seat : {Seat::Player, Seat::Opponent}) {
            SCOPED_TRACE(std::string(row.name) + (seat == Seat::Player ? " by the player" : " by the opponent"));
            const std::vector<SideMove> before = ForReserves(Side::JIHADIST, {122, 128});
            const std::vector<SideMove> moves = Join({before, BySide(Side::US, row.moves)});
            ScriptedGame game(GetPlayerSide(Side::US, seat), moves, row.dice);
            std::size_t start = 0;
            for (std::size_t index = 0; index < moves.size(); ++index) {
                game.play.Make(moves[index]);
                // A pick-up shows nothing, so the card's trace starts after it.
                if (index == before.size())
                    start = game.driver.events.size();
            }
            game.play.FinishCard(row.card);
            EXPECT_EQ(game.play.TraceSince(start, DescribeForRow), row.trace);
            // Every die was taken where the script expects it.
            EXPECT_EQ(game.driver.GetTutorialQueues().diceLeft, 0u);
            EXPECT_EQ(game.driver.GetTutorialQueues().opponentStepsLeft, 0u);
        }
    }
}

/// The words of the rows, with the die that a result or a country test shows, which the waits' dice name.
std::string DescribeWithDice(const ReceivedEvent& event) {
    std::string word = DescribeForRow(event);
    if (const auto display = event.As<GameEvent::OperationsDisplay>();
        display && kestrovan::OperationsEvent::GetStep(display->operations_event) == kestrovan::OperationStep::Result &&
        display->target_country_roll_value >= 1 && display->target_country_roll_value <= 6)
        word += " d=" + std::to_string(display->target_country_roll_value);
    if (const auto test = event.As<GameEvent::CountryTest>())
        word += " d=" + std::to_string(kestrovan::CountryTestData::Read(test->countryData).die);
    return word;
}

/// Somalia as the Jihadist finds it in action phase 4: Poor, with the cell that travelled there.
const std::string k_somaliaOpening = R"(scenario { prestige = 6, funding = 9, countries = {
    { name = "United States", posture = "hard" },
    { name = "Afghanistan", governance = "islamist", alignment = "adversary", cells = 4 },
    { name = "Somalia", governance = "poor", alignment = "neutral", cells = 1 },
} })";

/// Afghanistan after its regime change, with the cells of the Jihadist's recruits, and the cell that travelled to
/// Pakistan.
const std::string k_jihadOpening = R"(scenario { prestige = 6, funding = 9, countries = {
    { name = "United States", posture = "hard" },
    { name = "Afghanistan", governance = "fair", alignment = "ally", cells = 4, troops = 6 },
    { name = "Pakistan", governance = "poor", alignment = "neutral", cells = 1 },
} })";

/// Somalia as turn 2 finds it, with the five cells of the Travel and the recruits.
const std::string k_majorJihadOpening = R"(scenario { prestige = 6, funding = 9, countries = {
    { name = "United States", posture = "hard" },
    { name = "Afghanistan", governance = "islamist", alignment = "adversary", cells = 1 },
    { name = "Somalia", governance = "poor", alignment = "neutral", cells = 5 },
} })";

struct JihadistRow {
    const char* name;
    std::string opening;
    std::vector<std::uint16_t> draws;
    std::uint16_t card;
    std::vector<std::uint8_t> dice;
    std::vector<Move> moves; ///< The Jihadist's, from the card's pick-up on.
    std::string trace;
};

TEST(TutorialSecondHalfTest, EachJihadistOperationShowsTheStepsThatTheWaitsReadFromEitherSeat) {
    // Turn 2's card comes to the Jihadist's first hand.
    std::vector<std::uint16_t> turn2Draws = k_draws;
    std::ranges::swap(turn2Draws.front(), turn2Draws.back());
    const auto updates = [](std::initializer_list<std::string> each) {
        std::string line;
        for (const std::string& update : each)
            line += (line.empty() ? "" : " | ") + update;
        return line;
    };
    const JihadistRow rows[] = {
        // One die for each recruit in Poor Somalia, each result before the cell that it places.
        {"Recruit in Somalia",
         k_somaliaOpening,
         k_draws,
         122,
         {2, 3},
         {PickUp(122), Play(Recruit, 122), Place(RecruitCountry, "Somalia"), Place(RecruitCountry, "Somalia"),
          Commit("Jihadist")},
         updates({"2>6, 1:3>6, 25:A040.1", "25:A040.2 t=Somalia", "25:A040.2 t=Somalia",
                  "25:A040.4 t=Somalia d=2, 3>11, 11 Somalia m0, 1:3>11",
                  "25:A040.4 t=Somalia d=3, 3>11, 11 Somalia m0, 1:3>11", "25:A040.0", "2>4, 1:3>4"})},
        // A row for each cell, its result naming the source; each cell turns face up, and the failed one (6 in Fair
        // Afghanistan) goes to the track.
        {"Jihad by cell",
         k_jihadOpening,
         k_draws,
         178,
         {6, 2, 1},
         {PickUp(178), Play(Jihad, 178), Cell(JihadCell, "Afghanistan"), Cell(JihadCell, "Afghanistan"),
          Cell(JihadCell, "Pakistan"), Commit("Jihadist")},
         updates({"2>6, 1:3>6, 25:A048.1", "25:A048.2 t=Afghanistan", "25:A048.2 t=Afghanistan", "25:A048.2 t=Pakistan",
                  "11 Afghanistan m0, 25:A048.4 s=Afghanistan d=6, 11 Afghanistan m0, 3>13, 1:3>13",
                  "11 Afghanistan m0, 25:A048.4 s=Afghanistan d=2, 11 Pakistan m0, 25:A048.4 s=Pakistan d=1",
                  "25:A048.0", "2>4, 1:3>4"})},
        // 0xA04B, the library's `MinorJihad`, is the scripts' major jihad: it raises the three rows of Somalia and
        // shows each again. 4 and 6 fail in Poor Somalia, 2 succeeds.
        {"major jihad",
         k_majorJihadOpening,
         turn2Draws,
         214,
         {4, 6, 2},
         {PickUp(214), Play(Jihad, 214), Cell(JihadCell, "Somalia"), Cell(JihadCell, "Somalia"),
          Cell(JihadCell, "Somalia"), Place(MinorJihad, "Somalia"), Commit("Jihadist")},
         updates({"2>6, 1:3>6, 25:A048.1", "25:A048.2 t=Somalia", "25:A048.2 t=Somalia", "25:A048.2 t=Somalia",
                  "25:A048.2 t=Somalia, 25:A048.2 t=Somalia, 25:A048.2 t=Somalia",
                  "11 Somalia m0, 25:A048.4 s=Somalia d=4, 11 Somalia m0, 3>13, 1:3>13",
                  "11 Somalia m0, 25:A048.4 s=Somalia d=6, 11 Somalia m0, 3>13, 1:3>13",
                  "11 Somalia m0, 25:A048.4 s=Somalia d=2", "25:A048.0", "2>4, 1:3>4"})},
    };
    for (const JihadistRow& row : rows) {
        for (const Seat seat : {Seat::Player, Seat::Opponent}) {
            SCOPED_TRACE(std::string(row.name) + (seat == Seat::Player ? " by the player" : " by the opponent"));
            const std::vector<SideMove> moves = BySide(Side::JIHADIST, row.moves);
            ScriptedGame game(GetPlayerSide(Side::JIHADIST, seat), moves, row.dice, row.opening, row.draws);
            std::size_t start = 0;
            for (std::size_t index = 0; index < moves.size(); ++index) {
                game.play.Make(moves[index]);
                if (index == 0)
                    start = game.driver.events.size();
            }
            game.play.FinishCard(row.card);
            EXPECT_EQ(game.play.TraceSince(start, DescribeWithDice), row.trace);
            EXPECT_EQ(game.driver.GetTutorialQueues().diceLeft, 0u);
            EXPECT_EQ(game.driver.GetTutorialQueues().opponentStepsLeft, 0u);
        }
    }
}

// The overlay lights a row's major-jihad button for 0xA04A and its minor-jihad button for 0xA04B. The scripts raise
// Somalia's jihad with 0xA04B, so its rows must show the button that takes that hint, or the step can never be played.
TEST(TutorialSecondHalfTest, SomaliasJihadRowsShowTheButtonThatTakesTheScriptsMajorJihad) {
    std::vector<std::uint16_t> turn2Draws = k_draws;
    std::ranges::swap(turn2Draws.front(), turn2Draws.back());
    const std::vector<SideMove> moves =
        BySide(Side::JIHADIST, {PickUp(214), Play(Jihad, 214), Cell(JihadCell, "Somalia"), Cell(JihadCell, "Somalia"),
                                Cell(JihadCell, "Somalia")});
    ScriptedGame game(Side::JIHADIST, moves, {4, 6, 2}, k_majorJihadOpening, turn2Draws);
    for (const SideMove& move : moves)
        game.play.Make(move);
    game.driver.PumpUntilAsked();

    std::size_t rows = 0;
    for (const ReceivedEvent& event : game.driver.events) {
        const auto display = event.As<GameEvent::OperationsDisplay>();
        if (!display ||
            kestrovan::OperationsEvent::GetStep(display->operations_event) != kestrovan::OperationStep::Target)
            continue;
        ++rows;
        EXPECT_EQ(GetCountryName(display->target_country_instance_id), "Somalia");
        EXPECT_EQ(display->target_country_roll_value & kestrovan::RollValue::k_majorJihadFlag, 0);
    }
    EXPECT_EQ(rows, 3u);
    const auto offers = [&](SelectionHint hint) {
        return std::ranges::any_of(game.driver.list.options, [&](const GameOption& option) {
            return option.selectionHint == hint && GetCountryName(option.selectionID) == "Somalia";
        });
    };
    EXPECT_TRUE(offers(MinorJihad));
    EXPECT_FALSE(offers(MajorJihad));
}

/// An unplaced plot token of the value, which the step's optional data names.
Move PlotOfValue(std::uint32_t value) {
    return {PlotToken, 0, ScriptedInstance::PlotOfValue, "", ScriptedFace{value}};
}

/// A card animation names its card; the other words are the rows', with their dice.
std::string DescribeWithCards(const ReceivedEvent& event) {
    if (const auto card = event.As<GameEvent::OutputEventAnimationCard>()) {
        // A deal names the hand, and the card only where the draw order fixes it.
        if (card->animation_destination_location == BoardLocation::PlayerHand)
            return DescribeForRow(event) + "@" + std::to_string(card->animation_destination_instance_id) +
                   (card->card_instance_id == 214 ? " 214" : "");
        return DescribeForRow(event) + " " + std::to_string(card->card_instance_id);
    }
    return DescribeWithDice(event);
}

/// Pumps until `bDone`, committing where the game asks, and gives each update's words, with the turn and round that a
/// poll of the world record finds after it when they have changed.
std::string TraceWithRounds(ScriptedGame& game, const std::function<bool()>& bDone) {
    std::vector<TracedUpdate> updates;
    auto world = GetInstance<GameData::WorldData>();
    for (int frame = 0; !bDone(); ++frame) {
        if (frame == ScriptedPlay::k_frames)
            throw std::runtime_error("The game has stalled.");
        const std::size_t start = game.driver.events.size();
        game.play.Pump();
        TracedUpdate update;
        for (const ReceivedEvent& event : std::span(game.driver.events).subspan(start)) {
            if (std::string word = DescribeWithCards(event); !word.empty())
                update.events.push_back(std::move(word));
        }
        const auto now = GetInstance<GameData::WorldData>();
        if (now.turnNumber != world.turnNumber)
            update.events.push_back("turn " + std::to_string(now.turnNumber));
        if (now.actionRound != world.actionRound)
            update.events.push_back("round " + std::to_string(now.actionRound));
        world = now;
        if (!update.events.empty())
            updates.push_back(std::move(update));
    }
    return JoinTrace(updates);
}

TEST(TutorialSecondHalfTest, ThePlotsResolveInRoundFiveWhichHoldsUntilTheGameIsPumpedAgain) {
    const std::string opening = R"(scenario { prestige = 6, funding = 9, countries = {
        { name = "United States", posture = "hard" },
        { name = "Afghanistan", governance = "islamist", alignment = "adversary", cells = 4 },
        { name = "Philippines", posture = "soft", cells = 2 },
    } })";
    const std::vector<SideMove> moves = Join(
        {ForReserves(Side::JIHADIST, {122}),
         BySide(Side::JIHADIST, {PickUp(128), Play(FirstPlot, 128), Cell(PlotCell, "Philippines"),
                                 Cell(PlotCell, "Philippines"), Commit("Jihadist"), PlotOfValue(2), PlotOfValue(2)}),
         ForReserves(Side::US, {104, 115})});
    for (const Seat seat : {Seat::Player, Seat::Opponent}) {
        SCOPED_TRACE(seat == Seat::Player ? "the Jihadist seat" : "the US seat");
        ScriptedGame game(GetPlayerSide(Side::JIHADIST, seat), moves, {1, 1, 2, 6}, opening);
        for (const SideMove& each : moves)
            game.play.Make(each);
        game.play.FinishCard(115);
        // The round changes in an update of its own, and the plots wait for the next one. Each shows its die in the
        // posture test of the Philippines, which ends the update as the popup it opens.
        const std::string plot = "25:A074.1, 25:A074.5, 11 Philippines m0, 1:4, 33 Philippines d=";
        const std::string toBox = "11 Philippines m0, 3>15, 1:3>15";
        EXPECT_EQ(TraceWithRounds(game, [] { return GetInstance<GameData::WorldData>().actionRound == 1; }),
                  "round 5 | " + plot + "2 | " + toBox + " | " + plot + "6 | " + toBox + " | 25:A074.0 | round 1");
        EXPECT_EQ(game.driver.GetTutorialQueues().diceLeft, 0u);
    }
}

TEST(TutorialSecondHalfTest, TheUSDiscardsItsLastCardAndTurnOneEndsInSixStepsBeforeTheJihadistIsDealt214) {
    std::vector<SideMove> moves;
    const std::uint16_t jihadist[] = {122, 128, 135, 157, 172, 178, 185, 195, 200};
    const std::uint16_t us[] = {104, 115, 139, 142, 165, 192, 204, 206};
    for (std::size_t phase = 0; phase < 4; ++phase) {
        moves = Join({moves, ForReserves(Side::JIHADIST, {jihadist[2 * phase], jihadist[2 * phase + 1]}),
                      ForReserves(Side::US, {us[2 * phase], us[2 * phase + 1]})});
    }
    moves = Join({moves, ForReserves(Side::JIHADIST, {jihadist[8]}),
                  BySide(Side::US, {PickUp(163), Play(DiscardLastCard, 163)})});
    for (const Seat seat : {Seat::Player, Seat::Opponent}) {
        SCOPED_TRACE(seat == Seat::Player ? "the US seat" : "the Jihadist seat");
        ScriptedGame game(GetPlayerSide(Side::US, seat), moves, {});
        std::size_t start = 0;
        for (std::size_t index = 0; index < moves.size(); ++index) {
            game.play.Make(moves[index]);
            if (index + 2 == moves.size())
                start = game.driver.events.size();
        }
        game.play.FinishCard(163);
        EXPECT_EQ(game.play.TraceSince(start, DescribeWithCards), "2>4 163, 1:3>4");
        // Funding falls at the second step, from the scenario's 9, since 104 went for reserves here.
        std::string expected = "50 | 17=8, 50 | 50 | 50 | 50 | 50";
        // Each hand is filled to 9 in turn, the Jihadist's first, and its first card is 214.
        for (int dealt = 0; dealt < 18; ++dealt)
            expected +=
                std::string(" | 2>1@") + (dealt % 2 == 0 ? "11" : "12") + (dealt == 0 ? " 214" : "") + ", 1:3>1";
        EXPECT_EQ(TraceWithRounds(game, [] { return GetInstance<GameData::WorldData>().turnNumber == 2; }),
                  expected + " | turn 2, round 1");
        EXPECT_EQ(game.driver.GetTutorialQueues().opponentStepsLeft, 0u);
    }
}

} // namespace
} // namespace standin

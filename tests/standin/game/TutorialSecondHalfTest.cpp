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
                 const std::string& opening = {})
        : play(driver, playerSide) {
        TutorialConfig config{.chooseSides = playerSide == Side::US ? EChooseSidesMethod::CREATORUS
                                                                    : EChooseSidesMethod::CREATORJIHADIST,
                              .draws = k_draws,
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

} // namespace
} // namespace standin

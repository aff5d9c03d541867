/*
 * Plays single cards of the operations tutorials in a scripted game, then checks the events they
 * send and the faces of the cells they leave on the map. A row's moves run in order through one
 * `ScriptedPlay`, while those of the side that the player does not hold are also queued in the
 * `TutorialConfig` as opponent steps. That queue and the arranged opening have to be in place
 * before `StartTutorial`. The first test turns the driver's recorded events into short lines of
 * text and compares them from both seats; the second counts tokens in the game's state once the
 * card is finished.
 */
#include "library/events/PackedFields.h"
#include "tests/standin/ScriptedPlay.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

namespace standin {
namespace {

using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

/// The draw order of the operations tutorials, which the scripts' cards come from.
const std::vector<std::uint16_t> k_draws = {122, 104, 128, 115, 135, 139, 157, 142, 172, 163,
                                            178, 165, 185, 192, 195, 204, 200, 206, 214};

// Falls back to the bare number when the game has no country data for the id, so a trace line can
// still be built and a mismatch stays readable.
std::string GetCountryName(std::int64_t id) {
    if (const auto country = Ask<GameData::CountryData>(entry::GetInstanceData, InstanceType::Country, id))
        return std::string(country->country_name.GetText());
    return std::to_string(id);
}

// Every type without a case of its own reads as "marker", so an expected "marker" does not tell
// those types apart.
std::string DescribeToken(std::int32_t id) {
    switch (GetInstance<GameData::TokenData>(id).token_type) {
    case TokenType::Cell: return "cell";
    case TokenType::Troop: return "troop";
    case TokenType::Plot: return "plot";
    case TokenType::Cadre: return "cadre";
    default: return "marker";
    }
}

/// What the scripts' waits read of an event, in words, or nothing for an event that they do not read.
std::optional<std::string> DescribeForWaits(const ReceivedEvent& event) {
    if (const auto card = event.As<GameEvent::OutputEventAnimationCard>())
        return "card " + std::to_string(card->card_instance_id) + " to " +
               std::to_string(ToNumber(card->animation_destination_location));
    if (const auto token = event.As<GameEvent::OutputEventAnimationToken>()) {
        std::string line =
            DescribeToken(token->token_instance_id) + " to " + std::to_string(token->animation_destination_location);
        // Only a move to the map names its country: "cell to 11 Philippines" has the name, while
        // "cell to 13" ends at the location because its destination is not the map.
        if (BoardLocation{static_cast<std::int32_t>(token->animation_destination_location)} == BoardLocation::Map)
            line += " " + GetCountryName(token->animation_destination_instance_id);
        return line;
    }
    if (const auto assign = event.As<GameEvent::AssignToken>()) {
        // Country id 0 means that the token is assigned to no country, which the line shows as
        // "box". The test for 0 comes first, so `GetCountryName` is not asked about it.
        std::string line = "assign " + DescribeToken(assign->token_instance_id) + " to " +
                           (assign->country_instance_id == 0 ? "box" : GetCountryName(assign->country_instance_id)) +
                           " mark " + std::to_string(assign->token_mark_event);
        // The face is written for cells alone. A cadre or a marker gives no "up" or "down", as in
        // "assign cadre to Pakistan mark 0".
        if (GetInstance<GameData::TokenData>(assign->token_instance_id).token_type == TokenType::Cell)
            line += assign->token_facedown != 0 ? " down" : " up";
        // A result of 0 means that no card belongs to the token, and the line then ends without
        // "carrying".
        if (const std::int32_t card = entry::GetCardInstanceIDFromTokenInstanceID(assign->token_instance_id))
            line += " carrying " + std::to_string(card);
        return line;
    }
    if (const auto prestige = event.As<GameEvent::TrackPrestige>())
        return "prestige " + std::to_string(prestige->track_prestige);
    if (const auto funding = event.As<GameEvent::TrackFunding>())
        return "funding " + std::to_string(funding->track_funding);
    if (const auto step = event.As<GameEvent::OperationsDisplay>()) {
        // Room for seven hex digits and the terminator; `snprintf` cuts off anything longer
        // instead of writing past the end. The expected "A060" takes four.
        char type[8];
        std::snprintf(type, sizeof(type), "%X", static_cast<unsigned>(step->operations_type));
        // The mask keeps only the step bits, so two displays that differ in their other bits give
        // the same line. The row for 192 therefore expects "display A060 step 2" twice in
        // succession.
        return "display " + std::string(type) + " step " +
               std::to_string(step->operations_event & OperationsEvent::k_stepMask);
    }
    // An event of another kind gives no line, so a card may send more events than its row lists
    // without failing the comparison.
    return std::nullopt;
}

/// Which seat makes the moves of the side that plays the card: the player directly, or the scripted opponent by hint.
enum class Seat { Player, Opponent };

// One card and the lines that its play must give. The same row serves both seats, so its moves
// carry no seat, and `PlayCardEvent` decides which of them become opponent steps.
struct CardEventRow {
    const char* name;
    std::uint16_t card;
    Side side; ///< The side that plays the card.
    /// Scenario 1 as the row arranges it, or empty for the tutorial's own.
    std::string opening;
    /// What the sides do before the card's side plays it.
    std::vector<SideMove> before;
    /// The moves of the card's side, from its pick-up on.
    std::vector<Move> moves;
    // The expected lines in order, from after the card's pick-up to the end of `FinishCard`. The
    // comparison is exact: a missing, additional or swapped line fails.
    std::vector<std::string> trace;
};

/// Afghanistan as it is when the US disrupts there: its regime changed by six troops, with hidden cells left of the
/// Jihadist's recruits.
const std::string k_disruptOpening = R"(scenario { prestige = 6, funding = 9, countries = {
    { name = "United States", posture = "hard" },
    { name = "Afghanistan", governance = "poor", alignment = "ally", cells = 2, troops = 6 },
    { name = "Pakistan", governance = "poor", alignment = "neutral", cells = 1 },
} })";

/// Pakistan with the cell that travelled there.
const std::string k_pakistanOpening = R"(scenario { prestige = 6, funding = 9, countries = {
    { name = "United States", posture = "hard" },
    { name = "Afghanistan", governance = "islamist", alignment = "adversary", cells = 4 },
    { name = "Pakistan", governance = "poor", alignment = "neutral", cells = 1 },
} })";

/// The Jihadist's turn of two cards for reserves, which brings the US to play once the turn has ended by itself.
const std::vector<SideMove> k_jihadistPasses = {
    {Side::JIHADIST, PickUp(122)},
    {Side::JIHADIST, Play(SelectionHint::PlayForReserves, 122)},
    {Side::JIHADIST, PickUp(128)},
    {Side::JIHADIST, Play(SelectionHint::PlayForReserves, 128)},
};

// Starts a new game for the row, makes the moves of both sides and returns the lines for the card
// alone. The player's side is the card's own for `Seat::Player` and the enemy's for
// `Seat::Opponent`, so the same moves are chosen directly in one run and queued as opponent steps
// in the other.
std::vector<std::string> PlayCardEvent(const CardEventRow& row, Seat seat) {
    const Side playerSide = seat == Seat::Player ? row.side : GetEnemy(row.side);
    std::vector<SideMove> moves = row.before;
    for (const Move& move : row.moves)
        moves.push_back({row.side, move});
    TutorialConfig config{.chooseSides = playerSide == Side::US ? EChooseSidesMethod::CREATORUS
                                                                : EChooseSidesMethod::CREATORJIHADIST,
                          .draws = k_draws};
    // The queue keeps the order of the moves but holds only the other side's. For card 104 by the
    // player, the US, it gets the four Jihadist passes; by the opponent it gets the pick-up and
    // the play of 104, and the passes are the player's.
    for (const SideMove& each : moves) {
        if (each.side != playerSide)
            config.opponentSteps.push_back(each.move.AsStep());
    }
    GameDriver driver;
    if (!row.opening.empty())
        driver.Arrange(row.opening, {});
    driver.StartTutorial(config);
    ScriptedPlay play(driver, playerSide);
    std::size_t start = 0;
    // Index `before.size()` is the first of the row's own moves, its pick-up. For 157 that is
    // index 0; for 104 four passes come before it, so it is index 4. A row needs at least one
    // move, or `start` stays 0 and the trace covers the whole game.
    for (std::size_t index = 0; index < moves.size(); ++index) {
        play.Make(moves[index]);
        // A pick-up shows nothing, so the card's trace starts after it.
        if (index == row.before.size())
            start = driver.events.size();
    }
    play.FinishCard(row.card);
    std::vector<std::string> trace;
    for (const ReceivedEvent& event : std::span(driver.events).subspan(start)) {
        if (std::optional<std::string> line = DescribeForWaits(event))
            trace.push_back(std::move(*line));
    }
    // A step left in the queue would mean that the opponent has not made all of its scripted
    // moves, even where the trace happens to match.
    EXPECT_EQ(driver.GetTutorialQueues().opponentStepsLeft, 0u);
    return trace;
}

TEST(TutorialEventsTest, EachCardEventOfTheScriptsShowsWhatTheirWaitsLookFor) {
    // Event 172 places three cells, so its group of three lines (the move, the assignment face
    // down, then face up) comes three times. For 192, the opening's prestige of 6 becomes
    // "prestige 7". The cards whose marker line says "carrying" end at location 5, the others at
    // 4.
    const CardEventRow rows[] = {
        {.name = "157",
         .card = 157,
         .side = Side::JIHADIST,
         .moves = {PickUp(157), Play(SelectionHint::PlayEvent, 157)},
         .trace = {"card 157 to 6", "cell to 11 Philippines", "assign cell to Philippines mark 0 down",
                   "assign marker to box mark 1 carrying 157", "card 157 to 5"}},
        {.name = "104",
         .card = 104,
         .side = Side::US,
         .before = k_jihadistPasses,
         .moves = {PickUp(104), Play(SelectionHint::PlayEvent, 104)},
         .trace = {"card 104 to 6", "funding 8", "assign marker to box mark 1 carrying 104", "card 104 to 5"}},
        {.name = "172",
         .card = 172,
         .side = Side::JIHADIST,
         .moves = {PickUp(172), Play(SelectionHint::PlayEvent, 172)},
         .trace = {"card 172 to 6", "cell to 11 Afghanistan", "assign cell to Afghanistan mark 0 down",
                   "assign cell to Afghanistan mark 0 up", "cell to 11 Afghanistan",
                   "assign cell to Afghanistan mark 0 down", "assign cell to Afghanistan mark 0 up",
                   "cell to 11 Afghanistan", "assign cell to Afghanistan mark 0 down",
                   "assign cell to Afghanistan mark 0 up", "card 172 to 4"}},
        {.name = "192",
         .card = 192,
         .side = Side::US,
         .opening = k_disruptOpening,
         .before = {{Side::JIHADIST, PickUp(172)},
                    {Side::JIHADIST, Play(SelectionHint::PlayEvent, 172)},
                    {Side::JIHADIST, PickUp(122)},
                    {Side::JIHADIST, Play(SelectionHint::PlayForReserves, 122)}},
         .moves = {PickUp(192), Play(SelectionHint::PlayOpponentEvent, 192),
                   Play(SelectionHint::PickUpResolvingCard, 192), Play(SelectionHint::Disrupt, 192),
                   Cell(SelectionHint::DisruptCell, "Afghanistan", ScriptedFace::Up),
                   Cell(SelectionHint::DisruptCell, "Afghanistan", ScriptedFace::Up), Commit("USA")},
         .trace = {"card 192 to 6", "display A060 step 1", "display A060 step 2", "display A060 step 2",
                   "assign cell to Afghanistan mark 0 down", "cell to 13", "assign cell to Afghanistan mark 0 down",
                   "cell to 13", "prestige 7", "display A060 step 0", "card 192 to 4"}},
        {.name = "204",
         .card = 204,
         .side = Side::US,
         .opening = k_pakistanOpening,
         .before = k_jihadistPasses,
         .moves = {PickUp(204), Play(SelectionHint::PlayEvent, 204), Place(SelectionHint::TestCountry, "Pakistan"),
                   Cell(SelectionHint::RemoveCell, "Pakistan")},
         .trace = {"card 204 to 6", "cell to 13", "assign cadre to Pakistan mark 0", "assign marker to Pakistan mark 0",
                   "card 204 to 4"}},
        {.name = "206",
         .card = 206,
         .side = Side::US,
         .before = k_jihadistPasses,
         .moves = {PickUp(206), Play(SelectionHint::PlayEvent, 206), Place(SelectionHint::TestCountry, "Afghanistan"),
                   Cell(SelectionHint::RemoveCell, "Afghanistan", ScriptedFace::Down),
                   Cell(SelectionHint::RemoveCell, "Afghanistan", ScriptedFace::Down)},
         .trace = {"card 206 to 6", "cell to 13", "cell to 13", "card 206 to 4"}},
    };
    for (const CardEventRow& row : rows) {
        for (const Seat seat : {Seat::Player, Seat::Opponent}) {
            SCOPED_TRACE(std::string(row.name) + (seat == Seat::Player ? " by the player" : " by the opponent"));
            EXPECT_THAT(PlayCardEvent(row, seat), ElementsAreArray(row.trace));
        }
    }
}

/// The faces of the cells on the map, country by country.
std::vector<std::string> CountCellFaces() {
    // Counts face-up cells in `first` and face-down ones in `second`. An entry appears with a
    // country's first cell, so a country without cells gives no line at all.
    std::map<std::int32_t, std::pair<int, int>> faces;
    for (const GameData::TokenData& cell : GetList(TokenList::CellsWithCountries))
        ++(cell.token_facedown != 0 ? faces[cell.assigned_country_instance_id].second
                                    : faces[cell.assigned_country_instance_id].first);
    std::vector<std::string> lines;
    for (const auto& [country, count] : faces)
        lines.push_back(GetCountryName(country) + " " + std::to_string(count.first) + " up " +
                        std::to_string(count.second) + " down");
    return lines;
}

struct CellFaceRow {
    const char* action;
    std::uint16_t card; ///< The card whose play ends the row, or 0 for none.
    std::string opening;
    // Used in the order of the rolls: in "a jihad", {6, 1} gives the 6 to the cell in Afghanistan,
    // which is named first, and the 1 to the one in Pakistan.
    std::vector<std::uint8_t> dice;
    std::vector<SideMove> moves;
    std::vector<std::string> faces;
};

TEST(TutorialEventsTest, CellsShowTheFacesThatTheScriptsFiltersAskForAfterEachAction) {
    const std::string jihadOpening = R"(scenario { prestige = 5, funding = 9, countries = {
        { name = "United States", posture = "hard" },
        { name = "Afghanistan", governance = "fair", alignment = "ally", cells = 3, troops = 6 },
        { name = "Pakistan", governance = "poor", alignment = "neutral", cells = 1 },
    } })";
    const auto jihadist = [](std::vector<Move> moves) {
        std::vector<SideMove> sided;
        for (const Move& move : moves)
            sided.push_back({Side::JIHADIST, move});
        return sided;
    };
    const std::vector<Move> event172 = {PickUp(172), Play(SelectionHint::PlayEvent, 172)};
    std::vector<SideMove> disrupt = jihadist(event172);
    // Skips the first two passes, the pick-up and play of 122, because event 172 already stands as
    // the Jihadist's first card. The pick-up and play of 128 make the second, after which the US
    // can play 192.
    disrupt.insert(disrupt.end(), k_jihadistPasses.begin() + 2, k_jihadistPasses.end());
    for (const Move& move :
         {PickUp(192), Play(SelectionHint::PlayOpponentEvent, 192), Play(SelectionHint::PickUpResolvingCard, 192),
          Play(SelectionHint::Disrupt, 192), Cell(SelectionHint::DisruptCell, "Afghanistan", ScriptedFace::Up),
          Cell(SelectionHint::DisruptCell, "Afghanistan", ScriptedFace::Up), Commit("USA")})
        disrupt.push_back({Side::US, move});
    std::vector<SideMove> removal = k_jihadistPasses;
    for (const Move& move :
         {PickUp(206), Play(SelectionHint::PlayEvent, 206), Place(SelectionHint::TestCountry, "Afghanistan"),
          Cell(SelectionHint::RemoveCell, "Afghanistan", ScriptedFace::Down),
          Cell(SelectionHint::RemoveCell, "Afghanistan", ScriptedFace::Down)})
        removal.push_back({Side::US, move});

    // The counts follow from the opening. The tutorial's own has 4 cells face down in Afghanistan:
    // three recruits make 7, event 206 leaves 2, and event 172 adds 3 face up, of which the Travel
    // takes one to Somalia. The Disrupt starts from 2 face down, gets 3 face up from event 172 and
    // loses two of those, which leaves 1 up and 2 down.
    const CellFaceRow rows[] = {
        {"the opening", 0, "", {}, {}, {"Afghanistan 0 up 4 down"}},
        {"three recruits",
         135,
         "",
         {},
         jihadist({PickUp(135), Play(SelectionHint::Recruit, 135), Place(SelectionHint::RecruitCountry, "Afghanistan"),
                   Place(SelectionHint::RecruitCountry, "Afghanistan"),
                   Place(SelectionHint::RecruitCountry, "Afghanistan"), Commit("Jihadist")}),
         {"Afghanistan 0 up 7 down"}},
        // The jihad in Afghanistan fails, the one in Pakistan succeeds.
        {"a jihad",
         178,
         jihadOpening,
         {6, 1},
         jihadist({PickUp(178), Play(SelectionHint::Jihad, 178), Cell(SelectionHint::JihadCell, "Afghanistan"),
                   Cell(SelectionHint::JihadCell, "Pakistan"), Commit("Jihadist")}),
         {"Afghanistan 0 up 2 down", "Pakistan 1 up 0 down"}},
        {"event 172", 172, "", {}, jihadist(event172), {"Afghanistan 3 up 4 down"}},
        // Somalia is untested until this Travel: its test (3, Poor) comes before the Travel's die.
        {"a travel of a face-up cell",
         200,
         "",
         {3, 2},
         jihadist({PickUp(172), Play(SelectionHint::PlayEvent, 172), PickUp(200), Play(SelectionHint::Travel, 200),
                   Cell(SelectionHint::TravelCell, "Afghanistan", ScriptedFace::Up),
                   Place(SelectionHint::TravelDestination1, "Somalia"), Commit("Jihadist")}),
         {"Afghanistan 2 up 4 down", "Somalia 1 up 0 down"}},
        {"a Disrupt of two face-up cells",
         192,
         k_disruptOpening,
         {},
         disrupt,
         {"Afghanistan 1 up 2 down", "Pakistan 0 up 1 down"}},
        {"event 206", 206, "", {}, removal, {"Afghanistan 0 up 2 down"}},
    };
    for (const CellFaceRow& row : rows) {
        SCOPED_TRACE(row.action);
        GameDriver driver;
        TutorialConfig config{.draws = k_draws};
        for (const SideMove& each : row.moves) {
            // The player is the Jihadist in each row here, so the US moves are the ones to queue.
            if (each.side == Side::US)
                config.opponentSteps.push_back(each.move.AsStep());
        }
        // Dice alone are reason enough to arrange: the Travel row keeps the tutorial's opening but
        // needs its {3, 2}.
        if (!row.opening.empty() || !row.dice.empty())
            driver.Arrange(row.opening, row.dice);
        driver.StartTutorial(config);
        ScriptedPlay play(driver, Side::JIHADIST);
        for (const SideMove& each : row.moves)
            play.Make(each);
        // The opening row plays no card that could be finished, so the game only runs until it
        // asks for a choice, and the cells are counted then.
        if (row.card == 0)
            driver.PumpUntilAsked();
        else
            play.FinishCard(row.card);
        // The lines come in the order of the country ids, which the rows do not rely on, so they
        // are compared in any order.
        EXPECT_THAT(CountCellFaces(), UnorderedElementsAreArray(row.faces));
    }
}

} // namespace
} // namespace standin

#include "library/events/PackedFields.h"
#include "tests/standin/EventTrace.h"
#include "tests/standin/TutorialReplay.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <span>

namespace standin {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using enum SelectionHint;

// The library inputs of the Jihadist's operations tutorial. Its opponent's first step is the US's first card, for
// which no hint comes here, so the opponent waits.
const std::vector<std::uint16_t> k_draws = {122, 104, 128, 115, 135, 139, 157, 142, 172, 163,
                                            178, 165, 185, 192, 195, 204, 200, 206, 214};
const std::vector<std::uint8_t> k_dice = {2, 1, 5, 6, 4, 6, 1, 1, 5, 6, 4, 1, 2, 6,
                                          6, 2, 1, 3, 2, 2, 3, 4, 3, 3, 4, 6, 2};
const TutorialConfig k_entry1{
    .draws = k_draws, .dice = k_dice, .opponentSteps = {{PickUpCard, 165, 0, InstanceType{0}, 0}}};

std::int32_t FindCountry(const char* name) {
    return entry::GetInstanceID(InstanceType::Country, name);
}

/// Chooses the option with the hint whose subject is the card or the country, or a token in the country.
void Take(GameDriver& driver, SelectionHint hint, std::int32_t card = 0, const char* country = nullptr) {
    const auto option = std::ranges::find_if(driver.list.options, [&](const GameOption& each) {
        if (each.selectionHint != hint || (card != 0 && each.selectionID != card))
            return false;
        if (!country || each.selectionID == FindCountry(country))
            return true;
        const auto token = Ask<GameData::TokenData>(entry::GetInstanceData, InstanceType::Token, each.selectionID);
        return token && token->assigned_country_instance_id == FindCountry(country);
    });
    ASSERT_NE(option, driver.list.options.end()) << "no option " << static_cast<int>(hint);
    driver.Choose(static_cast<std::size_t>(option - driver.list.options.begin()));
}

/// Pumps until the game asks, or for a while when the other side waits for its script, and gives the trace.
std::string TraceAWhile(GameDriver& driver) {
    std::vector<TracedUpdate> updates;
    for (int frame = 0; frame < 200 && driver.list.options.empty() && !driver.commitRequested; ++frame) {
        TracedUpdate update;
        for (const ReceivedEvent& event : driver.Pump()) {
            if (std::string word = DescribeForTutorial(event); !word.empty())
                update.events.push_back(std::move(word));
        }
        update.bListed = !driver.list.options.empty();
        if (!update.events.empty() || update.bListed)
            updates.push_back(std::move(update));
    }
    return JoinTrace(updates);
}

/// A choice of the player, and the updates that follow it until the game asks again.
struct Move {
    SelectionHint hint;
    const char* country = nullptr;
    std::string trace;
};

/// Plays a card for an operation and then each move, committing where the game asks, and compares the traces.
void ExpectOperation(GameDriver& driver, std::int32_t card, SelectionHint operation, const std::string& opening,
                     const std::vector<Move>& moves) {
    TraceAWhile(driver);
    Take(driver, PickUpCard, card);
    Take(driver, operation, card);
    EXPECT_EQ(TraceAWhile(driver), opening);
    for (const Move& move : moves) {
        SCOPED_TRACE(static_cast<int>(move.hint));
        Take(driver, move.hint, 0, move.country);
        std::string trace = TraceAWhile(driver);
        if (driver.commitRequested) {
            driver.Commit();
            trace += " | commit | " + TraceAWhile(driver);
        }
        EXPECT_EQ(trace, move.trace);
    }
}

TEST(TutorialProtocolTest, AnOperationShowsEachStepInAnUpdateOfItsOwnAndEveryMoveWaitsForItsDestination) {
    GameDriver driver;
    driver.StartTutorial(k_entry1);
    // Afghanistan is under Islamist Rule: each recruit succeeds without a die.
    const std::string recruited = "25:A040.4 t=Afghanistan, 3>11, 1:3>11";
    ExpectOperation(
        driver, 135, Recruit, "2>6, 1:3>6, 25:A040.1 +list",
        {{RecruitCountry, "Afghanistan", "25:A040.2 t=Afghanistan +list"},
         {RecruitCountry, "Afghanistan", "25:A040.2 t=Afghanistan +list"},
         {RecruitCountry, "Afghanistan", "25:A040.2 t=Afghanistan +list"},
         {CommitOperation, nullptr,
          " | commit | " + recruited + " | " + recruited + " | " + recruited + " | 25:A040.0 | 2>4, 1:3>4 | +list"}});
    EXPECT_EQ(GetInstance<GameData::WorldData>().actionRound, 2);
    // A Travel to a neighbour takes no die either.
    ExpectOperation(
        driver, 195, Travel, "2>6, 1:3>6, 25:A044.1 +list",
        {{TravelCell, "Afghanistan", "+list"},
         {TravelDestination2, "Pakistan", "25:A044.2 t=Pakistan, 25:A044.3 +list"},
         {CommitOperation, nullptr, " | commit | 25:A044.4 t=Pakistan, 3>11, 1:3>11 | 25:A044.0 | 2>4, 1:3>4"}});
    // The turn ends by itself once the Jihadist has played its two cards and committed them.
    for (int frame = 0; frame < 20 && GetInstance<GameData::WorldData>().actionRound == 2; ++frame) {
        if (driver.commitRequested)
            driver.Commit();
        driver.Pump();
    }
    EXPECT_EQ(GetInstance<GameData::WorldData>().actionRound, 3);
    EXPECT_EQ(driver.GetTutorialQueues().diceLeft, k_dice.size());
}

TEST(TutorialProtocolTest, ATutorialsListComesInTheNextUpdateWithTheCardEvenWhenAnOrdinaryOneWouldComeInTheSelection) {
    GameDriver driver;
    driver.SetAnswersInsideSelection(true);
    for (const bool bTutorial : {true, false}) {
        SCOPED_TRACE(bTutorial ? "tutorial" : "ordinary game");
        if (bTutorial)
            driver.StartTutorial(k_entry1);
        else
            driver.Start({.first = PlayerType::FirstHotseatHuman, .second = PlayerType::AI});
        driver.PumpUntilAsked();
        const std::int32_t id = bTutorial ? 135 : driver.list.options.front().selectionID;
        Take(driver, PickUpCard, id);
        Take(driver, Recruit, id);
        EXPECT_EQ(driver.list.options.empty(), bTutorial);
        if (!bTutorial)
            continue;
        const std::vector<ReceivedEvent> batch = driver.Pump();
        EXPECT_FALSE(driver.list.options.empty());
        EXPECT_TRUE(std::ranges::any_of(batch, [](const ReceivedEvent& event) {
            return DescribeForTutorial(event) == "2>6";
        })) << "the list comes without the card";
    }
}

/// Where in the driver's events a track first shows a value, and the span of the play that should bring it.
struct TrackValueRow {
    const char* name;
    std::function<std::optional<std::int32_t>(const ReceivedEvent&)> track;
    std::int32_t value;
    std::function<bool(const ReceivedEvent&)> bOpens;
    std::function<bool(const ReceivedEvent&)> bCloses;
};

bool IsCardTo(const ReceivedEvent& event, std::int32_t card, BoardLocation destination) {
    const auto move = event.As<GameEvent::OutputEventAnimationCard>();
    return move && move->card_instance_id == card && move->animation_destination_location == destination;
}

bool IsDisruptStep(const ReceivedEvent& event, kestrovan::OperationStep step) {
    const auto display = event.As<GameEvent::OperationsDisplay>();
    return display && display->operations_type == static_cast<std::int32_t>(Disrupt) &&
           kestrovan::OperationsEvent::GetStep(display->operations_event) == step;
}

TEST(TutorialProtocolTest, FundingEightAndPrestigeSevenAreSentOnlyByEvent104AndTheDisruptInTheScriptsOrder) {
    const TrackValueRow rows[] = {
        {"funding 8 by event 104",
         [](const ReceivedEvent& event) -> std::optional<std::int32_t> {
             if (const auto funding = event.As<GameEvent::TrackFunding>())
                 return funding->track_funding;
             return std::nullopt;
         },
         8, [](const ReceivedEvent& event) { return IsCardTo(event, 104, BoardLocation::ResolveEffects); },
         [](const ReceivedEvent& event) { return IsCardTo(event, 104, BoardLocation::RemovedCards); }},
        {"prestige 7 by the Disrupt",
         [](const ReceivedEvent& event) -> std::optional<std::int32_t> {
             if (const auto prestige = event.As<GameEvent::TrackPrestige>())
                 return prestige->track_prestige;
             return std::nullopt;
         },
         7, [](const ReceivedEvent& event) { return IsDisruptStep(event, kestrovan::OperationStep::Open); },
         [](const ReceivedEvent& event) { return IsDisruptStep(event, kestrovan::OperationStep::Finish); }},
    };
    // Each script to its exit, where turn 1's end lowers funding again and other prestige values come and go.
    const struct {
        const char* name;
        const kestrovan::TutorialScriptTable& script;
        std::int32_t exit;
    } scripts[] = {{"the Jihadist's script", kestrovan::TutorialSteps1::m_TutorialSteps, 413},
                   {"the US's script", kestrovan::TutorialSteps2::m_TutorialSteps, 466}};
    for (const auto& [scriptName, script, exit] : scripts) {
        TutorialReplay replay(script.Get());
        ASSERT_EQ(replay.PlayThrough(exit), "") << scriptName;
        const std::vector<ReceivedEvent>& events = replay.GetDriver().events;
        for (const TrackValueRow& row : rows) {
            SCOPED_TRACE(std::string(scriptName) + ": " + row.name);
            const auto opens = std::ranges::find_if(events, row.bOpens);
            const auto closes = std::ranges::find_if(opens, events.end(), row.bCloses);
            ASSERT_NE(closes, events.end()) << "the play never ends";
            const auto first =
                std::ranges::find_if(events, [&](const ReceivedEvent& event) { return row.track(event) == row.value; });
            EXPECT_TRUE(first > opens && first < closes) << "the value is sent outside its play";
            // The play sends the value, and no other, for its track.
            std::vector<std::int32_t> sent;
            for (const ReceivedEvent& event : std::span(opens, closes)) {
                if (const std::optional<std::int32_t> value = row.track(event))
                    sent.push_back(*value);
            }
            EXPECT_THAT(sent, ElementsAreArray({row.value}));
        }
    }
}

} // namespace
} // namespace standin

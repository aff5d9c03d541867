/*
 * Starts tutorial games through the library's entry points and checks that the given draws, dice
 * and opponent steps steer them. A TutorialConfig fills queues in the library; the tests then pump
 * frames through GameDriver, answer for the player, and release the opponent's steps by setting
 * their hints one at a time. Results are read back from the event batches, the instance records,
 * the logged debug lines and the counts left in the queues. The library's game is shared state
 * behind the free entry functions, so a lookup such as FindCountry is made while a GameDriver is
 * alive. Later tests cover the tutorial world, resumed games, refused arguments and the size limit
 * of a list.
 */
#include "library/events/PackedFields.h"
#include "standin/game/WorldArrangement.h"
#include "standin/game/world/WorldLoader.h"
#include "tests/standin/GameDriver.h"
#include "tests/standin/game/SmallWorld.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>

namespace standin {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The ids under which the players appear in option lists and choice events. They must agree with
// the ids that GameDriver::StartTutorial hands to the library, because GetLocalPlayerIndex is
// expected to return the first one.
constexpr std::int32_t k_player = 123;
constexpr std::int32_t k_opponent = 456;

// Builds a step that picks its option by number. The type and name hash stay zero, so the id alone
// tells the options with this hint apart.
TutorialAIStep ById(std::uint16_t hint, std::uint16_t id) {
    return {SelectionHint{hint}, id, 0, InstanceType{0}, 0};
}

// Builds a step that picks its option by type and hashed name, with the id left at zero. The type
// decides what the name leads to: a step of type 5 named "Iran" ends in a token assigned to Iran,
// while one of type 2 named "Caucasus" ends in the country itself. A nonzero `data` narrows the
// choice further, as in the 0xA072 steps.
TutorialAIStep Named(std::uint16_t hint, std::int32_t type, std::string_view name, std::uint32_t data = 0) {
    return {SelectionHint{hint}, 0, data, InstanceType{type}, HashInstanceName(name)};
}

// The library inputs of the tutorials as the client takes them from their scripts. Entries 0 to 3 share theirs.
const std::vector<std::uint16_t> k_operationsDraws = {122, 104, 128, 115, 135, 139, 157, 142, 172,
                                                      163, 178, 165, 185, 192, 195, 204, 200, 206};
const TutorialConfig k_entry0{.draws = k_operationsDraws};
const TutorialConfig k_entry3{.draws = k_operationsDraws};
// Eleven dice and eleven steps. The set-up rolls the first ten dice, which leaves the final 5 for
// the player's War of Ideas. The steps run in fixed order: pick up 195 and travel with it, three
// pairs of a cell and its destination, the Jihadist's commit, then card 175. Changing the length
// of either list shifts the counts that the tests expect.
const TutorialConfig k_entry13{
    .scenario = 4,
    .chooseSides = EChooseSidesMethod::CREATORUS,
    .draws = {175, 104, 128, 115, 135, 148, 142, 129, 172, 163, 178, 165, 185, 192, 195, 204, 200, 206},
    .dice = {4, 4, 6, 4, 4, 5, 4, 2, 5, 3, 5},
    .opponentSteps = {ById(0xA010, 195), ById(0xA044, 195), Named(0xA045, 5, "Iran"), Named(0xA047, 2, "Caucasus"),
                      Named(0xA045, 5, "Indonesia/Malaysia"), Named(0xA047, 2, "India"),
                      Named(0xA045, 5, "Philippines"), Named(0xA047, 2, "Thailand"), Named(0xA038, 1, "Jihadist"),
                      ById(0xA010, 175), ById(0xA021, 175)}};

/// Every name that the scripts look up: the sides, the countries and the troop track, and the one card by name.
const std::vector<std::pair<InstanceType, std::string>> k_scriptNames = [] {
    // Filled by a lambda that is called on the spot, so that the list can be built in a loop and
    // still be const.
    std::vector<std::pair<InstanceType, std::string>> names = {
        {InstanceType::Player, "Jihadist"}, {InstanceType::Player, "USA"}, {InstanceType::Card, "Velmora"}};
    // "Troop Track" is looked up as a country here, although the Deploy steps name it with type 8,
    // so the world has to answer to that name as a Country instance too.
    for (const char* place : {"Afghanistan",
                              "Caucasus",
                              "Gulf States",
                              "India",
                              "Indonesia/Malaysia",
                              "Iran",
                              "Pakistan",
                              "Philippines",
                              "Russia",
                              "Somalia",
                              "Spain",
                              "Thailand",
                              "Troop Track",
                              "Algeria/Tunisia",
                              "Benelux",
                              "Canada",
                              "Central Asia",
                              "China",
                              "Eastern Europe",
                              "Egypt",
                              "France",
                              "Germany",
                              "Iraq",
                              "Israel",
                              "Italy",
                              "Jordan",
                              "Kenya/Tanzania",
                              "Lebanon",
                              "Libya",
                              "Morocco",
                              "Saudi Arabia",
                              "Scandinavia",
                              "Serbia",
                              "Sudan",
                              "Syria",
                              "Turkey",
                              "United Kingdom",
                              "United States",
                              "Yemen"})
        names.emplace_back(InstanceType::Country, place);
    return names;
}();

// An unknown name gives 0 and a log line instead of a failure, so a misspelt country shows up as
// an id that matches nothing.
std::int32_t FindCountry(const char* name) {
    return entry::GetInstanceID(InstanceType::Country, name);
}

bool Holds(const std::vector<ReceivedEvent>& events, GameEventID id) {
    return std::ranges::count(events, id, &ReceivedEvent::id) > 0;
}

/// Pumps until a batch holds an event of this id, and gives that batch.
std::vector<ReceivedEvent> PumpUntil(GameDriver& driver, GameEventID id) {
    // Returns the whole batch rather than the one event, since callers also check what comes first
    // in it and what else arrived with it. Batches before it are dropped from the result. After
    // 2,000 frames the test is marked as failed and an empty batch comes back, which is why the
    // step loops assert that the batch is not empty before they take its front.
    for (int frame = 0; frame < 2'000; ++frame) {
        if (std::vector<ReceivedEvent> batch = driver.Pump(); Holds(batch, id))
            return batch;
    }
    ADD_FAILURE() << "No event " << static_cast<int>(id) << " came.";
    return {};
}

void PumpUntilDealt(GameDriver& driver) {
    // The turn number stays 0 until the deal is over, so its change marks the moment when the
    // hands can be read. ASSERT_LT needs a function that returns void, and it leaves just this
    // helper: the calling test goes on after a failure here.
    for (int frame = 0; GetInstance<GameData::WorldData>().turnNumber == 0; ++frame) {
        ASSERT_LT(frame, 2'000) << "The cards were never dealt.";
        driver.Pump();
    }
}

std::vector<std::int32_t> GetHand(Side side) {
    return GetList(IdList::Hand, GetPlayerInstanceID(side));
}

/// Whether a player chose an option among these events.
bool HasChosen(std::span<const ReceivedEvent> events, std::int32_t player) {
    // Takes a span so that a caller can search one batch, the whole history, or the part after a
    // remembered position. Scripted steps are reported by the same event under the opponent's id,
    // so a search for free play must start after the last of them.
    return std::ranges::any_of(events, [&](const ReceivedEvent& event) {
        const auto choice = event.As<GameEvent::PlayerSelectedOption>();
        return choice && static_cast<std::int32_t>(choice->selection_player_index) == player;
    });
}

/// Picks up a card of the open list and plays it so, committing whatever the game asks to commit.
void Play(GameDriver& driver, std::uint16_t card, SelectionHint hint) {
    driver.PumpUntilAsked();
    const auto find = [&](SelectionHint each) {
        // Searches the list that is open when it is called, so the second call sees the options
        // offered after the pick-up. Hint and card must both match, because one card can be
        // offered under several hints.
        const auto option = std::ranges::find_if(driver.list.options, [&](const GameOption& candidate) {
            return candidate.selectionHint == each && candidate.selectionID == card;
        });
        // EXPECT_NE is used because an ASSERT cannot return from a lambda that gives back a value.
        // The message names the hint and the card that were missing.
        EXPECT_NE(option, driver.list.options.end()) << ToNumber(each) << " of card " << card;
        return static_cast<std::size_t>(option - driver.list.options.begin());
    };
    driver.Choose(find(SelectionHint::PickUpCard));
    driver.Choose(find(hint));
    // The commit request comes some frames after the choice, so the game is pumped to its next
    // question before the flag is read.
    driver.PumpUntilAsked();
    // After the last card of a turn the other side may be the one to decide next.
    if (driver.commitRequested)
        driver.Commit();
}

void ExpectQueues(const TutorialQueues& queues, std::size_t dice, std::size_t steps) {
    EXPECT_EQ(queues.diceLeft, dice);
    EXPECT_EQ(queues.opponentStepsLeft, steps);
    // Ties the peeked step to the count: a next step must be present exactly while steps remain.
    EXPECT_EQ(queues.nextStep.has_value(), steps > 0);
}

TEST(TutorialTest, DealsTheDrawOrderInTurnsJihadistFirstWhicheverSideThePlayerTakes) {
    // The draws alternate, beginning with the Jihadist. In the order 122, 104, 128, 115, ... the
    // Jihadist gets 122 and 128 and the US gets 104 and 115, so eighteen draws fill two hands of
    // nine. Swapping two neighbours in a draw order therefore moves both cards to the other hand.
    const std::vector<std::int32_t> operationsJihadist = {122, 128, 135, 157, 172, 178, 185, 195, 200};
    const std::vector<std::int32_t> operationsUS = {104, 115, 139, 142, 163, 165, 192, 204, 206};
    const std::vector<std::int32_t> strategyJihadist = {175, 128, 135, 142, 172, 178, 185, 195, 200};
    const std::vector<std::int32_t> strategyUS = {104, 115, 148, 129, 163, 165, 192, 204, 206};
    const struct {
        const char* name;
        TutorialConfig config;
        EChooseSidesMethod sides;
        // The hands are held by reference, so the four vectors have to be declared before the
        // table and outlive it.
        const std::vector<std::int32_t>& jihadist;
        const std::vector<std::int32_t>& us;
    } cases[] = {
        {"entries 0 to 3", k_entry0, EChooseSidesMethod::CREATORJIHADIST, operationsJihadist, operationsUS},
        {"entries 0 to 3 as the US", k_entry0, EChooseSidesMethod::CREATORUS, operationsJihadist, operationsUS},
        {"entry 13", k_entry13, EChooseSidesMethod::CREATORUS, strategyJihadist, strategyUS},
        {"entry 13 as the Jihadist", k_entry13, EChooseSidesMethod::CREATORJIHADIST, strategyJihadist, strategyUS},
    };
    GameDriver driver;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Copied because the entries are const and the side is overridden per case. The same
        // driver runs the four cases, so each later start also replaces a tutorial that is still
        // running.
        TutorialConfig config = each.config;
        config.chooseSides = each.sides;
        driver.StartTutorial(config);
        PumpUntilDealt(driver);
        EXPECT_EQ(entry::GetLocalPlayerFaction(),
                  each.sides == EChooseSidesMethod::CREATORUS ? EPlayer::US : EPlayer::JIHADIST);
        EXPECT_EQ(entry::GetLocalPlayerIndex(), k_player);
        EXPECT_THAT(GetHand(Side::JIHADIST), UnorderedElementsAreArray(each.jihadist));
        EXPECT_THAT(GetHand(Side::US), UnorderedElementsAreArray(each.us));
    }
}

// The draw order of entry 0 ends with the eighteenth card and does not name 214. The card must
// therefore reach the Jihadist's second hand through the tutorial world itself and not through the
// configured draws.
TEST(TutorialTest, TheJihadistDrawsCard214FirstWhenTurnOneEnds) {
    GameDriver driver;
    TutorialConfig hotseat = k_entry0;
    // With a human opponent the game asks the driver for both sides' decisions, so the loop below
    // can play the whole turn without any opponent steps.
    hotseat.opponent = PlayerType::Human;
    driver.StartTutorial(hotseat);
    // Answers by chance that play turn 1 to its end, with no side winning inside it.
    Random random{.state = 1};
    for (int answers = 0; GetInstance<GameData::WorldData>().turnNumber < 2; ++answers) {
        ASSERT_LT(answers, 2'000) << "Turn 1 does not end.";
        driver.PumpUntilAsked();
        ASSERT_FALSE(driver.gameOver);
        driver.Answer(random);
    }
    EXPECT_THAT(GetHand(Side::JIHADIST), Contains(214));
}

TEST(TutorialTest, EntriesZeroAndThreeWaitForTheJihadistPlayerWithNothingScripted) {
    for (const auto& [name, config] : {std::pair{"entry 0", k_entry0}, std::pair{"entry 3", k_entry3}}) {
        SCOPED_TRACE(name);
        GameDriver driver;
        driver.StartTutorial(config);
        driver.PumpUntilAsked();
        EXPECT_EQ(driver.list.playerID, k_player);
        EXPECT_TRUE(entry::GetIsTutorialGame());
        EXPECT_EQ(entry::GetLocalPlayerFaction(), EPlayer::JIHADIST);
        // Velmora is card 157, the seventh draw, and odd-numbered draws go to the Jihadist.
        EXPECT_THAT(GetHand(Side::JIHADIST), Contains(entry::GetInstanceID(InstanceType::Card, "Velmora")));
        EXPECT_EQ(entry::GetInstanceID(InstanceType::Card, "Velmora"), 157);
        ExpectQueues(driver.GetTutorialQueues(), 0, 0);
        // Fifty further frames give either side time to act unasked. The search covers the events
        // since the driver was made, which is why each entry gets a driver of its own.
        for (int frame = 0; frame < 50; ++frame)
            driver.Pump();
        EXPECT_FALSE(HasChosen(driver.events, k_opponent));
        EXPECT_FALSE(HasChosen(driver.events, k_player));
    }
}

TEST(TutorialTest, EntryThirteenPlaysItsOpponentByTheNamedHintsAndThenAsAnOrdinaryGame) {
    GameDriver driver;
    driver.StartTutorial(k_entry13);
    const std::int32_t spain = FindCountry("Spain");
    // Source and destination of each scripted journey, in step order. The loop below finds its
    // pair by position, so these must stay in step with k_entry13.opponentSteps.
    const std::vector<std::pair<const char*, const char*>> travels = {
        {"Iran", "Caucasus"}, {"Indonesia/Malaysia", "India"}, {"Philippines", "Thailand"}};

    // The set-up's rolls take the dice in order: the third is a 6, the ninth a 5.
    PumpUntilDealt(driver);
    EXPECT_EQ(GetInstance<GameData::CountryData>(FindCountry("Egypt")).country_governance, Governance::Good);
    EXPECT_EQ(GetInstance<GameData::CountryData>(FindCountry("Pakistan")).country_governance, Governance::Fair);
    EXPECT_EQ(GetInstance<GameData::CountryData>(FindCountry("India")).country_posture, Posture::Hard);
    EXPECT_EQ(GetInstance<GameData::CountryData>(FindCountry("Thailand")).country_posture, Posture::Soft);

    const std::vector<TutorialAIStep>& steps = k_entry13.opponentSteps;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const TutorialAIStep& step = steps[index];
        SCOPED_TRACE("opponent step " + std::to_string(index));
        // Without a hint the opponent waits, however long the game is pumped.
        for (int frame = 0; frame < 20; ++frame)
            ASSERT_FALSE(Holds(driver.Pump(), GameEventID::TutorialAISelectedOption));
        // One hint releases one step. It has to equal the hint of the step at the head of the
        // queue, and the next step then waits for a hint of its own, which the 20 quiet frames at
        // the top of the loop confirm.
        entry::SetTutorialAIStepHint(step.selectionHint);
        const std::vector<ReceivedEvent> batch = PumpUntil(driver, GameEventID::TutorialAISelectedOption);
        ASSERT_FALSE(batch.empty());
        // The tutorial moves on at this event, so it comes before whatever the choice brings about.
        const auto chosen = batch.front().As<GameEvent::TutorialAISelectedOption>();
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->selection_hint, step.selectionHint);
        // Steps 2 to 7 are the journeys, two steps apiece: indices 2 and 3 give journey 0, 4 and 5
        // give 1, 6 and 7 give 2. Other steps get 0, which their cases below do not use.
        const std::size_t travel = index >= 2 && index < 8 ? (index - 2) / 2 : 0;
        switch (ToNumber(step.selectionHint)) {
        case 0xA045:
            // The chosen id is a token's, so the country is read from its record. This works
            // because choosing the cell does not move it yet: it still stands in the source
            // country until the journeys are carried out.
            EXPECT_EQ(GetInstance<GameData::TokenData>(chosen->selection_id).assigned_country_instance_id,
                      FindCountry(travels[travel].first));
            break;
        case 0xA047: EXPECT_EQ(chosen->selection_id, FindCountry(travels[travel].second)); break;
        // A commit is offered under the instance id of the side that commits, not under a card or
        // a country.
        case 0xA038: EXPECT_EQ(chosen->selection_id, GetPlayerInstanceID(Side::JIHADIST)); break;
        default: EXPECT_EQ(chosen->selection_id, step.selectionID); break;
        }
        // The set-up has rolled all dice but the War of Ideas's.
        ExpectQueues(driver.GetTutorialQueues(), 1, steps.size() - index - 1);
    }
    std::vector<std::int32_t> cellCountries;
    for (const GameData::TokenData& cell : GetList(TokenList::CellsInPlay))
        cellCountries.push_back(cell.assigned_country_instance_id);
    // Checks both ends of a journey, since a cell that was copied or placed anew would still
    // satisfy the check on the destination.
    for (const auto& [from, to] : travels) {
        EXPECT_THAT(cellCountries, Contains(FindCountry(to)));
        EXPECT_THAT(cellCountries, testing::Not(Contains(FindCountry(from))));
    }

    // The player's answer: card 148 for War of Ideas in Spain, which rolls the last die.
    Play(driver, 148, SelectionHint::WarOfIdeas);
    driver.PumpUntilAsked();
    const auto target = std::ranges::find_if(driver.list.options, [&](const GameOption& option) {
        return option.selectionHint == SelectionHint::WarOfIdeasCountry && option.selectionID == spain;
    });
    ASSERT_NE(target, driver.list.options.end());
    driver.Choose(static_cast<std::size_t>(target - driver.list.options.begin()));
    // Choosing the target must not roll yet. The die leaves the queue after the commit, so the
    // same count is checked on both sides of it.
    ExpectQueues(driver.GetTutorialQueues(), 1, 0);
    driver.PumpUntilAsked();
    ASSERT_TRUE(driver.commitRequested);
    driver.Commit();
    const std::vector<ReceivedEvent> roll = PumpUntil(driver, GameEventID::CountryTest);
    const auto test =
        std::ranges::find(roll, GameEventID::CountryTest, &ReceivedEvent::id)->As<GameEvent::CountryTest>();
    EXPECT_EQ(test->countryID, spain);
    // 5 is the eleventh and last of the configured dice. Any other value means that an earlier
    // roll took one die too many or too few.
    EXPECT_EQ(CountryTestData::Read(test->countryData).die, 5);
    ExpectQueues(driver.GetTutorialQueues(), 0, 0);

    // Then the opponent plays by itself.
    const std::size_t before = driver.events.size();
    Random random;
    for (int answers = 0; !HasChosen(std::span(driver.events).subspan(before), k_opponent); ++answers) {
        ASSERT_LT(answers, 200) << "The opponent does not play.";
        driver.PumpUntilAsked();
        ASSERT_FALSE(driver.gameOver);
        // PumpUntilAsked may itself have passed the opponent's choice. The second look keeps the
        // player from giving one more answer after the goal is reached.
        if (!HasChosen(std::span(driver.events).subspan(before), k_opponent))
            driver.Answer(random);
    }
}

TEST(TutorialTest, AUSOpponentDeploysFromTheTrackAndRemovesFaceDownCellsByItsSteps) {
    // The id is needed while the table of cases is built, before the test's own driver exists. A
    // short-lived driver answers the lookup and is gone before the real one is made.
    const std::int32_t afghanistan = [] {
        const GameDriver lookUp;
        return FindCountry("Afghanistan");
    }();
    // The regime change in Afghanistan takes six troops, each chosen by a step of its own.
    const struct {
        // Each step is paired with the check of what it chose. A step by name cannot be compared
        // by id, as the six troop steps are identical and any troop on the track may answer them,
        // so those checks read the token's type instead.
        TutorialAIStep step;
        std::function<void(std::uint16_t id)> expectChosen;
    } cases[] = {
        {ById(0xA010, 139), [](std::uint16_t id) { EXPECT_EQ(id, 139); }},
        {ById(0xA056, 139), [](std::uint16_t id) { EXPECT_EQ(id, 139); }},
        {Named(0xA05A, 2, "Afghanistan"), [&](std::uint16_t id) { EXPECT_EQ(id, afghanistan); }},
        {Named(0xA05C, 8, "Troop Track"),
         [](std::uint16_t id) { EXPECT_EQ(GetInstance<GameData::TokenData>(id).token_type, TokenType::Troop); }},
        {Named(0xA05C, 8, "Troop Track"),
         [](std::uint16_t id) { EXPECT_EQ(GetInstance<GameData::TokenData>(id).token_type, TokenType::Troop); }},
        {Named(0xA05C, 8, "Troop Track"),
         [](std::uint16_t id) { EXPECT_EQ(GetInstance<GameData::TokenData>(id).token_type, TokenType::Troop); }},
        {Named(0xA05C, 8, "Troop Track"),
         [](std::uint16_t id) { EXPECT_EQ(GetInstance<GameData::TokenData>(id).token_type, TokenType::Troop); }},
        {Named(0xA05C, 8, "Troop Track"),
         [](std::uint16_t id) { EXPECT_EQ(GetInstance<GameData::TokenData>(id).token_type, TokenType::Troop); }},
        {Named(0xA05C, 8, "Troop Track"),
         [](std::uint16_t id) { EXPECT_EQ(GetInstance<GameData::TokenData>(id).token_type, TokenType::Troop); }},
        {Named(0xA05F, 0, ""), [](std::uint16_t id) { EXPECT_EQ(id, 0); }},
        {ById(0xA010, 206), [](std::uint16_t id) { EXPECT_EQ(id, 206); }},
        {ById(0xA021, 206), [](std::uint16_t id) { EXPECT_EQ(id, 206); }},
        {Named(0xA070, 2, "Afghanistan"), [&](std::uint16_t id) { EXPECT_EQ(id, afghanistan); }},
        {Named(0xA072, 5, "Afghanistan", 1),
         [](std::uint16_t id) { EXPECT_EQ(GetInstance<GameData::TokenData>(id).token_type, TokenType::Cell); }},
        {Named(0xA072, 5, "Afghanistan", 1),
         [](std::uint16_t id) { EXPECT_EQ(GetInstance<GameData::TokenData>(id).token_type, TokenType::Cell); }},
    };
    TutorialConfig config = k_entry0;
    for (const auto& each : cases)
        config.opponentSteps.push_back(each.step);
    GameDriver driver;
    driver.StartTutorial(config);
    // The Jihadist plays two cards before the US gets its turn. The fifteen steps then cover the
    // two US cards, 139 and 206, so no answer from the player is needed in between.
    Play(driver, 122, SelectionHint::PlayForReserves);
    Play(driver, 128, SelectionHint::PlayForReserves);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const TutorialAIStep& step = cases[index].step;
        SCOPED_TRACE("opponent step " + std::to_string(index));
        // A hint of another step leaves the game as it is.
        for (int frame = 0; frame < 30; ++frame)
            driver.Pump();
        const auto world = GetInstance<GameData::WorldData>();
        entry::SetTutorialAIStepHint(SelectionHint::Alert);
        for (int frame = 0; frame < 20; ++frame)
            ASSERT_FALSE(Holds(driver.Pump(), GameEventID::TutorialAISelectedOption));
        // Compares the record byte by byte, so a change in any field counts, including fields this
        // test does not name.
        EXPECT_TRUE(std::ranges::equal(AsBytes(GetInstance<GameData::WorldData>()), AsBytes(world)));
        // The refused hint must not use up a step: at index 0 all fifteen are still queued, at
        // index 14 one is.
        EXPECT_EQ(driver.GetTutorialQueues().opponentStepsLeft, std::size(cases) - index);

        entry::SetTutorialAIStepHint(step.selectionHint);
        const std::vector<ReceivedEvent> batch = PumpUntil(driver, GameEventID::TutorialAISelectedOption);
        ASSERT_FALSE(batch.empty());
        const auto chosen = batch.front().As<GameEvent::TutorialAISelectedOption>();
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->selection_hint, step.selectionHint);
        cases[index].expectChosen(chosen->selection_id);
        // A pick-up is no choice of the rules; any other choice is reported after the event.
        const auto reported = std::ranges::find(batch, GameEventID::PlayerSelectedOption, &ReceivedEvent::id);
        // Requires the report for the other steps and forbids it for a pick-up, so a missing
        // report fails as surely as a surplus one.
        ASSERT_EQ(reported != batch.end(), step.selectionHint != SelectionHint::PickUpCard);
        if (reported != batch.end()) {
            EXPECT_EQ(reported->As<GameEvent::PlayerSelectedOption>()->selection_hint, step.selectionHint);
            EXPECT_EQ(reported->As<GameEvent::PlayerSelectedOption>()->selection_id, chosen->selection_id);
        }
    }
    ExpectQueues(driver.GetTutorialQueues(), 0, 0);
    // The two 0xA072 steps each take one cell, so two of the four in Afghanistan must be left.
    EXPECT_EQ(std::ranges::count(GetList(TokenList::CellsInPlay), afghanistan,
                                 &GameData::TokenData::assigned_country_instance_id),
              2);
}

TEST(TutorialTest, AHintThatNamesNoStepOrNoOptionIsLoggedAndMakesNoChoice) {
    GameDriver driver;
    // Pumps for 30 frames and then wants exactly one line that contains "step", so a refusal that
    // repeated itself each frame would fail. The lines are cleared at the end to let the next call
    // count from zero.
    const auto expectNoChoice = [&](const char* line) {
        for (int frame = 0; frame < 30; ++frame)
            EXPECT_FALSE(Holds(driver.Pump(), GameEventID::TutorialAISelectedOption));
        EXPECT_THAT(driver.debugLines, Contains(HasSubstr(line)));
        EXPECT_EQ(std::ranges::count_if(driver.debugLines,
                                        [](const std::string& each) { return each.find("step") != std::string::npos; }),
                  1);
        driver.debugLines.clear();
        // The game still answers.
        EXPECT_TRUE(Ask<GameData::WorldData>(entry::GetInstanceData, InstanceType::World, 0));
    };

    driver.StartTutorial(k_entry13);
    PumpUntilDealt(driver);
    entry::SetTutorialAIStepHint(SelectionHint::Travel);
    expectNoChoice("Opponent step 1 of 11 has hint 0xA010, not 0xA044; no choice is made.");
    // Step numbers in the log start at 1, and a refused step stays at the head of the queue: still
    // eleven steps, and card 195 still in a hand of nine.
    ExpectQueues(driver.GetTutorialQueues(), 1, 11);
    EXPECT_THAT(GetHand(Side::JIHADIST), testing::SizeIs(9));

    // The first two steps are valid and bring the game to the choice of a cell. The third has the
    // right hint but a name that no option carries, which is a different refusal from a wrong
    // hint.
    TutorialConfig unknownCell = k_entry13;
    unknownCell.opponentSteps = {ById(0xA010, 195), ById(0xA044, 195), Named(0xA045, 5, "Atlantis")};
    driver.StartTutorial(unknownCell);
    for (const TutorialAIStep& step : std::span(unknownCell.opponentSteps).first(2)) {
        entry::SetTutorialAIStepHint(step.selectionHint);
        PumpUntil(driver, GameEventID::TutorialAISelectedOption);
    }
    entry::SetTutorialAIStepHint(SelectionHint::TravelCell);
    expectNoChoice("Opponent step 3 of 3 with hint 0xA045 names no option on offer; no choice is made.");
    ExpectQueues(driver.GetTutorialQueues(), 1, 1);

    // A script that ends early hands the opponent back to its own choices.
    TutorialConfig shortScript = k_entry13;
    shortScript.opponentSteps = {ById(0xA010, 195)};
    driver.StartTutorial(shortScript);
    entry::SetTutorialAIStepHint(SelectionHint::PickUpCard);
    PumpUntil(driver, GameEventID::TutorialAISelectedOption);
    // No frame is pumped before the line is looked for, so this refusal has to be logged inside
    // the call itself. The same holds for the two calls below, made in an ordinary game and with
    // no game running.
    entry::SetTutorialAIStepHint(SelectionHint::Travel);
    EXPECT_THAT(driver.debugLines, Contains(HasSubstr("names no opponent step, since all 1 have been taken")));
    driver.debugLines.clear();
    EXPECT_TRUE(HasChosen(PumpUntil(driver, GameEventID::PlayerSelectedOption), k_opponent));

    driver.Start();
    entry::SetTutorialAIStepHint(SelectionHint::PickUpCard);
    EXPECT_THAT(driver.debugLines,
                Contains(HasSubstr("0xA010 names no opponent step, since this is no tutorial game")));
    driver.debugLines.clear();
    entry::ExitCurrentGame();
    entry::SetTutorialAIStepHint(SelectionHint::PickUpCard);
    EXPECT_THAT(driver.debugLines, Contains(HasSubstr("0xA010 names no opponent step, since no game runs")));
}

TEST(TutorialTest, EveryNameThatTheScriptsLookUpResolvesOnceAndAnUnknownOneIsLoggedOnce) {
    GameDriver driver;
    driver.StartTutorial(k_entry13);
    for (const auto& [type, name] : k_scriptNames) {
        const std::int32_t id = entry::GetInstanceID(type, name.c_str());
        // The upper bound is the largest value of a signed 16-bit integer, so an id in this range
        // keeps its value in the 16-bit fields of a step.
        EXPECT_GE(id, 1) << name;
        EXPECT_LE(id, 32'767) << name;
    }
    EXPECT_EQ(entry::GetInstanceID(InstanceType::Player, "Jihadist"), GetPlayerInstanceID(Side::JIHADIST));
    // Checked before the unknown name is tried: starting the tutorial and resolving the known
    // names must not have logged anything.
    EXPECT_THAT(driver.debugLines, IsEmpty());
    // Both lookups return 0, but the name is logged the first time only.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(entry::GetInstanceID(InstanceType::Country, "Atlantis"), 0);
    EXPECT_THAT(driver.debugLines, testing::ElementsAre(HasSubstr("\"Atlantis\"")));
}

TEST(TutorialTest, ATutorialWorldKeepsWhatTheScriptsNeedAndLeavesTheOrdinaryCardsAlone) {
    const World world = LoadWorld(GetScriptsIn(GetScriptFolder().string()));
    // Both worlds are examined afterwards, because the tutorial's changes to cards 165 and 192
    // must not reach the world it was made from.
    const World tutorial = MakeTutorialWorld(world);
    // Without a side of its own, the US plays card 165 for an operation without placing an enemy event.
    EXPECT_EQ(tutorial.Get(CardId{165}).side, Side::NONE);
    EXPECT_EQ(tutorial.Get(CardId{192}).needs, CardId::None);
    EXPECT_EQ(world.Get(CardId{165}).side, Side::JIHADIST);
    EXPECT_EQ(world.Get(CardId{192}).needs, CardId{158});
    // Lower bounds, not exact values: a card may be worth more, but with less its scripted
    // operation could fall short.
    for (const auto& [card, ops] :
         {std::pair{135, 3}, {195, 3}, {128, 2}, {178, 3}, {122, 2}, {185, 3}, {214, 3}, {200, 1}})
        EXPECT_GE(tutorial.Get(CardId{static_cast<std::uint16_t>(card)}).ops, ops) << card;
    const Card& ledgers = tutorial.Get(CardId{104});
    ASSERT_EQ(ledgers.effects.size(), 1u);
    EXPECT_EQ(ledgers.effects[0].kind, EffectKind::Funding);
    EXPECT_EQ(ledgers.effects[0].amount, -1);

    GameDriver driver;
    // Reads the cards through the entry point that looks them up by name, once before the tutorial
    // and once during it. Equal bytes mean that the tutorial's own versions of cards do not show
    // in these records.
    const auto readCards = [] {
        std::vector<std::optional<GameData::CardData>> cards;
        for (const char* name : {"Palace Intrigue", "Ozmirel", "Frozen Ledgers"})
            cards.push_back(Ask<GameData::CardData>(entry::GetCardDataByName, name));
        return cards;
    };
    const auto ordinary = readCards();
    driver.StartTutorial(k_entry0);
    PumpUntilDealt(driver);
    const auto duringTutorial = readCards();
    ASSERT_EQ(duringTutorial.size(), ordinary.size());
    for (std::size_t card = 0; card < ordinary.size(); ++card) {
        ASSERT_TRUE(ordinary[card] && duringTutorial[card]);
        EXPECT_TRUE(std::ranges::equal(AsBytes(*ordinary[card]), AsBytes(*duringTutorial[card]))) << card;
    }

    const auto troopsOnTrack = std::ranges::count(GetList(TokenList::TroopsWithPlaces), ToNumber(CountryId::TroopTrack),
                                                  &GameData::TokenData::assigned_country_instance_id);
    // The regime change in Afghanistan takes six troops from the track, one per step, so fewer
    // would leave a step with no option.
    EXPECT_GE(troopsOnTrack, 6);
    const auto plotsOfTwo = std::ranges::count_if(GetList(TokenList::AvailablePlots), [](const auto& plot) {
        return plot.token_subtype == 2 && plot.assigned_country_instance_id == 0;
    });
    EXPECT_GE(plotsOfTwo, 2);
    for (const GameData::TokenData& cell : GetList(TokenList::CellsWithCountries)) {
        EXPECT_EQ(cell.assigned_country_instance_id, FindCountry("Afghanistan"));
        EXPECT_TRUE(cell.token_facedown);
    }
    EXPECT_EQ(GetInstance<GameData::WorldData>().track_funding, 9);
}

TEST(TutorialTest, AWorldWithoutThePlacesOfTheTutorialsRefusesThemAndStillPlaysItsOrdinaryGames) {
    const test::TemporaryFolder folder;
    // The unnamed stream closes at the end of its statement, so each script is complete on disk
    // before the driver loads the folder. The folder is declared first and so outlives the driver.
    for (const auto& [name, text] : SmallWorld().scripts)
        std::ofstream(folder / name) << text;
    GameDriver driver(folder.GetPath());
    // The first line is logged when the world is loaded, before anyone asks for a tutorial; the
    // attempt to start one adds its own.
    EXPECT_THAT(driver.debugLines, testing::ElementsAre(HasSubstr("The tutorials cannot be played in the world")));
    driver.StartTutorial(k_entry0);
    EXPECT_FALSE(entry::GetIsTutorialGame());
    EXPECT_THAT(driver.debugLines, Contains(HasSubstr("the tutorials cannot be played in the world of these scripts")));
    driver.Start();
    EXPECT_EQ(entry::GetLocalPlayerIndex(), k_firstOfflinePlayerID);
    EXPECT_THAT(driver.Pump(), testing::Not(IsEmpty()));
}

TEST(TutorialTest, CardOneHundredAndFourTakesTheFundingOfNineToExactlyEight) {
    GameDriver driver;
    TutorialConfig hotseat = k_entry0;
    // A human opponent lets the driver play the US card as well, since the player of entry 0 is
    // the Jihadist.
    hotseat.opponent = PlayerType::Human;
    driver.StartTutorial(hotseat);
    Play(driver, 122, SelectionHint::PlayForReserves);
    Play(driver, 128, SelectionHint::PlayForReserves);
    Play(driver, 104, SelectionHint::PlayEvent);
    for (int frame = 0; GetInstance<GameData::WorldData>().track_funding == 9; ++frame) {
        ASSERT_LT(frame, 200);
        if (driver.commitRequested)
            driver.Commit();
        driver.Pump();
    }
    // Collects the funding events from the start of the game. The exact list 9, 8 rules out a
    // second drop as well as a repeated report of the same value.
    std::vector<std::int32_t> funding;
    for (const ReceivedEvent& event : driver.events) {
        if (const auto track = event.As<GameEvent::TrackFunding>())
            funding.push_back(track->track_funding);
    }
    EXPECT_THAT(funding, testing::ElementsAre(9, 8));
}

TEST(TutorialTest, AResumedTutorialGameHasNoScriptLeftAndPlaysOnAsAnOrdinaryOne) {
    const auto expectOrdinary = [](GameDriver& driver) {
        EXPECT_TRUE(entry::GetIsTutorialGame());
        ExpectQueues(driver.GetTutorialQueues(), 0, 0);
        EXPECT_TRUE(HasChosen(PumpUntil(driver, GameEventID::PlayerSelectedOption), k_opponent));
    };
    SaveImage save;
    {
        GameDriver driver;
        driver.StartTutorial(k_entry13);
        PumpUntilDealt(driver);
        ASSERT_THAT(driver.saves, testing::Not(IsEmpty()));
        save = driver.saves.back();
        // Resumes over the running tutorial, whose dice and eleven steps are still queued. They
        // have to be dropped, not carried into the resumed game, so that the opponent chooses
        // without waiting for a hint. The fresh driver below repeats this without any earlier
        // queue.
        driver.Resume(save);
        expectOrdinary(driver);
    }
    GameDriver fresh;
    fresh.Resume(save);
    expectOrdinary(fresh);
}

TEST(TutorialTest, ACountThatTheLibraryCannotReadByIsABreachAndStartsNoGame) {
    GameDriver driver;
    const GameParameters parameters{.scenario = 1, .deckCount = 1};
    const AppPlayerData players[] = {{.id = k_player}, {.id = k_opponent, .playerType = PlayerType::AI}};
    const std::array<std::uint16_t, 256> draws{};
    const std::array<std::uint8_t, 256> dice{};
    const struct {
        std::int32_t steps, draws, dice;
        const char* breach;
    } cases[] = {
        {-1, 0, 0, "StartTutorial: the count of opponent steps is -1, below 0"},
        {0, -3, 0, "StartTutorial: the count of draws is -3, outside 0 to 256"},
        {0, 257, 0, "StartTutorial: the count of draws is 257, outside 0 to 256"},
        {0, 0, 300, "StartTutorial: the count of dice is 300, outside 0 to 256"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.breach);
        // An ordinary game is started first, so the empty Pump afterwards shows that the refused
        // call also ends the game that was running.
        driver.Start();
        entry::StartTutorial(&parameters, 2, players, 1, 0, nullptr, 0, each.steps, nullptr, each.draws, draws.data(),
                             each.dice, dice.data());
        EXPECT_THAT(driver.TakeBreaches(), testing::ElementsAre(each.breach));
        EXPECT_FALSE(entry::GetIsTutorialGame());
        EXPECT_THAT(driver.Pump(), IsEmpty());
    }
    // The arrays' full size is still read, and what no game can use is left out.
    entry::StartTutorial(&parameters, 2, players, 1, 0, nullptr, 0, 0, nullptr, 256, draws.data(), 256, dice.data());
    EXPECT_TRUE(entry::GetIsTutorialGame());
    EXPECT_THAT(driver.debugLines,
                testing::IsSupersetOf({HasSubstr("The draw order has 256 entries that name no card or a card again"),
                                       HasSubstr("The dice hold 256 values outside 1 to 6")}));
    ExpectQueues(driver.GetTutorialQueues(), 0, 0);

    // The counts are in range here, so the refusal comes as a log line and not as a breach.
    const GameParameters noScenario{.scenario = 5, .deckCount = 1};
    entry::StartTutorial(&noScenario, 2, players, 1, 0, nullptr, 0, 0, nullptr, 0, nullptr, 0, nullptr);
    EXPECT_FALSE(entry::GetIsTutorialGame());
    EXPECT_THAT(driver.debugLines, Contains(HasSubstr("it names scenario 5, which does not exist")));
}

TEST(TutorialTest, SetUpStepsAreReadAndIgnoredWithOneLine) {
    GameDriver driver;
    TutorialConfig config = k_entry0;
    config.setupSteps = {ById(0xA010, 122), ById(0xA010, 128)};
    driver.StartTutorial(config);
    // ElementsAre demands that this is the sole line: one for both steps together, not one for
    // each.
    EXPECT_THAT(driver.debugLines, testing::ElementsAre("The tutorial's 2 set-up steps are ignored."));
    driver.PumpUntilAsked();
    EXPECT_EQ(driver.list.playerID, k_player);
}

TEST(TutorialTest, AListIsNeverWrittenPastTheRecordsThatTheCallerHasRoomFor) {
    test::StandIn standIn;
    const std::vector<GameData::TokenData> tokens(20, GameData::TokenData{.token_instance_id = 401});
    standIn.SetAnswer(EntryPoint::GetInstanceList, tokens, ToNumber(TokenList::TroopsWithPlaces));
    // The buffer has room for 20 records although the call claims 16. A write past the claimed
    // room therefore lands in the array, where the zero in record 16 would reveal it.
    std::array<GameData::TokenData, 20> buffer{};
    EXPECT_EQ(entry::GetInstanceList(ToNumber(TokenList::TroopsWithPlaces), 0, buffer.data(), 16), 16);
    EXPECT_EQ(buffer[15].token_instance_id, 401);
    EXPECT_EQ(buffer[16].token_instance_id, 0);
}

} // namespace
} // namespace standin

#include "library/events/PackedFields.h"
#include "standin/game/Types.h"
#include "tests/standin/GameDriver.h"
#include "tests/support/Sanitized.h"

#include <gmock/gmock.h>

#include <iostream>
#include <map>
#include <sstream>

namespace standin {
namespace {

using kestrovan::OperationStep;

std::string Hex(int value) {
    std::ostringstream text;
    text << std::hex << std::uppercase << value;
    return text.str();
}

// Under the sanitizers a game takes some sixty times as long, so there a few games look for faults of memory and of the
// batch rules, and only the full series must reach every path.
using kestrovan::test::k_bSanitized;
constexpr std::uint32_t k_games = k_bSanitized ? 12 : 1000;

/// The bot on both seats, and now and then a player who answers by chance on one of them, in every scenario.
GameConfig MakeConfig(std::uint32_t seed) {
    constexpr std::pair<PlayerType, PlayerType> k_seats[] = {
        {PlayerType::Bot, PlayerType::Bot},   {PlayerType::Bot, PlayerType::Bot},
        {PlayerType::Bot, PlayerType::Bot},   {PlayerType::Human, PlayerType::Bot},
        {PlayerType::Bot, PlayerType::Human}, {PlayerType::FirstHotseatHuman, PlayerType::Human}};
    const auto [first, second] = k_seats[seed % std::size(k_seats)];
    return {first,
            second,
            seed,
            {.scenario = seed % 4 + 1,
             .chooseSidesMethod = EChooseSidesMethod::RANDOM,
             .deckCount = static_cast<std::uint16_t>(seed % 3 + 1)}};
}

/// How often the games showed each thing, by its number.
struct Tally {
    std::map<int, int> events;
    std::map<int, int> hints;
    std::map<std::pair<int, int>, int> steps; ///< By operation and step.

    void Add(const ReceivedEvent& event) {
        ++events[ToNumber(event.id)];
        if (const auto choice = event.As<GameEvent::PlayerSelectedOption>())
            ++hints[ToNumber(choice->selection_hint)];
        if (const auto step = event.As<GameEvent::OperationsDisplay>()) {
            const auto kind = kestrovan::OperationsEvent::GetStep(step->operations_event);
            ++steps[{step->operations_type, kind ? static_cast<int>(*kind) : -1}];
        }
    }

    void Add(const OptionList& list) {
        for (const GameOption& option : list.options) {
            // A choice is counted where it is made; only the options that no choice reports are counted as offered.
            if (option.selectionHint == SelectionHint::PickUpCard ||
                option.selectionHint == SelectionHint::PickUpResolvingCard ||
                option.selectionHint == SelectionHint::PutBackCard)
                ++hints[ToNumber(option.selectionHint)];
        }
    }

    void Print() const {
        std::cout << "Events:";
        for (const auto& [id, count] : events)
            std::cout << " " << id << ":" << count;
        std::cout << "\nOption hints:";
        for (const auto& [hint, count] : hints)
            std::cout << " " << Hex(hint) << ":" << count;
        std::cout << "\nOperation steps:";
        for (const auto& [step, count] : steps)
            std::cout << " " << Hex(step.first) << "/" << step.second << ":" << count;
        std::cout << '\n';
    }
};

std::vector<int> Missing(const std::map<int, int>& seen, std::initializer_list<int> wanted) {
    std::vector<int> missing;
    for (const int each : wanted) {
        if (!seen.contains(each))
            missing.push_back(each);
    }
    return missing;
}

TEST(PlayCoverageTest, ThousandGamesShowEveryEventOptionAndOperationStep) {
    GameDriver driver;
    Tally tally;
    for (std::uint32_t seed = 0; seed < k_games; ++seed) {
        Random random{seed};
        driver.Start(MakeConfig(seed));
        for (int answers = 0; !driver.gameOver; ++answers) {
            ASSERT_LT(answers, GameDriver::k_frameLimit);
            driver.PumpUntilAsked();
            tally.Add(driver.list);
            if (!driver.gameOver)
                driver.Answer(random);
        }
        driver.Commit();
        for (const ReceivedEvent& event : driver.events)
            tally.Add(event);
        ASSERT_THAT(driver.TakeBreaches(), testing::IsEmpty()) << "seed " << seed;
    }
    tally.Print();
    if (k_bSanitized)
        return;

    // Every event that the client handles but the tutorial's scripted opponent, which only a tutorial sends.
    EXPECT_THAT(
        Missing(tally.events, {1,  2,  3,  8,  9,  10, 11, 12, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 33, 34,
                               41, 42, 43, 44, 45, 46, 47, 50, 51, 52, 53, 54, 56, 57, 58, 60, 61, 62, 63, 64, 65}),
        testing::IsEmpty());
    // Every hint of the board's table and of the decision buttons.
    EXPECT_THAT(
        Missing(tally.hints,
                {0xA000, 0xA001, 0xA002, 0xA010, 0xA013, 0xA021, 0xA022, 0xA023, 0xA030, 0xA031, 0xA038, 0xA040, 0xA041,
                 0xA044, 0xA045, 0xA046, 0xA047, 0xA048, 0xA049, 0xA04A, 0xA04B, 0xA04C, 0xA04D, 0xA04E, 0xA04F, 0xA050,
                 0xA051, 0xA052, 0xA056, 0xA057, 0xA058, 0xA059, 0xA05A, 0xA05B, 0xA05C, 0xA05D, 0xA05E, 0xA05F, 0xA060,
                 0xA061, 0xA062, 0xA063, 0xA064, 0xA065, 0xA066, 0xA068, 0xA069, 0xA06A, 0xA06C, 0xA06D, 0xA070, 0xA071,
                 0xA072, 0xA073, 0xA076, 0xA07A, 0xA07B, 0xA080, 0xA081, 0xA090, 0xA091, 0xA0B0, 0xA0F0}),
        testing::IsEmpty());
    // The client lights no country for the displays of the plot resolution and of the set-up's tests, so a player
    // offered them could not choose.
    EXPECT_FALSE(tally.hints.contains(0xA074));
    EXPECT_FALSE(tally.hints.contains(0xA075));
    // The steps of every operation.
    std::vector<std::string> missingSteps;
    const std::pair<SelectionHint, std::vector<OperationStep>> operations[] = {
        {SelectionHint::Recruit, {OperationStep::Open, OperationStep::Target, OperationStep::Result}},
        {SelectionHint::Travel,
         {OperationStep::Open, OperationStep::Target, OperationStep::Source, OperationStep::Result}},
        {SelectionHint::Jihad, {OperationStep::Open, OperationStep::Target, OperationStep::Result}},
        {SelectionHint::Plot, {OperationStep::Open, OperationStep::Target, OperationStep::Result}},
        {SelectionHint::PlotToken, {OperationStep::Open, OperationStep::Target, OperationStep::Result}},
        {SelectionHint::ResolvePlot, {OperationStep::Open, OperationStep::PlotReveal}},
        {SelectionHint::ScenarioSetup, {OperationStep::Open, OperationStep::Target}},
        {SelectionHint::PlayForReserves, {OperationStep::Open}},
        {SelectionHint::WarOfIdeas, {OperationStep::Open, OperationStep::Target, OperationStep::Result}},
        {SelectionHint::Deploy, {OperationStep::Open, OperationStep::Target, OperationStep::Source}},
        {SelectionHint::Disrupt, {OperationStep::Open, OperationStep::Target, OperationStep::Source}},
        {SelectionHint::Alert, {OperationStep::Open, OperationStep::Target}},
        {SelectionHint::Reassessment, {OperationStep::Open, OperationStep::Target}},
        {SelectionHint::TestCountry, {OperationStep::Open, OperationStep::Target}},
    };
    for (const auto& [operation, steps] : operations) {
        for (const OperationStep step : std::vector(steps.begin(), steps.end())) {
            if (!tally.steps.contains({ToNumber(operation), static_cast<int>(step)}))
                missingSteps.push_back(Hex(ToNumber(operation)) + "/" + std::to_string(static_cast<int>(step)));
        }
        if (!tally.steps.contains({ToNumber(operation), static_cast<int>(OperationStep::Finish)}))
            missingSteps.push_back(Hex(ToNumber(operation)) + "/finish");
    }
    EXPECT_THAT(missingSteps, testing::IsEmpty());
}

} // namespace
} // namespace standin

/*
 * Plays operations from arranged openings and checks the display steps they send, the replay log,
 * the undo and the explanations of a war of ideas. The fixture arranges the opening and dice,
 * starts a hot-seat game and walks through its options by hint and subject. Events gathered by the
 * driver are reduced to display steps and compared in two ways: as bytes against the replay log
 * while the operation is open, and as kinds and rows against the expected list once it is carried
 * out. The log covers only the operation in progress, so it must be empty after an undo or a
 * finished commit.
 */
#include "library/events/PackedFields.h"
#include "standin/game/Types.h"
#include "tests/standin/BoardPicture.h"

#include <gmock/gmock.h>

#include <array>

namespace standin {
namespace {

using kestrovan::OperationStep;
using testing::ElementsAreArray;
using testing::IsEmpty;
using enum SelectionHint;

// The Jihadist sits first, so the first player plays it.
constexpr std::int32_t k_jihadist = k_firstOfflinePlayerID;
constexpr std::int32_t k_us = k_secondOfflinePlayerID;

/// An option to take: the first with the hint, and with the named country as its subject if one is named.
struct Pick {
    SelectionHint hint;
    const char* country = nullptr;
};

/// A step of the display: its kind and the row that it fills.
struct Shown {
    OperationStep step;
    // Stays 0 for steps that fill no row, so expected lists can leave it out.
    std::int32_t row = 0;

    bool operator==(const Shown&) const = default;
};

// Lets a failed comparison print readable steps: a row 1 step appears as the number of its kind
// followed by @1.
std::ostream& operator<<(std::ostream& stream, const Shown& shown) {
    return stream << static_cast<int>(shown.step) << "@" << shown.row;
}

std::vector<GameEvent::OperationsDisplay> GetSteps(const std::vector<ReceivedEvent>& events) {
    std::vector<GameEvent::OperationsDisplay> steps;
    for (const ReceivedEvent& event : events) {
        if (const auto step = event.As<GameEvent::OperationsDisplay>())
            steps.push_back(*step);
    }
    return steps;
}

/// The steps, with the row of those that fill one; the other steps use the field for other things.
std::vector<Shown> Describe(const std::vector<GameEvent::OperationsDisplay>& steps) {
    std::vector<Shown> shown;
    for (const GameEvent::OperationsDisplay& step : steps) {
        // An event without a known step makes value() throw, which fails the test instead of
        // passing over the step.
        const OperationStep kind = kestrovan::OperationsEvent::GetStep(step.operations_event).value();
        const bool bFillsRow = kind == OperationStep::Target || kind == OperationStep::Result;
        shown.push_back({kind, bFillsRow ? step.target_country_index : 0});
    }
    return shown;
}

/// The steps that follow the last finish, which are those of the operation in progress.
std::vector<GameEvent::OperationsDisplay> GetOpenSteps(std::vector<GameEvent::OperationsDisplay> steps) {
    // The search runs backwards, and the base of the iterator found is the element just after that
    // finish. Open, Target, Finish, Open therefore leaves the last Open. Without a finish the base
    // is the beginning and nothing is erased; with a finish at the end the result is empty.
    const auto finish = std::ranges::find_if(steps.rbegin(), steps.rend(), [](const auto& step) {
        return kestrovan::OperationsEvent::GetStep(step.operations_event) == OperationStep::Finish;
    });
    steps.erase(steps.begin(), finish.base());
    return steps;
}

std::vector<GameEvent::OperationsDisplay> GetReplayLog() {
    std::array<std::byte, k_operationsReplayBytes> buffer;
    // The size passed in is in bytes, but the result counts events.
    const int count = entry::GetCurrentOperationsDisplayEvents(buffer.data(), k_operationsReplayBytes);
    std::vector<ReceivedEvent> events;
    // The events lie one behind the other with differing sizes, so the walk moves on by the size
    // that each one reports.
    std::span<const std::byte> rest = buffer;
    for (int index = 0; index < count; ++index) {
        const FramedEvent event = ReadEvent(rest).value();
        events.push_back({event.id, {event.payload.begin(), event.payload.end()}});
        rest = rest.subspan(event.GetSize());
    }
    return GetSteps(events);
}

/// The records as bytes, which compare field by field.
std::vector<std::vector<std::byte>> ToBytes(const std::vector<GameEvent::OperationsDisplay>& steps) {
    std::vector<std::vector<std::byte>> bytes;
    for (const GameEvent::OperationsDisplay& step : steps)
        bytes.emplace_back(AsBytes(step).begin(), AsBytes(step).end());
    return bytes;
}

/// A hot-seat game played through the entry points from an arranged opening.
class OperationsTest : public testing::Test {
protected:
    void Start(const std::string& opening, std::vector<std::uint8_t> dice) {
        // The opening and the dice are arranged before the start, so that the new game begins with
        // them.
        m_driver.Arrange(opening, std::move(dice));
        m_driver.Start({.seed = 7});
        m_driver.PumpUntilAsked();
    }

    /// Plays the Jihadist's actions for reserves, or for the event of an automatic card, so that the US decides next.
    void PassToTheUS() {
        for (int answers = 0; m_driver.list.playerID != k_us; ++answers) {
            ASSERT_LT(answers, GameDriver::k_frameLimit);
            ASSERT_FALSE(m_driver.gameOver);
            // The order matters. Ending the turn comes first, so no further action is begun once
            // it is offered, and picking up comes last, so a card already up is played before
            // another is taken. If none of these is offered, the first option is taken, or a
            // commit is given when the list is empty.
            constexpr std::array k_preferred = {EndTurn, PlayForReserves, PlayAutomaticEvent, PickUpCard};
            const auto first = std::ranges::find_if(k_preferred, [&](SelectionHint hint) { return Offers(hint); });
            if (first != k_preferred.end())
                m_driver.Choose(*first);
            else if (!m_driver.list.options.empty())
                m_driver.Choose(std::size_t{0});
            else
                m_driver.Commit();
            m_driver.PumpUntilAsked();
        }
    }

    bool Offers(SelectionHint hint) const {
        return std::ranges::find(m_driver.list.options, hint, &GameOption::selectionHint) !=
               m_driver.list.options.end();
    }

    /// Picks up the cards of the hand in turn until one offers the operation, and takes it.
    void BeginOperation(SelectionHint operation) {
        // The ids are gathered first because the list is replaced as soon as a card is picked up.
        // An id still finds its card after others have been put back, whatever its position.
        std::vector<std::uint16_t> cards;
        for (const GameOption& option : m_driver.list.options) {
            if (option.selectionHint == PickUpCard)
                cards.push_back(option.selectionID);
        }
        for (const std::uint16_t card : cards) {
            Choose({PickUpCard}, card);
            if (Offers(operation))
                return Choose({operation});
            // A card that does not offer the operation has to go back before the next can be
            // picked up.
            Choose({PutBackCard});
        }
        FAIL() << "No card offers the operation.";
    }

    // Takes the first option with the hint and waits for the next question. A named country
    // replaces the subject that was passed in, and a subject of 0 matches any option.
    void Choose(Pick pick, std::uint16_t subject = 0) {
        if (pick.country)
            subject = static_cast<std::uint16_t>(entry::GetInstanceID(InstanceType::Country, pick.country));
        const auto& options = m_driver.list.options;
        const auto option = std::ranges::find_if(options, [&](const GameOption& each) {
            return each.selectionHint == pick.hint && (subject == 0 || each.selectionID == subject);
        });
        // Stops here when nothing matches, since the position computed next would lie past the end
        // of the list. The hint is printed in hexadecimal.
        ASSERT_NE(option, options.end()) << std::hex << ToNumber(pick.hint);
        m_driver.Choose(static_cast<std::size_t>(option - options.begin()));
        m_driver.PumpUntilAsked();
    }

    /// Takes the picks, of which a commit is skipped where the operation already asks for one.
    void ChooseTargets(const std::vector<Pick>& picks) {
        for (const Pick& pick : picks) {
            // An operation whose rows are full asks for the commit by itself and offers no option
            // for it. After the major jihad in Pakistan, for example, the commit in the list of
            // picks is passed over and PlayOut gives it later.
            if (pick.hint == CommitOperation && m_driver.commitRequested)
                continue;
            Choose(pick);
        }
    }

    // Commits what is pending and then pumps a fixed number of frames, so that the results and the
    // finish are delivered. The pumps may also run on into what follows the operation.
    void PlayOut() {
        if (m_driver.commitRequested || !m_driver.list.options.empty())
            m_driver.Commit();
        for (int frame = 0; frame < 40; ++frame)
            m_driver.Pump();
    }

    GameDriver m_driver;
};

TEST_F(OperationsTest, AJihadSaysWhatItWaitsFor) {
    // Only Pakistan can rise, in a minor jihad or, with its two cells in a Poor country, a major one.
    Start(R"(scenario { prestige = 9, funding = 5, countries = {
        { name = "Pakistan", governance = "poor", alignment = "ally", cells = 2 },
        { name = "Afghanistan", governance = "islamist", alignment = "adversary", cells = 1 } } })",
          {1});
    BeginOperation(Jihad);
    EXPECT_EQ(m_driver.list.prompt, "Jihad: choose a cell; its country rises in a jihad.");
    // The minor jihad leaves a free choice, which is why the next prompt names both raising it and
    // committing.
    Choose({MinorJihad, "Pakistan"});
    EXPECT_EQ(m_driver.list.prompt, "Jihad: raise a jihad to major, or commit the jihad.");
    // Its rows are full and nothing is left to raise, so the jihad is carried out and waits for no choice.
    Choose({MajorJihad, "Pakistan"});
    EXPECT_TRUE(m_driver.commitRequested);
}

TEST_F(OperationsTest, EachOperationShowsItsStepsKeepsItsLogAndIsUndoneWhole) {
    // One opening serves all cases: Pakistan has cells to recruit beside, raise or disrupt, and
    // Saudi Arabia is the Fair ally for travel, a war of ideas and a deployment.
    const std::string k_pakistan = R"(scenario { prestige = 9, funding = 5, countries = {
        { name = "Pakistan", governance = "poor", alignment = "ally", cells = 2, troops = 2 },
        { name = "Afghanistan", governance = "islamist", alignment = "adversary", cells = 1 },
        { name = "Saudi Arabia", governance = "fair", alignment = "ally" } } })";
    const struct {
        const char* name;
        std::int32_t side;
        SelectionHint operation;
        std::vector<Pick> picks;
        // Only the cases that expect a Result step are given a die.
        std::vector<std::uint8_t> dice;
        std::vector<Shown> steps;
        /// What the first target row shows, read as the overlay reads it.
        std::optional<kestrovan::RollValue> roll;
    } cases[] = {
        {"reserves", k_jihadist, PlayForReserves, {}, {}, {{OperationStep::Open}, {OperationStep::Finish}}, {}},
        {"recruit",
         k_jihadist,
         Recruit,
         {{RecruitCountry, "Pakistan"}, {CommitOperation}},
         {1},
         {{OperationStep::Open}, {OperationStep::Target}, {OperationStep::Result}, {OperationStep::Finish}},
         kestrovan::RollValue{.governance = Governance::Poor}},
        {"travel",
         k_jihadist,
         Travel,
         {{TravelCell}, {TravelDestination2, "Saudi Arabia"}, {CommitOperation}},
         {1},
         {{OperationStep::Open},
          {OperationStep::Target},
          {OperationStep::Source},
          {OperationStep::Result},
          {OperationStep::Finish}},
         kestrovan::RollValue{.governance = Governance::Fair}},
        {"jihad",
         k_jihadist,
         Jihad,
         {{MajorJihad, "Pakistan"}, {CommitOperation}},
         {1},
         {{OperationStep::Open}, {OperationStep::Target}, {OperationStep::Result}, {OperationStep::Finish}},
         kestrovan::RollValue{.governance = Governance::Poor, .bMajorJihad = true}},
        {"war of ideas",
         k_us,
         WarOfIdeas,
         {{WarOfIdeasCountry, "Saudi Arabia"}},
         {6},
         {{OperationStep::Open}, {OperationStep::Target}, {OperationStep::Result}, {OperationStep::Finish}},
         kestrovan::RollValue{.governance = Governance::Fair, .alignment = Alignment::Ally}},
        {"deploy",
         k_us,
         Deploy,
         {{DeployCountry1, "Saudi Arabia"}, {DeployTroop}, {DeployComplete}},
         {},
         {{OperationStep::Open}, {OperationStep::Target}, {OperationStep::Source}, {OperationStep::Finish}},
         kestrovan::RollValue{.governance = Governance::Fair, .alignment = Alignment::Ally}},
        {"disrupt",
         k_us,
         Disrupt,
         {{DisruptCell, "Pakistan"}, {DisruptChoice1}},
         {},
         {{OperationStep::Open}, {OperationStep::Target}, {OperationStep::Source}, {OperationStep::Finish}},
         {}},
        {"reassessment",
         k_us,
         Reassessment,
         {{PlayForReassessment}, {HardPosture}},
         {},
         {{OperationStep::Open}, {OperationStep::Target, 0}, {OperationStep::Target, 1}, {OperationStep::Finish}},
         {}},
    };
    // Each case plays its operation twice from the same position: first up to the commit and back
    // by undo, then again with the same picks to the end. The second round also shows that the
    // undo left the same options open.
    for (const auto& [name, side, operation, picks, dice, steps, roll] : cases) {
        SCOPED_TRACE(name);
        Start(k_pakistan, dice);
        if (side == k_us)
            PassToTheUS();
        // Drops the steps of the actions that led here, so the first step seen belongs to this
        // operation.
        m_driver.events.clear();
        const BoardPicture before;
        BeginOperation(operation);
        ChooseTargets(picks);

        // Until the commit, the log holds every step so far, and the undo takes the board back.
        const std::vector<GameEvent::OperationsDisplay> shown = GetSteps(m_driver.events);
        // The checks below read the first step, so the list must not be empty.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().operations_type, ToNumber(operation));
        EXPECT_EQ(shown.front().operations_player_index, static_cast<std::uint32_t>(side));
        // The log is compared with the steps after the last finish because it holds only the
        // operation still open.
        EXPECT_EQ(ToBytes(GetReplayLog()), ToBytes(GetOpenSteps(shown)));
        EXPECT_TRUE(entry::HasTemporaryMoveBuffer());
        const std::int32_t pakistan = entry::GetInstanceID(InstanceType::Country, "Pakistan");
        // The query answers only while a recruitment is open: the other operations get no value,
        // and the recruitment itself gets none once it is carried out.
        const auto recruit = Ask<GameData::PlayerRecruitState>(entry::GetGamePlayerRecruitState, side);
        EXPECT_EQ(recruit.has_value(), operation == Recruit);
        if (recruit) {
            EXPECT_EQ(recruit->recruitCountryInstanceID[0], pakistan);
            EXPECT_EQ(recruit->recruitDieRollTarget[0], 3);
        }
        m_driver.Undo();
        EXPECT_THAT(GetReplayLog(), IsEmpty());
        EXPECT_EQ(BoardPicture().GetFacts(), before.GetFacts());

        // The first round was undone but its events are still in the driver's list, and would
        // count twice.
        m_driver.events.clear();
        BeginOperation(operation);
        ChooseTargets(picks);
        PlayOut();
        std::vector<GameEvent::OperationsDisplay> all = GetSteps(m_driver.events);
        // PlayOut pumps past the finish, so steps of another kind of operation could have joined
        // the list.
        std::erase_if(all, [&](const auto& step) { return step.operations_type != ToNumber(operation); });
        EXPECT_THAT(Describe(all), ElementsAreArray(steps));
        EXPECT_THAT(GetReplayLog(), IsEmpty());
        EXPECT_FALSE(Ask<GameData::PlayerRecruitState>(entry::GetGamePlayerRecruitState, side));
        // Cases without an expected roll skip this, even those that do show a target row, such as
        // the disruption.
        if (roll) {
            const auto target = std::ranges::find_if(all, [](const auto& step) {
                return kestrovan::OperationsEvent::GetStep(step.operations_event) == OperationStep::Target;
            });
            ASSERT_NE(target, all.end());
            EXPECT_EQ(kestrovan::RollValue::Read(target->target_country_roll_value, target->operations_type), *roll);
        }
        if (operation == PlayForReserves) {
            // Reserves rise by the card's points from none; the Jihadist reads eight bits of the points.
            const auto reserves = kestrovan::ReservesValue::Read(all.front().operations_points, Side::JIHADIST);
            EXPECT_EQ(reserves.before, 0);
            // Reserves stop at 3, so a card of two points gives 2 and no card gives more than 3.
            EXPECT_EQ(reserves.after, std::min(reserves.ops, 3));
        }
    }
}

TEST_F(OperationsTest, AWarOfIdeasIsExplainedForEveryCountry) {
    Start(R"(scenario { prestige = 9, funding = 5, countries = {
        { name = "Saudi Arabia", governance = "poor", alignment = "neutral" },
        { name = "Iraq", governance = "good", alignment = "ally" },
        { name = "Syria", governance = "islamist", alignment = "adversary", cells = 2 } } })",
          {});
    PassToTheUS();
    BeginOperation(WarOfIdeas);
    // A Poor or untested country takes two points, which a card of one point lacks.
    const std::int32_t saudi = entry::GetInstanceID(InstanceType::Country, "Saudi Arabia");
    // Asked ahead of the table because it tells the points of the card in use, on which two of the
    // expected answers depend.
    const auto state = Ask<GameData::PlayerWarOfIdeasState>(entry::GetGamePlayerWarOfIdeasState, k_us, saudi).value();
    // With two points or more nothing stands in the way and the answer is 0. With one point the
    // Poor and the untested country are both refused with 7.
    const std::int32_t tooCostly = state.woiOperationsPoints >= 2 ? 0 : 7;
    const struct {
        const char* country;
        std::int32_t failure;
        Governance governance;
    } cases[] = {
        {"Saudi Arabia", tooCostly, Governance::Poor}, {"Iraq", 3, Governance::Good},
        {"Syria", 2, Governance::IslamistRule},        {"United States", 1, Governance::Good},
        {"Egypt", tooCostly, Governance::None},
    };
    for (const auto& [country, failure, governance] : cases) {
        const std::int32_t id = entry::GetInstanceID(InstanceType::Country, country);
        // The codes tell the refusals apart: 3 for a Good ally, 2 for Islamist Rule and 1 for the
        // United States itself.
        EXPECT_EQ(entry::GetGameWarOfIdeasFailureState(k_us, id), failure) << country;
        const auto answer = Ask<GameData::PlayerWarOfIdeasState>(entry::GetGamePlayerWarOfIdeasState, k_us, id);
        // A refused country still gets a full answer, so the display can explain the refusal.
        ASSERT_TRUE(answer) << country;
        EXPECT_EQ(answer->woiCountryInstanceID, id);
        if (std::string_view(country) != "United States") {
            EXPECT_EQ(answer->woiCountryGovernanceBefore, governance) << country;
        }
    }
    // High prestige helps, and a Poor governance hinders.
    EXPECT_NE(state.woiSourceCardInstanceID, 0);
    // This state is the one for Saudi Arabia: prestige 9 adds one and its Poor governance takes
    // one away, so these two adjustments cancel out.
    EXPECT_EQ(state.woiPrestigeAdjust, 1);
    EXPECT_EQ(state.woiShiftToGoodAdjust, -1);
    // The question is put for the Jihadist here, which gives a code of its own even for a country
    // that the US may be able to choose.
    EXPECT_EQ(entry::GetGameWarOfIdeasFailureState(k_jihadist, saudi), 8);
}

} // namespace
} // namespace standin

/*
 * Plays whole games with seeded random answers and checks what the library tells a client on the
 * way. One test keeps a board picture up to date from events alone, compares it with a fresh one
 * at each question and undoes moves at random. Another resumes a finished game from several of its
 * saves and expects the same course again. The last gathers the numbers of events, hints, pauses,
 * locations and endings over a series of games. The seed sets both the table and the answers.
 */
#include "standin/game/Types.h"
#include "tests/standin/BoardPicture.h"

#include <gmock/gmock.h>

#include <set>

namespace standin {
namespace {

using testing::IsSupersetOf;

/// A different table for each seed: every kind of opponent on either side, in every scenario, with one to three decks.
GameConfig MakeConfig(std::uint32_t seed) {
    // Row, scenario and deck count come from the seed's remainders by 5, 4 and 3, which share no
    // factor, so 60 seeds in a row meet each combination once. Seed 9 takes row 4 (Bot and AI),
    // scenario 9 % 4 + 1 = 2 and 9 % 3 + 1 = 1 deck.
    constexpr std::pair<PlayerType, PlayerType> k_seats[] = {{PlayerType::FirstHotseatHuman, PlayerType::Human},
                                                             {PlayerType::Human, PlayerType::Bot},
                                                             {PlayerType::FirstHotseatHuman, PlayerType::Human},
                                                             {PlayerType::AI, PlayerType::Human},
                                                             {PlayerType::Bot, PlayerType::AI}};
    const auto [first, second] = k_seats[seed % std::size(k_seats)];
    return {first,
            second,
            seed,
            {.scenario = seed % 4 + 1,
             .chooseSidesMethod = EChooseSidesMethod::RANDOM,
             .deckCount = static_cast<std::uint16_t>(seed % 3 + 1)}};
}

// ASSERT_EQ leaves only this function, so a caller that must stop at a difference wraps the call
// in ASSERT_NO_FATAL_FAILURE.
void ExpectPictureIsCurrent(const BoardPicture& picture) {
    const BoardPicture fresh;
    ASSERT_EQ(picture.GetFacts(), fresh.GetFacts());
    ASSERT_EQ(picture.GetLog(), fresh.GetLog());
}

/// The board shows only the local hand and the resolving cards, so an option on any other card could not be chosen.
void ExpectOptionsAreWithinReach(const OptionList& list, const BoardPicture& picture) {
    for (const GameOption& option : list.options) {
        ASSERT_EQ(list.playerID, entry::GetLocalPlayerIndex());
        if (CardId{option.selectionID} < CardId::First || CardId{option.selectionID} > CardId::Last)
            continue;
        EXPECT_THAT(
            picture.GetFacts().at("card " + std::to_string(option.selectionID)),
            testing::AnyOf(testing::ElementsAre(1, entry::GetLocalPlayerInstanceID()), testing::ElementsAre(6, 0)));
    }
}

// GoogleTest builds a new fixture for each test and seed, so the random draws of one run never
// shift those of another.
class WholeGameTest : public testing::TestWithParam<std::uint32_t> {
protected:
    GameDriver m_driver;
    Random m_random{GetParam()};
};

TEST_P(WholeGameTest, EventsQueriesAndUndoAgreeUntilTheGameEnds) {
    constexpr std::size_t k_answersPerUndo = 10;
    m_driver.Start(MakeConfig(GetParam()));
    BoardPicture picture;
    BoardPicture committed;
    for (int answers = 0; !m_driver.gameOver; ++answers) {
        // Rounds that end in an undo count as well, because continue still runs ++answers.
        ASSERT_LT(answers, GameDriver::k_frameLimit);
        m_driver.PumpUntilAsked();
        // The exchange empties the driver's list, so the picture follows each event only once.
        for (const ReceivedEvent& event : std::exchange(m_driver.events, {}))
            picture.Follow(event);
        ASSERT_NO_FATAL_FAILURE(ExpectPictureIsCurrent(picture));
        ExpectOptionsAreWithinReach(m_driver.list, picture);

        // With an empty buffer nothing is left to take back, so this picture is what a later undo
        // must return to. Otherwise one question in ten, on average, is met with an undo.
        if (!entry::HasTemporaryMoveBuffer()) {
            committed = picture;
        } else if (m_random.GetBelow(k_answersPerUndo) == 0) {
            m_driver.Undo();
            ASSERT_FALSE(m_driver.list.options.empty());
            // The picture has already followed the undone moves. Going back to the committed one
            // lets the next round's comparison prove that the undo restored the board.
            picture = committed;
            continue;
        }
        m_driver.Answer(m_random);
    }
    // The sum is the same whichever of the two players wins.
    EXPECT_EQ(m_driver.gameOver->winner + m_driver.gameOver->loser, k_firstOfflinePlayerID + k_secondOfflinePlayerID);
    EXPECT_FALSE(entry::HasTemporaryMoveBuffer());
    EXPECT_THAT(m_driver.Pump(), testing::IsEmpty());
    EXPECT_THAT(m_driver.debugLines, testing::IsEmpty());
}

TEST_P(WholeGameTest, AResumedGameGoesOnLikeTheUninterruptedOne) {
    m_driver.Start(MakeConfig(GetParam()));
    // A save is made before the next answer, so this is the chance with which the game goes on after each.
    std::vector<Random> chanceAfterSave;
    for (int answers = 0; !m_driver.gameOver; ++answers) {
        ASSERT_LT(answers, GameDriver::k_frameLimit);
        m_driver.PumpUntilAsked();
        // Only the new entries are filled, each with a copy of the generator as it stands now.
        // This must precede Answer, which draws from it; a later copy would send the resumed game
        // another way.
        chanceAfterSave.resize(m_driver.saves.size(), m_random);
        m_driver.Answer(m_random);
    }
    chanceAfterSave.resize(m_driver.saves.size(), m_random);
    // Saves and outcome are copied because the resumed games below use the same driver and replace
    // both.
    const std::vector<SaveImage> saves = m_driver.saves;
    const GameEvent::GameOver outcome = *m_driver.gameOver;
    const BoardPicture end;

    // With 10 saves these are the indices 0, 3, 5 and 9. There must be at least one save.
    for (const std::size_t save : {std::size_t{0}, saves.size() / 3, saves.size() / 2, saves.size() - 1}) {
        SCOPED_TRACE(save);
        m_driver.Resume(saves[save]);
        m_driver.PlayToEnd(chanceAfterSave[save]);
        ExpectPictureIsCurrent(end);
        EXPECT_EQ(m_driver.gameOver->winner, outcome.winner);
        EXPECT_EQ(m_driver.gameOver->win_type, outcome.win_type);
        // Resuming from save 3 of 10 must produce saves 4 to 9 again; resuming from the last must
        // produce none.
        EXPECT_TRUE(std::ranges::equal(m_driver.saves, std::span(saves).subspan(save + 1), {}, &SaveImage::worldData,
                                       &SaveImage::worldData));
    }
}

// The upper bound is excluded: seeds 0 to 14 pair each row of seats with each deck count once.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameTest, testing::Range(0u, 15u));

/// What a series of games has shown the client, by number.
struct Coverage {
    std::set<int> events, hints, pauses, cardLocations, tokenLocations, winTypes;

    void Add(const ReceivedEvent& event) {
        events.insert(ToNumber(event.id));
        if (const auto choice = event.As<GameEvent::PlayerSelectedOption>())
            hints.insert(ToNumber(choice->selection_hint));
        if (const auto pause = event.As<GameEvent::OutputEventPause>())
            pauses.insert(ToNumber(pause->pause_type));
        if (const auto move = event.As<GameEvent::OutputEventAnimationCard>())
            cardLocations.insert(
                {ToNumber(move->animation_source_location), ToNumber(move->animation_destination_location)});
        if (const auto move = event.As<GameEvent::OutputEventAnimationToken>())
            tokenLocations.insert(static_cast<std::int32_t>(move->animation_source_location));
        if (const auto end = event.As<GameEvent::GameOver>())
            winTypes.insert(ToNumber(end->win_type));
    }
};

TEST(GameCoverageTest, ThePackagedGameReachesTheBoardsEventsOptionsAndEndings) {
    GameDriver driver;
    Coverage seen;
    // Some endings are rare, so the series goes on until each has come.
    constexpr std::size_t k_endings = 8;
    // The first 60 seeds are always played; further ones only while an ending is lacking, up to
    // seed 999.
    for (std::uint32_t seed = 0; seed < 60 || (seen.winTypes.size() < k_endings && seed < 1000); ++seed) {
        Random random{seed};
        driver.Start(MakeConfig(seed));
        driver.PlayToEnd(random);
        for (const ReceivedEvent& event : driver.events)
            seen.Add(event);
    }
    EXPECT_THAT(seen.events,
                IsSupersetOf({1, 2, 3, 8, 9, 10, 11, 12, 16, 17, 18, 19, 24, 27, 41, 42, 50, 52, 53, 60, 61, 62, 63}));
    EXPECT_THAT(seen.hints, IsSupersetOf({0xA000, 0xA002, 0xA021, 0xA022, 0xA023, 0xA030, 0xA031, 0xA070, 0xA071,
                                          0xA072, 0xA080, 0xA081, 0xA090, 0xA091}));
    // Unlike the superset checks above, these lists are exact, so a new number fails too. They are
    // ascending because std::set sorts.
    EXPECT_THAT(seen.pauses, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(seen.cardLocations, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 10, 12, 18));
    EXPECT_THAT(seen.tokenLocations, testing::ElementsAre(11, 13, 14, 15, 16, 17));
    EXPECT_THAT(seen.winTypes, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

} // namespace
} // namespace standin

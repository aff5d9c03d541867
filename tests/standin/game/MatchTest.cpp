/*
 * Plays whole games through the driver and the entry points and checks the life of a match:
 * loading, sides, queries, undo and commit, saves, the hand-over between two players at one
 * screen, and the refusal of damaged saves. A test starts a game, pumps until a choice is open,
 * answers it, and compares what the driver gathered or what the entry points report. The fixture's
 * driver gathers events, saves and debug lines over many pumps, so tests clear or take them where
 * only new ones count. Tests that loop over seeds start game after game on the same driver.
 */
#include "standin/game/play/SavedMatch.h"
#include "standin/game/world/WorldLoader.h"
#include "tests/standin/BoardPicture.h"

#include <gmock/gmock.h>

#include <set>

namespace standin {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// These name seats, not sides: with the default parameters the first seat is the Jihadist and the
// second the US, while CREATORUS turns that round.
constexpr int k_ada = k_firstOfflinePlayerID;
constexpr int k_bo = k_secondOfflinePlayerID;

class MatchTest : public testing::Test {
protected:
    void StartUntilAsked(const GameConfig& config = {}) {
        m_driver.Start(config);
        m_driver.PumpUntilAsked();
    }

    /// Picks up the first card that can be played so, and plays it.
    void PlayAnyCard(SelectionHint hint) {
        // The loop has no bound of its own, so the hand must hold a card that offers the hint.
        for (std::size_t card = 0;; ++card) {
            m_driver.Choose(card);
            // The options of the picked-up card are in the list as soon as the choice returns,
            // without a pump.
            if (std::ranges::count(m_driver.list.options, hint, &GameOption::selectionHint) > 0)
                return m_driver.Choose(hint);
            // The card has to go back, and the hand has to be offered again, before the next index
            // means a card of the hand.
            m_driver.Choose(SelectionHint::PutBackCard);
            m_driver.PumpUntilAsked();
        }
    }

    GameDriver m_driver;
    Random m_random;
};

TEST_F(MatchTest, LoadsAssignsTheSidesSetsUpAndOffersTheHand) {
    m_driver.Start({PlayerType::Bot, PlayerType::Human, 1, {.chooseSidesMethod = EChooseSidesMethod::CREATORUS}});
    // The countries can be listed before the first pump, while the turn number is still 0.
    EXPECT_THAT(GetList(IdList::Countries), SizeIs(38));
    EXPECT_EQ(GetInstance<GameData::WorldData>().turnNumber, 0);
    // The exchange stores the new progress for the loop condition and gives the previous one to
    // the assertion, which ends a load that runs past the mark. During loading, the first event of
    // a batch has to be a progress event.
    for (float progress = 0; progress != GameEvent::LoadProgress::k_complete;)
        ASSERT_LT(std::exchange(progress, m_driver.Pump().at(0).As<GameEvent::LoadProgress>()->progress), 2.0f);

    const std::vector<ReceivedEvent> batch = m_driver.Pump();
    // The sides come alone in their batch, ahead of the set-up, which is why no cell is in play
    // yet.
    ASSERT_THAT(batch, SizeIs(1));
    EXPECT_EQ(batch[0].As<GameEvent::AssignSides>()->JihadistPlayerID, k_bo);
    EXPECT_THAT(GetList(TokenList::CellsInPlay), IsEmpty());

    m_driver.PumpUntilAsked();
    EXPECT_EQ(m_driver.list.playerID, k_bo);
    EXPECT_THAT(m_driver.list.options, Each(Field(&GameOption::selectionHint, SelectionHint::PickUpCard)));
    EXPECT_THAT(m_driver.list.options, SizeIs(9));
    EXPECT_EQ(entry::GetLocalPlayerInstanceID(), entry::GetInstanceID(InstanceType::Player, "Jihadist"));
    EXPECT_EQ(entry::GetLocalOpponentInstanceID(1), entry::GetInstanceID(InstanceType::Player, "USA"));
    EXPECT_TRUE(entry::GetIsAutomataGame());
    EXPECT_FALSE(entry::GetIsHotseatGame());
}

TEST_F(MatchTest, RandomSidesFallBothWays) {
    std::set<EPlayer> sides;
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        m_driver.Start({.seed = seed, .parameters = {.chooseSidesMethod = EChooseSidesMethod::RANDOM}});
        sides.insert(FromUnsigned<EPlayer>(Ask<GamePlayerInfo>(entry::GetGamePlayerInfo, k_ada)->faction));
    }
    // A set iterates in sorted order, so the matcher needs both sides and JIHADIST as the smaller
    // value.
    EXPECT_THAT(sides, ElementsAre(EPlayer::JIHADIST, EPlayer::US));
}

TEST_F(MatchTest, NeedsTwoDistinctPlayers) {
    const GameParameters parameters{};
    const AppPlayerData twins[] = {{.id = k_ada}, {.id = k_ada}};
    // A count of 1 passes only the first twin, and a count of 2 passes both with their equal ids,
    // so the two refusals come in the order of the two expected lines.
    for (const int count : {1, 2}) {
        entry::StartGame(&parameters, count, twins, 1);
        EXPECT_THAT(m_driver.Pump(), IsEmpty());
    }
    EXPECT_THAT(m_driver.debugLines, ElementsAre(HasSubstr("two players"), HasSubstr("two different ids")));
}

TEST_F(MatchTest, AnswersTheQueriesAboutPlayersAndPlaces) {
    StartUntilAsked({.parameters = {.scenario = 1, .deckCount = 2}});
    const GamePlayerInfo info = Ask<GamePlayerInfo>(entry::GetGamePlayerInfo, k_bo).value();
    EXPECT_THAT(info, testing::FieldsAre(k_bo, ToUnsigned(EPlayer::US), 0, 3, 4, DisplayName("Bo")));
    EXPECT_THAT(Ask<GamePlayerHandState>(entry::GetGamePlayerHandState, k_ada).value(),
                testing::FieldsAre(k_ada, 1, 9, 0, 0));
    EXPECT_THAT(Ask<GamePlayerCountryState>(entry::GetGamePlayerCountryState, k_ada).value(),
                testing::FieldsAre(k_ada, 5, 1));
    EXPECT_THAT(Ask<GameData::GameDeckCounts>(entry::GetGameDeckCounts).value(), testing::FieldsAre(1, 2, 53, 0, 0));

    const int afghanistan = entry::GetInstanceID(InstanceType::Country, "Afghanistan");
    EXPECT_THAT(GetList(IdList::JihadistResourceCountries), ElementsAre(afghanistan));
    EXPECT_THAT(GetList(IdList::JihadistGovernanceCountries), SizeIs(5));
    EXPECT_THAT(GetList(IdList::USGovernanceCountries), SizeIs(4));
    EXPECT_THAT(GetList(IdList::USResourceCountries), IsEmpty());

    // The Troop Track has an instance id of the country type and can hold troops, yet it is left
    // out of the list of countries.
    const int troopTrack = entry::GetInstanceID(InstanceType::Country, "Troop Track");
    const auto liesIn = [](int place) { return Field(&GameData::TokenData::assigned_country_instance_id, place); };
    EXPECT_THAT(GetList(TokenList::CellsWithCountries), Contains(liesIn(afghanistan)).Times(4));
    EXPECT_THAT(GetList(TokenList::TroopsWithPlaces), Contains(liesIn(troopTrack)).Times(12));
    EXPECT_THAT(GetList(IdList::Countries), testing::Not(Contains(troopTrack)));
}

TEST_F(MatchTest, AnswersNothingAboutWhatItDoesNotKnow) {
    StartUntilAsked();
    constexpr int k_velmora = 157;
    // The third id is 157 + 65536 = 65693, which has the same low 16 bits as 157 and would pass
    // for it if a query cut ids down to 16 bits. The last is a real place without country data.
    for (const int id : {0, -1, k_velmora + 0x10000, entry::GetInstanceID(InstanceType::Country, "Troop Track")}) {
        EXPECT_FALSE(Ask<GameData::CardData>(entry::GetInstanceData, InstanceType::Card, id));
        EXPECT_FALSE(Ask<GameData::CountryData>(entry::GetInstanceData, InstanceType::Country, id));
        EXPECT_FALSE(Ask<GameData::TokenData>(entry::GetInstanceData, InstanceType::Token, id));
        EXPECT_FALSE(Ask<GamePlayerInfo>(entry::GetGamePlayerInfo, id));
        EXPECT_THAT(GetList(IdList::Hand, id), IsEmpty());
    }
    // The count itself is the first index past the end of the log.
    EXPECT_FALSE(Ask<GameEvent::OutputMessage>(entry::GetOutputMessageLogAtIndex, entry::GetOutputMessageLogCount()));
}

TEST_F(MatchTest, PickingACardUpAndPuttingItBackIsNoMove) {
    StartUntilAsked();
    // A copy is needed because the driver's list changes with the choice that follows.
    const OptionList hand = m_driver.list;
    m_driver.Choose(2);
    // While a card is up, all options carry its id, the one that puts it back included.
    EXPECT_THAT(m_driver.list.options, Each(Field(&GameOption::selectionID, hand.options[2].selectionID)));

    // The hand comes back in both ways: at once through the forced update, or with the next pump,
    // which then delivers no events. Each round ends with the card up again, so the final check
    // also holds with a card in the air.
    for (const bool bForced : {true, false}) {
        m_driver.Choose(SelectionHint::PutBackCard);
        if (bForced)
            entry::ForceUpdateStateMachineInput(nullptr, 0);
        else
            EXPECT_THAT(m_driver.Pump(), IsEmpty());
        EXPECT_THAT(m_driver.list.options, SizeIs(hand.options.size()));
        m_driver.Choose(2);
    }
    EXPECT_FALSE(entry::HasTemporaryMoveBuffer());
}

TEST_F(MatchTest, ACommitSavesOnceAndCannotBeUndone) {
    StartUntilAsked({.second = PlayerType::AI});
    // Starting a game already makes a save, which would spoil the counts below.
    m_driver.saves.clear();
    // Nothing has been played yet, so this commit has nothing to save.
    m_driver.Commit();
    EXPECT_THAT(m_driver.saves, IsEmpty());

    PlayAnyCard(SelectionHint::PlayForReserves);
    m_driver.Commit();
    // The second commit finds no new move and must not add a second save.
    m_driver.Commit();
    // The picture is taken after the commits, so the undo is compared with the committed board and
    // not with the opening.
    const BoardPicture committed;
    m_driver.Undo();
    EXPECT_EQ(BoardPicture().GetFacts(), committed.GetFacts());

    ASSERT_THAT(m_driver.saves, SizeIs(1));
    const ShortSaveStruct& summary = m_driver.saves[0].summary;
    EXPECT_EQ(summary.player2Name.GetText(), "Bo");
    EXPECT_EQ(summary.player2Side, EPlayer::US);
    EXPECT_EQ(summary.player1State, 1);
    EXPECT_EQ(summary.player2State, 2);
    EXPECT_EQ(summary.roundNumber, 1);
    EXPECT_EQ(summary.savedDataSize, std::ssize(m_driver.saves[0].worldData));
}

TEST_F(MatchTest, AGameOfComputersIsSavedAtTheEndOfEachTurn) {
    m_driver.Start({PlayerType::Bot, PlayerType::Bot});
    m_driver.PlayToEnd(m_random);
    // A game that ends in turn 3 must leave three saves, with the round numbers 1, 2 and 3 in that
    // order.
    ASSERT_THAT(m_driver.saves, SizeIs(GetInstance<GameData::WorldData>().turnNumber));
    for (int turn = 1; const SaveImage& save : m_driver.saves)
        EXPECT_EQ(save.summary.roundNumber, turn++);
}

TEST_F(MatchTest, NothingHiddenIsShownAndNobodyElseActsWhileAMoveCanBeUndone) {
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        m_driver.Start({PlayerType::Human, PlayerType::Bot, seed});
        for (int frame = 0; !m_driver.gameOver; ++frame) {
            ASSERT_LT(frame, GameDriver::k_frameLimit);
            for (const ReceivedEvent& event : m_driver.Pump()) {
                const auto move = event.As<GameEvent::OutputEventAnimationCard>();
                const auto choice = event.As<GameEvent::PlayerSelectedOption>();
                // An event is final if it shows a card leaving the draw pile, a card arriving
                // among the revealed ones, or a choice by the bot. Taking a move back after one of
                // these would let the player keep what was seen, so none may arrive while a move
                // can be undone.
                const bool bFinal = (move && (move->animation_source_location == BoardLocation::DrawPile ||
                                              move->animation_destination_location == BoardLocation::RevealCards)) ||
                                    (choice && choice->selection_player_index == k_bo);
                ASSERT_FALSE(bFinal && entry::HasTemporaryMoveBuffer());
            }
            // The game stands still until the commit is given, so another pump brings nothing.
            if (m_driver.commitRequested) {
                EXPECT_THAT(m_driver.Pump(), IsEmpty());
            }
            if (m_driver.commitRequested || !m_driver.list.options.empty())
                m_driver.Answer(m_random);
        }
    }
}

TEST_F(MatchTest, AWinningMoveCanBeUndoneUntilItIsCommitted) {
    // Looks for a seed whose game ends on a move that is still open to undo. A game that ends with
    // nothing to undo leads to the next seed, and the search gives up after 100 of them.
    for (std::uint32_t seed = 0; !entry::HasTemporaryMoveBuffer(); ++seed) {
        ASSERT_LT(seed, 100u);
        StartUntilAsked({.seed = seed, .parameters = {.deckCount = 3}});
        for (int answers = 0; !m_driver.gameOver && answers < GameDriver::k_frameLimit; ++answers) {
            m_driver.Answer(m_random);
            m_driver.PumpUntilAsked();
        }
    }
    // The undo has to lead back from the finished game to an open choice, from which the game can
    // be played to its end again.
    m_driver.Undo();
    EXPECT_THAT(m_driver.list.options, testing::Not(IsEmpty()));
    m_driver.PlayToEnd(m_random);
    EXPECT_TRUE(m_driver.gameOver);
}

TEST_F(MatchTest, AHotseatGameIsHandedOverOnlyWhenAllIsDeliveredAndCommitted) {
    m_driver.Start({.parameters = {.chooseSidesMethod = EChooseSidesMethod::CREATORUS}});
    EXPECT_TRUE(entry::GetIsHotseatGame());
    // The creator takes the US, so the second seat is the Jihadist and is the first to be asked to
    // the screen.
    EXPECT_EQ(entry::GetNewLocalPlayerID(), k_bo);
    int handOvers = 0;
    for (int frame = 0; !m_driver.gameOver; ++frame) {
        ASSERT_LT(frame, GameDriver::k_frameLimit);
        // The index is read before the pump because the hand-over happens inside it and shows only
        // as a change of this value.
        const int before = entry::GetLocalPlayerIndex();
        const std::vector<ReceivedEvent> batch = m_driver.Pump();
        if (entry::GetLocalPlayerIndex() != before) {
            ++handOvers;
            // The pump that changes the player delivers nothing else, and no choice is open yet.
            // The earlier player's events, options and undoable moves are all dealt with before
            // the screen passes on.
            EXPECT_THAT(batch, IsEmpty());
            EXPECT_THAT(m_driver.list.options, IsEmpty());
            EXPECT_FALSE(entry::HasTemporaryMoveBuffer());
            EXPECT_EQ(entry::GetNewLocalPlayerID(), entry::GetLocalPlayerIndex());
        }
        if (m_driver.commitRequested || !m_driver.list.options.empty())
            m_driver.Answer(m_random);
    }
    // More than one means that the screen went over and came back at least once.
    EXPECT_GT(handOvers, 1);
}

TEST_F(MatchTest, AGameWithTheBotOnEitherSeatIsAnAutomataGameEvenAgainstTheAI) {
    const std::pair<PlayerType, PlayerType> seats[] = {{PlayerType::Bot, PlayerType::AI},
                                                       {PlayerType::AI, PlayerType::Bot}};
    for (const auto& [first, second] : seats) {
        m_driver.Start({first, second});
        EXPECT_TRUE(entry::GetIsAutomataGame());
    }
}

TEST_F(MatchTest, TheAIShowsItsProgressWhileItThinks) {
    m_driver.Start({PlayerType::AI, PlayerType::Human});
    EXPECT_FALSE(entry::GetIsAutomataGame());
    std::vector<float> progress;
    // Runs until the AI's first choice is delivered, with one reading for each pump in which it is
    // thinking.
    for (int frame = 0;
         !testing::Value(m_driver.events, Contains(Field(&ReceivedEvent::id, GameEventID::PlayerSelectedOption)));
         ++frame) {
        ASSERT_LT(frame, GameDriver::k_frameLimit);
        m_driver.Pump();
        if (const auto state = Ask<GamePlayerAIState>(entry::GetGamePlayerAIState, k_ada); state->isAIThinking)
            progress.push_back(state->aiThinkingPercentage);
        // The human seat answers too, with zeros in place of an error.
        EXPECT_THAT(Ask<GamePlayerAIState>(entry::GetGamePlayerAIState, k_bo).value(),
                    testing::FieldsAre(k_bo, 0, 0, 0));
    }
    ASSERT_THAT(progress, SizeIs(testing::Gt(3)));
    // Finds the first neighbours where the earlier value is not smaller, so 10, 20, 20 would stop
    // at the pair of 20s. Reaching the end proves that progress rises strictly.
    EXPECT_EQ(std::ranges::adjacent_find(progress, std::greater_equal()), progress.end());
    EXPECT_LT(progress.back(), 100);
    EXPECT_FALSE(Ask<GamePlayerAIState>(entry::GetGamePlayerAIState, k_ada)->isAIThinking);
}

TEST_F(MatchTest, BadWorldDataIsReportedAndStartsNoGame) {
    StartUntilAsked();
    // The save made at the start serves as the undamaged pattern. It is copied, so later changes
    // to the driver's list do not touch it.
    const SaveImage good = m_driver.saves.at(0);
    const World world = LoadWorld(GetScriptsIn(GetScriptFolder()));
    // Makes damage that lies in the content alone. The save is read into a match, changed and
    // written again, so its version and checksum fit and only the check of the game itself can
    // refuse it. The inner function copies the change because the parameter is gone by the time it
    // runs, while the world outlives it.
    const auto forge = [&](void (*change)(MatchState&)) {
        return [&, change](SaveImage& image) {
            SavedMatch match = ReadWorldData(world, image.worldData, k_worldDataVersion);
            change(match.state);
            image.worldData = WriteWorldData(world, match);
        };
    };
    const std::pair<std::function<void(SaveImage&)>, const char*> cases[] = {
        {[](SaveImage& image) { ++image.summary.worldDataVersion; }, "version"},
        {[](SaveImage& image) { image.worldData.front() ^= std::byte{2}; }, "version"},
        {[](SaveImage& image) { image.worldData.clear(); }, "too short"},
        {[](SaveImage& image) { image.worldData.pop_back(); }, "checksum"},
        {[](SaveImage& image) { image.worldData[100] ^= std::byte{1}; }, "checksum"},
        {[](SaveImage& image) { image.worldData = SealWorldData({}); }, "does not hold a game"},
        {forge([](MatchState& state) { state.position.cards[0] = state.position.cards[1]; }), "does not hold a game"},
        {forge([](MatchState& state) { state.agenda.push_back(PresentCard{CardId::Last}); }), "does not hold a game"},
        {forge([](MatchState& state) { state.agenda.clear(); }), "does not hold a game"},
    };
    for (const auto& [damage, reason] : cases) {
        // The damage is done to a fresh copy, so it does not add up from case to case.
        SaveImage image = good;
        damage(image);
        m_driver.Resume(image);
        // The exchange empties the lines, so the next case sees only its own reason.
        EXPECT_THAT(std::exchange(m_driver.debugLines, {}), ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(m_driver.Pump(), IsEmpty());
        // The failed resume also ends the game that was running, so not even the countries can be
        // listed.
        EXPECT_THAT(GetList(IdList::Countries), IsEmpty());
    }
}

} // namespace
} // namespace standin

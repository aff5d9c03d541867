#include "board/animation/KestrovanAnimationLocator.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/cards/KestrovanCardStateIndicator.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/widgets/Image.h"
#include "framework/animation/AnimateObject.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

#include <fmt/format.h>

#include <map>

namespace kestrovan {
namespace {

using GameEvent::AssignToken;
using GameEvent::OutputEventAnimationCard;
using GameEvent::OutputEventAnimationToken;

// The location kind of a country on the map in a move event, where the instance id then names the
// country.
constexpr std::uint32_t k_map = 11;

// Builds a token's move from one location to another, each given as a kind and an instance id,
// with the effect, the hint and the extra data left at 0.
OutputEventAnimationToken Move(std::int32_t token, std::uint32_t fromKind, std::uint32_t fromID, std::uint32_t toKind,
                               std::uint32_t toID) {
    return {.token_instance_id = token,
            .effect_type = 0,
            .animation_hint = 0,
            .animation_source_location = fromKind,
            .animation_source_instance_id = fromID,
            .animation_destination_location = toKind,
            .animation_destination_instance_id = toID,
            .extra_data = 0};
}

class BoardAnimationTest : public BoardPiecesFixture {
protected:
    BoardAnimationTest() {
        // The fastest setting, to keep the tests short. A test about slow flights sets its own
        // value before it starts the game.
        m_engine.GetServices().Get<engine::SettingsStore>().SetInt(KestrovanAnimationManager::k_speedSetting, 2);
        SetToken(401, TokenType::Cell);
        SetToken(402, TokenType::Cell, 1);
        SetToken(403, TokenType::Plot, 2);
        SetToken(405, TokenType::BiometricsMarker);
    }

    KestrovanAnimationManager& GetManager() const { return *m_game->GetRefs().m_AnimationManager; }

    /// Steps until the token has nothing more to animate, noting each place where its placeholder waited.
    std::vector<std::string> FollowToken(std::int32_t id, int frameLimit = 2000) {
        std::vector<std::string> places;
        AnimateObject* animate = FindToken(id)->GetObject().GetComponent<AnimateObject>();
        for (int frame = 0; frame < frameLimit; ++frame) {
            // Looked at before each step, so a placeholder that is there when the call begins is
            // noted too. A place is added just when it differs from the one before, so a wait of
            // many frames gives one entry.
            if (const engine::SceneObject* placeholder = animate->GetPlaceholder(false)) {
                if (places.empty() || places.back() != PlaceOf(placeholder))
                    places.push_back(PlaceOf(placeholder));
            }
            // The first frames are let pass without this check, to give a move that was just
            // delivered time to start. Reaching the frame limit is no failure here: the caller
            // sees it in the places or in where the token lies.
            if (frame > 2 && !animate->IsAnimating() && GetManager().GetRunningCount() == 0 &&
                GetManager().GetQueuedCount() == 0)
                break;
            m_engine.Step();
        }
        return places;
    }

    /// Every token, governance token and card with where it lies and how it shows.
    std::map<std::string, std::string> Snapshot() const {
        // Pieces are written as text under a name, so two boards compare with one equality and a
        // mismatch prints the piece that differs. A missing piece is entered as "none" or "-" and
        // so counts as a difference as well.
        std::map<std::string, std::string> board;
        for (const std::int32_t id : {401, 402, 403, 405}) {
            const KestrovanToken* token = FindToken(id);
            board[fmt::format("token {}", id)] =
                token ? fmt::format("{} {} {}", PlaceOf(&token->GetObject()), token->IsTokenFacedown(),
                                    token->GetObject().IsActiveSelf())
                      : "none";
        }
        for (const std::int32_t id : {k_unitedStates, k_philippines, k_iraq, k_canada}) {
            const KestrovanCountry* country = FindCountry(id);
            const engine::SceneObject* governance = country ? country->GetGovernanceToken() : nullptr;
            const engine::SceneObject* posture = country ? country->GetPostureToken() : nullptr;
            board[fmt::format("country {}", id)] =
                fmt::format("{} / {}", governance ? PlaceOf(governance) : "-", posture ? PlaceOf(posture) : "-");
        }
        for (const std::int32_t id : {101, 102}) {
            const engine::SceneObject* card = m_game->GetRefs().m_CardManager->GetCardFromInstanceID(id, false);
            board[fmt::format("card {}", id)] =
                card ? fmt::format("{} {}", PlaceOf(card), card->GetComponent<KestrovanCard>()->IsShowingCardBack())
                     : "none";
        }
        return board;
    }

    void SetCards() {
        for (const std::int16_t id : {101, 102})
            SetCard(id);
    }

    void SetRestingBoard() {
        // The cards' data and the lists are set before the game starts, and they stay the same
        // through later moves, so a rebuild has to come back to this very board.
        SetCards();
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<std::int32_t>{101, 102}, IdList::Hand);
        // The second cell is in the list of available cells but has a country assigned, and the
        // country wins: it lies in Iraq and not on the track.
        SetTokenList(TokenList::AvailableCells, {{.token_instance_id = 401, .token_type = TokenType::Cell},
                                                 {.token_instance_id = 402,
                                                  .token_type = TokenType::Cell,
                                                  .token_facedown = 1,
                                                  .assigned_country_instance_id = k_iraq}});
        SetTokenList(TokenList::AvailablePlots, {{.token_instance_id = 403,
                                                  .token_owner_instance_id = k_opponentInstance,
                                                  .token_type = TokenType::Plot,
                                                  .token_subtype = 2,
                                                  .token_facedown = 1}});
        SetTokenList(TokenList::EventMarkers, {{.token_instance_id = 405, .token_type = TokenType::BiometricsMarker}});
    }
};

TEST_F(BoardAnimationTest, ACellBetweenTheUnitedStatesAndThePhilippinesWrapsAroundTheMap) {
    // Slowly, so that the short first leg from the Philippines to the edge lasts more than the frame of its start.
    m_engine.GetServices().Get<engine::SettingsStore>().SetInt(KestrovanAnimationManager::k_speedSetting, 0);
    Start();
    struct Row {
        std::int32_t from;
        std::int32_t to;
        std::vector<std::string> waits;
    };
    // The waits are the places of the placeholders in order. A trip between the United States and
    // the Philippines has two, the edge and then the country, while other trips have the
    // destination alone.
    const Row rows[] = {
        // The first leg ends off the edge on the cell's own side; the second starts off the other edge.
        {k_unitedStates, k_philippines, {"Map/US Offscreen Travel", "Country Philippines/Cells"}},
        {k_philippines, k_unitedStates, {"Map/Philippines Offscreen Travel", "Country United States/Cells"}},
        {k_unitedStates, k_canada, {"Country Canada/Cells"}},
        {k_canada, k_iraq, {"Country Iraq/Cells"}},
    };
    for (const Row& row : rows) {
        // Puts the cell at the row's start without a flight, wherever the row before left it.
        Deliver(AssignToken{row.from, 401, 0, 0});
        ASSERT_EQ(PlaceOfToken(401), "Country " + FindCountry(row.from)->GetCountryName() + "/Cells");
        Deliver(Move(401, k_map, static_cast<std::uint32_t>(row.from), k_map, static_cast<std::uint32_t>(row.to)));
        const auto waits = FollowToken(401);
        EXPECT_EQ(waits, row.waits) << row.from << " to " << row.to;
        EXPECT_EQ(PlaceOfToken(401), row.waits.back()) << row.from << " to " << row.to;
    }
}

TEST_F(BoardAnimationTest, ACellParkedDuringTheFirstLegOfTheWrapStaysWhereTheRebuildPutsIt) {
    Start();
    Deliver(AssignToken{k_unitedStates, 401, 0, 0});
    // The list says Canada while the move below says the Philippines, so the cell's final place
    // tells which of the two the rebuild followed.
    SetTokenList(TokenList::CellsInPlay,
                 {{.token_instance_id = 401, .token_type = TokenType::Cell, .assigned_country_instance_id = k_canada}});
    Deliver(Move(401, k_map, k_unitedStates, k_map, k_philippines));
    // Two frames bring the cell into its first leg, and the check below makes sure that the
    // rebuild really interrupts a flight.
    m_engine.Step(2);
    ASSERT_TRUE(FindToken(401)->GetObject().GetComponent<AnimateObject>()->IsAnimating());
    m_game->RebuildGame();
    // Leaves time for a second leg that outlived the rebuild to carry the cell away, which the
    // checks below would show.
    m_engine.Step(10);
    EXPECT_EQ(PlaceOfToken(401), "Country Canada/Cells");
    EXPECT_FALSE(FindToken(401)->GetObject().GetComponent<AnimateObject>()->IsAnimating());
}

TEST_F(BoardAnimationTest, AReportedMoveTakesTheTravelMarkOffTheToken) {
    Start();
    const auto mark = [&] {
        return FindToken(401)->GetObject().FindChild("Travel")->GetComponent<engine::Image>()->GetColor();
    };
    Deliver(AssignToken{k_unitedStates, 401, 0, 0});
    // The plain colour is read from the token itself before it is marked, so the test depends on
    // no fixed colour.
    const engine::Color unmarked = mark();
    // A direct move, and the way round the map, whose first leg heads for the edge and not for the destination.
    for (const std::int32_t to : {k_canada, k_philippines}) {
        Deliver(AssignToken{k_unitedStates, 401, 0, 0});
        FindToken(401)->SetTravelColor(KestrovanToken::k_travelLeaving);
        ASSERT_NE(mark(), unmarked);
        Deliver(Move(401, k_map, k_unitedStates, k_map, static_cast<std::uint32_t>(to)));
        // Checked right after the delivery, before FollowToken runs the flight: the report of the
        // move clears the mark, not the arrival.
        EXPECT_EQ(mark(), unmarked) << to;
        // Ends this flight, so that the next row assigns a token at rest.
        FollowToken(401);
    }
}

TEST_F(BoardAnimationTest, ACellWhoseWayRoundTheMapLacksAnEdgeGoesStraightThroughAPlaceholder) {
    Start();
    // Takes away the edge that the first leg would head for, which leaves the wrap without its way
    // out.
    GetManager().m_LocatorUsCellOffscreenTravel = {};
    Deliver(AssignToken{k_unitedStates, 401, 0, 0});
    Deliver(Move(401, k_map, k_unitedStates, k_map, k_philippines));
    // Read before the flight is followed, as the entry belongs to the move under way.
    const AnimationEntry* entry =
        GetManager().GetCurrentAnimationEntry(FindToken(401)->GetObject().GetComponent<AnimateObject>());
    ASSERT_NE(entry, nullptr);
    // Started toward its placeholder, the move names the country that it ends in.
    EXPECT_EQ(entry->m_DestinationLocatorIndex, static_cast<std::int32_t>(k_map));
    EXPECT_EQ(entry->m_DestinationLocatorInstanceID, k_philippines);
    // One place instead of two shows that the first leg was dropped and not merely sent elsewhere.
    EXPECT_THAT(FollowToken(401), testing::ElementsAre("Country Philippines/Cells"));
    EXPECT_EQ(PlaceOfToken(401), "Country Philippines/Cells");
}

TEST_F(BoardAnimationTest, ARebuildGivesTheSameBoardTwiceAndInTheMiddleOfAnimations) {
    SetRestingBoard();
    Start();
    const auto first = Snapshot();
    EXPECT_EQ(first.at("token 401"), "Track AvailableCells/Section 0 false true");
    EXPECT_EQ(first.at("token 402"), "Country Iraq/Cells true true");
    EXPECT_EQ(first.at("token 403"), "Board Canvas/Available Plots true true");
    EXPECT_EQ(first.at("token 405"), "Event Markers/markers-us-permanent false true");
    EXPECT_EQ(first.at("card 101"), "Board Canvas/Hand false");
    // A rebuild over a board at rest must change nothing: no piece doubled, moved or turned over.
    m_game->RebuildGame();
    EXPECT_EQ(Snapshot(), first);

    // Moves under way, a card to the discard pile among them, are parked and placed again by the rebuild.
    Deliver(
        Move(401, 13, 0, k_map, k_iraq), Move(403, 15, 0, k_map, k_iraq),
        OutputEventAnimationCard{101, BoardLocation::PlayerHand, k_localInstance, BoardLocation::DiscardedCards, 0, 0});
    m_engine.Step(2);
    // Guards the point of the test: with nothing running, the rebuild would meet a resting board
    // again.
    ASSERT_GT(GetManager().GetRunningCount(), 0u);
    m_game->RebuildGame();
    // Whatever still runs after the rebuild is let end before the snapshots are compared. The
    // lists never heard of the moves, so the first board is the right one.
    ASSERT_TRUE(m_engine.StepUntil([&] { return GetManager().GetRunningCount() == 0; }, 2000));
    EXPECT_EQ(Snapshot(), first);
}

TEST_F(BoardAnimationTest, ACounterThatTheRebuildParkedReachesTheMapSoonEvenAtTheSlowestSpeed) {
    // The rebuild parks the available cell in its track's section, whose layout held it there for ever while its move
    // to the map stayed under it, and with it the game, which waits for every animation to end.
    m_engine.GetServices().Get<engine::SettingsStore>().SetInt(KestrovanAnimationManager::k_speedSetting, 0);
    SetRestingBoard();
    Start();
    // This second build is what parks the cell in the section, the state that the move below has
    // to start from.
    m_game->RebuildGame();
    ASSERT_EQ(PlaceOfToken(401), "Track AvailableCells/Section 0");

    // The pause is delivered behind the move and holds the game's events until the animations end,
    // so the gate tells when the flight is over.
    Deliver(Move(401, KestrovanAnimationManager::k_animLocationAvailableCellTrack, 0, k_map, k_iraq),
            GameEvent::OutputEventPause{PauseType::UntilAllAnimationsEnd, 0, 0});
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::AnimationPause);
    // It flies above the board, out of the section whose layout would keep it in its cell.
    EXPECT_EQ(PlaceOfToken(401), "Board Canvas/Animation Layer");
    // Two and a half seconds, the time in which the slowest card crosses the whole board.
    ASSERT_TRUE(m_engine.StepUntil([&] { return m_game->GetPumpGate() != PumpGate::AnimationPause; }, 125));
    // The gate alone could open with the cell in the wrong place, so the arrival is checked too.
    EXPECT_EQ(PlaceOfToken(401), "Country Iraq/Cells");
    EXPECT_THAT(m_engine.GetWarnings(), testing::IsEmpty());
}

TEST_F(BoardAnimationTest, TheSpeedSettingSetsTheRatesAndThePause) {
    Start();
    struct Row {
        std::optional<int> setting;
        float card;
        float token;
        float pause;
    };
    // Settings outside 0 to 2 are brought to the nearer end, so -1 acts as 0 and 5 as 2, and a
    // missing one acts as 0. The pause goes evenly from 3 down to 0.75, so the middle setting
    // gives 3 - 2.25 / 2 = 1.875.
    const Row rows[] = {{std::nullopt, 0.75f, 0.05f, 3}, {-1, 0.75f, 0.05f, 3},    {0, 0.75f, 0.05f, 3},
                        {1, 2.0f, 0.15f, 1.875f},        {2, 3.25f, 0.25f, 0.75f}, {5, 3.25f, 0.25f, 0.75f}};
    auto& settings = m_engine.GetServices().Get<engine::SettingsStore>();
    // The fixture has already stored a speed, so the row without a setting has to delete the key
    // to get the default.
    for (const Row& row : rows) {
        if (row.setting)
            settings.SetInt(KestrovanAnimationManager::k_speedSetting, *row.setting);
        else
            settings.DeleteKey(KestrovanAnimationManager::k_speedSetting);
        EXPECT_FLOAT_EQ(GetManager().AdjustAnimationPauseTime(0.75f, 3), row.pause) << row.setting.value_or(-99);
        // The rates are worked out here from the speed that the manager reports: at speed 1 a card
        // has 0.75 + 1.25 = 2.0 and a token 0.05 + 0.1 = 0.15.
        const float cardFactor = 0.75f + 1.25f * static_cast<float>(GetManager().GetAnimationSpeed());
        EXPECT_FLOAT_EQ(cardFactor, row.card);
        EXPECT_FLOAT_EQ(0.05f + 0.1f * static_cast<float>(GetManager().GetAnimationSpeed()), row.token);
    }
}

TEST_F(BoardAnimationTest, AnOpponentsCardIsAnnouncedWithItsBadge) {
    SetCards();
    Start();
    struct Row {
        std::int32_t hint;
        std::int32_t destinationOwner;
        bool bAnnounced;
    };
    // The owner of the destination hand decides whether the local player is involved. The hint
    // 0x8302 has bit 1 set, which announces the card, and holds 3 in bits 8 to 14.
    const Row rows[] = {
        {0x1, k_opponentInstance, true},    // bit 0: announced when the local player is not involved
        {0x1, k_localInstance, false},      // ... and not when it is
        {0x2, k_localInstance, true},       // bit 1: always
        {0x8302, k_opponentInstance, true}, // with the badge of state 3
        {0, k_localInstance, false},
    };
    m_game->GetRefs().m_AnimationManager->SetAnimationLocator(
        1, k_opponentInstance,
        m_game->GetRefs().m_LocatorDiscardPile.Get()); // a hand on the status bar
    for (const Row& row : rows) {
        m_game->GetRefs().m_AnimationManager->SetAnimationLocator(3, 0, m_game->GetRefs().m_LocatorRemovedPile.Get());
        Deliver(OutputEventAnimationCard{101, BoardLocation::DrawPile, 0, BoardLocation::PlayerHand,
                                         row.destinationOwner, row.hint});

        const AnimateObject* card =
            m_game->GetRefs().m_CardManager->GetCardFromInstanceID(101, false)->GetComponent<AnimateObject>();
        const AnimationEntry* entry = GetManager().GetCurrentAnimationEntry(card);
        ASSERT_NE(entry, nullptr) << row.hint;
        // An announced card heads for location 9 first, so the entry's destination right after the
        // delivery tells whether there is an announcement.
        EXPECT_EQ(entry->m_DestinationLocatorIndex == 9, row.bAnnounced) << fmt::format("{:#x}", row.hint);
        // The entry keeps the upper part of the hint for the badge and drops the low announcement
        // bits, so 0x8302 leaves 0x8300 and 0x1 or 0x2 leaves 0.
        EXPECT_EQ(entry->m_AnimationFlags, row.hint == 0x8302 ? 0x8300u : 0u) << fmt::format("{:#x}", row.hint);
        if (row.hint == 0x8302) {
            // The badge comes at the announcement, with the state of bits 8 to 14, and travels on with the card.
            const auto badge = [&]() -> const KestrovanCardStateIndicator* {
                // Looks through the card's direct children at each call, since the badge comes and
                // goes during the flight. Null means that the card wears none.
                const engine::SceneObject& object = card->GetObject();
                for (int i = 0; i < object.GetChildCount(); ++i) {
                    if (const auto* found = object.GetChild(i)->GetComponent<KestrovanCardStateIndicator>())
                        return found;
                }
                return nullptr;
            };
            ASSERT_TRUE(m_engine.StepUntil([&] { return badge() != nullptr; }, 400));
            // States count from 1 and the indicators from 0, so state 3 lights the indicator at
            // index 2.
            EXPECT_TRUE(badge()->m_CardStateIndicators.at(2)->IsActiveSelf());
            EXPECT_FALSE(badge()->m_CardStateIndicators.at(0)->IsActiveSelf());
            // With nothing running any more the card has passed the announcement and reached the
            // hand.
            ASSERT_TRUE(m_engine.StepUntil([&] { return GetManager().GetRunningCount() == 0; }, 800));
            EXPECT_EQ(badge(), nullptr) << "the badge goes with the final placement";
        }
        // The rows share one card, so its flight has to end and the queue be empty before the next
        // row sends it off again.
        ASSERT_TRUE(m_engine.StepUntil(
            [&] { return GetManager().GetRunningCount() == 0 && GetManager().GetQueuedCount() == 0; }, 800));
    }
}

} // namespace
} // namespace kestrovan

#include "board/cards/CardRowLayout.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "engine/ui/canvas/RectTransform.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

namespace kestrovan {
namespace {

class HandLayoutTest : public BoardPiecesFixture {
protected:
    /// The first call opens the game; a later one rebuilds the board with the new hand.
    void DealHand(int count) {
        // Ids run on from 101 in hand order, so a hand of 3 is 101, 102, 103 and a test can
        // address the card at index i as 101 + i.
        std::vector<std::int32_t> hand;
        for (int i = 0; i < count; ++i) {
            const auto id = static_cast<std::int16_t>(101 + i);
            SetCard(id);
            hand.push_back(id);
        }
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, hand, IdList::Hand);
        if (m_game)
            m_game->RebuildGame();
        else
            Start();
    }

    engine::Rect BoundsOf(std::int32_t id) {
        engine::SceneObject& card = *m_game->GetRefs().m_CardManager->GetCardFromInstanceID(id, false);
        test::InputDriver::CenterOf(card);
        return engine::RectTransform::Of(card).GetScreenBounds();
    }
};

TEST_F(HandLayoutTest, EveryHandThatTheLibraryAllowsStaysInItsPlaceWithTheLeftOfEachCardShowing) {
    // From a single card to the largest hand the library deals (its resolve states cover 16).
    for (const int count : {1, 9, static_cast<int>(KestrovanGame::k_maxResolveCardCount)}) {
        SCOPED_TRACE(count);
        DealHand(count);
        engine::SceneObject& place = m_game->GetRefs().m_LocatorLocalPlayerHand->GetObject();
        test::InputDriver::CenterOf(place);
        const engine::Rect room = engine::RectTransform::Of(place).GetScreenBounds();
        // Negative until a card has been measured, so the spacing check starts with the second
        // card.
        float previousLeft = -1;
        for (int i = 0; i < count; ++i) {
            const engine::Rect card = BoundsOf(101 + i);
            EXPECT_GE(card.x, room.x) << i;
            EXPECT_LE(card.x + card.width, room.x + room.width) << i;
            EXPECT_GE(card.y, room.y) << i;
            EXPECT_LE(card.y + card.height, room.y + room.height) << i;
            // The card's number and side stand in its top-left corner, which the next card must leave uncovered.
            if (previousLeft >= 0) {
                EXPECT_GE(card.x - previousLeft, 40) << i;
            }
            previousLeft = card.x;
        }
        if (count == 1) {
            EXPECT_NEAR(BoundsOf(101).Center().x, room.Center().x, 1);
        }
    }
}

TEST_F(HandLayoutTest, ACardLandsInsideTheOtherPlacesAndTheDiscardTrayLaysItsCardsOutInARow) {
    for (const std::int16_t id : {101, 102, 103, 104})
        SetCard(id);
    m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<std::int32_t>{101}, IdList::FirstPlotCards);
    m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<std::int32_t>{102, 103, 104}, IdList::DiscardPile);
    // An empty hand: the call is here to start the game, after the two lists above are in place.
    DealHand(0);
    m_game->GetRefs().m_DiscardedCardsTray->GetObject().SetActive(true);
    const auto inside = [&](std::int32_t id, engine::SceneObject& place) {
        test::InputDriver::CenterOf(place);
        const engine::Rect room = engine::RectTransform::Of(place).GetScreenBounds();
        const engine::Rect card = BoundsOf(id);
        // The intersection equals the card only when no part of the card lies outside the place.
        EXPECT_EQ(room.Intersection(card), card) << id << " reaches out of " << place.GetName();
        return card;
    };
    const engine::Rect plot = inside(101, m_game->GetRefs().m_LocatorFirstPlotCards->GetObject());
    EXPECT_NEAR(
        plot.Center().x,
        engine::RectTransform::Of(m_game->GetRefs().m_LocatorFirstPlotCards->GetObject()).GetScreenBounds().Center().x,
        1);
    float left = 0;
    for (const std::int32_t id : {102, 103, 104}) {
        const engine::Rect card = inside(id, m_game->GetRefs().m_DiscardedCardsTray->GetObject());
        EXPECT_GT(card.x, left) << id << " lies on the card before it";
        // Holds the card's left edge plus 40, so the next card must start more than 40 further
        // right.
        left = card.x + 40;
    }
}

TEST(CardRowLayoutTest, CardsStandApartWhileTheyFitAndOverlapEvenlyOnceTheyDoNot) {
    struct Case {
        float room;
        int count;
        float step;
    };
    // The step is the distance between the left edges of neighbours: width plus gap while the row
    // fits, otherwise the room beside one card shared among count - 1 steps. For 16 cards in 980
    // that is (980 - 240) / 15 = 49.33.
    const Case cases[] = {
        {1000, 1, 244}, // one card: no neighbour to overlap
        {1000, 4, 244}, // 4 x 240 + 3 x 4 fits
        {1000, 5, 190}, // (1000 - 240) / 4
        {980, 16, 49.333f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CardRowLayout::GetStep(c.room, 240, c.count, 4), c.step, 0.01f) << c.room << " " << c.count;
}

} // namespace
} // namespace kestrovan

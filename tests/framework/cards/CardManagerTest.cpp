/*
 * Checks how cards are found, created and made selectable through the card manager. The registry
 * tests ask for cards by instance id and compare the object returned with the manager's creation
 * count. The selection tests first offer options through OfferedOptions, then update a card and
 * read its selectable flag and its highlight. Options must be offered before the update, since the
 * card's state is derived from the list as it stands then.
 */
#include "tests/framework/cards/CardFixture.h"
#include "tests/framework/dragdrop/OfferedOptions.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using enum SelectionHint;

using CardRegistry = CardFixture;

TEST_F(CardRegistry, CreatesOnlyWhenAskedAndFindsTheSameCardAgain) {
    // Counted before any creation, so that the later comparison shows a new card leaves nothing
    // behind directly under the canvas.
    const int roots = m_canvas.GetChildCount();
    EXPECT_EQ(m_cards.GetCardFromInstanceID(7, false), nullptr);
    EXPECT_EQ(m_cards.m_created, 0);
    EXPECT_EQ(m_hand.GetChildCount(), 0);

    engine::SceneObject* card = m_cards.GetCardFromInstanceID(7, true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(m_cards.GetCardFromInstanceID(7, false), card);
    // Asking for creation again gives the existing card; the count of 1 below shows that no second
    // one was built.
    EXPECT_EQ(m_cards.GetCardFromInstanceID(7, true), card);
    EXPECT_EQ(m_cards.m_created, 1);
    EXPECT_EQ(m_canvas.GetChildCount(), roots);

    // The wiring of a new card: its managers, its id and its owner, and it is not shown yet.
    const auto* drag = card->GetComponent<DragObject>();
    EXPECT_EQ(drag->GetAnimationManager(), &m_animations);
    EXPECT_EQ(drag->GetDragManager(), &m_drags);
    EXPECT_EQ(drag->GetDragSelectionID(), 7);
    EXPECT_EQ(card->GetComponent<CardObject>()->GetCardManager(), &m_cards);
    EXPECT_EQ(card->GetComponent<CardObject>()->GetCardInstanceID(), 7);
    EXPECT_FALSE(card->IsActiveSelf());

    // A card that its owner destroys is no longer found.
    card->DestroyNow();
    EXPECT_EQ(m_cards.GetCardFromInstanceID(7, false), nullptr);
}

TEST_F(CardRegistry, KeepsTemporaryCardsOutOfTheRegistry) {
    TestCard& registered = AddCard(3);
    // It has the id of a registered card on purpose: the lookup must go on finding the registered
    // one.
    engine::SceneObject* temporary = m_cards.CreateTemporaryCardFromInstanceID(3);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->GetName(), "Card 3 (temp)");
    EXPECT_EQ(m_cards.GetCardFromInstanceID(3, false), &registered.GetObject());

    m_cards.UpdateSelectionState(true, false);
    // Exactly one call also shows that creating and showing the card did not touch its selectable
    // state.
    EXPECT_EQ(registered.m_selectableCalls, 1);
    EXPECT_EQ(temporary->GetComponent<TestCard>()->m_selectableCalls, 0);

    m_cards.m_parent = nullptr;
    // The null from CreateCardFromInstanceID must be passed on, not renamed or finished as if it
    // were a card.
    EXPECT_EQ(m_cards.CreateTemporaryCardFromInstanceID(4), nullptr);
}

// Card 1 is offered an unknown hint, then JihadCell, then PickUpCard: the unknown one is passed
// over and red wins over the later green. Card 2 has only the unknown hint and card 3 has no
// option. Card 0 stays unselectable although PickUpCard is offered for id 0.
TEST_F(CardRegistry, MakesACardSelectableInTheColourOfItsFirstHintWithARow) {
    OfferedOptions offered(*this);
    // 0xA0FF has no row in the hint table; 0xA049 is a red one, 0xA010 a green one.
    offered.Offer({{static_cast<SelectionHint>(0xA0FF), 1},
                   {JihadCell, 1},
                   {PickUpCard, 1},
                   {static_cast<SelectionHint>(0xA0FF), 2},
                   {PickUpCard, 0}});
    struct Case {
        std::int32_t instanceID;
        bool bHighlight;
        bool bSelectable;
        engine::Color color;
    };
    const engine::Color red = engine::Color::FromBytes(255, 0, 0, 255);
    for (const auto [instanceID, bHighlight, bSelectable, color] :
         {Case{1, true, true, red}, Case{1, false, false, engine::Color::White()},
          Case{2, true, false, engine::Color::White()}, Case{3, true, false, engine::Color::White()},
          Case{0, true, false, engine::Color::White()}}) {
        SCOPED_TRACE(fmt::format("card {}, highlight {}", instanceID, bHighlight));
        TestCard& card = AddCard(instanceID);
        // Starts from the opposite state, so each case passes only if the update really changes
        // the card, in either direction.
        card.SetSelectable(!bSelectable, engine::Color::Black());
        card.UpdateSelectionState(bHighlight, false);
        EXPECT_EQ(card.IsSelectable(), bSelectable);
        const engine::SceneObject& highlight = *card.m_CardHighlight;
        EXPECT_EQ(highlight.IsActiveSelf(), bSelectable);
        // The colour matters only while the highlight shows; the white in the other cases is not
        // compared.
        if (bSelectable) {
            EXPECT_EQ(highlight.GetComponent<engine::Image>()->GetColor(), color);
        }
        // Id 1 comes twice. Destroying the card makes the next turn build a new one instead of
        // reusing this one.
        card.GetObject().DestroyNow();
    }
}

TEST_F(CardRegistry, LeavesACardThatIsMovingAsItIsWhenAsked) {
    OfferedOptions offered(*this);
    offered.Offer({{PickUpCard, 5}});
    TestCard& card = AddCard(5);
    ASSERT_TRUE(card.Magnify(false, false));
    ASSERT_TRUE(card.GetObject().GetComponent<DragObject>()->IsAnimating());

    // With true as second argument a card in flight is skipped, even though a matching option is
    // offered. The same call with false goes through during the same flight.
    card.UpdateSelectionState(true, true);
    EXPECT_FALSE(card.IsSelectable());
    card.UpdateSelectionState(true, false);
    EXPECT_TRUE(card.IsSelectable());
}

} // namespace
} // namespace kestrovan

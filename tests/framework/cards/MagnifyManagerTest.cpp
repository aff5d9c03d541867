/*
 * Follows a card through being magnified and put back, with the magnify manager, its panels and
 * the flights between the hand and the magnify place. The Magnify fixture fills the hand with
 * three cards and works on the middle one, noting the centre of its slot. Tests start a flight,
 * check the state at once, wait for the flight to end and check again. The trace from CardFixture
 * shows at which point of the change the callbacks run.
 */
#include "tests/framework/cards/CardFixture.h"

#include "tests/support/MathMatchers.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Magnify : public CardFixture {
protected:
    // The card under test has a neighbour on each side, so a return to the wrong sibling index or
    // a hand that closes up would show. The slot is measured once all three cards are laid out.
    Magnify() {
        AddCard(1);
        m_card = &AddCard(2);
        AddCard(3);
        m_trace.clear();
        m_slot = test::InputDriver::CenterOf(m_card->GetObject());
    }

    // The flag drops when the animation's end callback in TestCard calls FinishMagnify. The limit
    // of 500 turns a flight that never ends into a failed wait instead of a hang.
    [[nodiscard]] bool WaitForTheFlight() {
        return StepUntil([this] { return !m_card->IsMagnifying(); }, 500);
    }

    engine::Vector2 GetCenter() const { return test::InputDriver::CenterOf(m_card->GetObject()); }

    TestCard* m_card = nullptr;
    engine::Vector2 m_slot;
};

TEST_F(Magnify, FliesTheCardOverThePanelAndBackToItsSlot) {
    ASSERT_TRUE(m_card->Magnify(false, false));
    // The callback runs once the pause is on but while the card is still a child of the hand.
    EXPECT_THAT(m_trace, ElementsAre("magnify 2, paused true, moved false"));
    EXPECT_TRUE(m_card->IsMagnified());
    EXPECT_TRUE(m_card->IsMagnifying());
    EXPECT_EQ(m_magnify.GetMagnifiedCard(), m_card);
    EXPECT_TRUE(m_magnify.m_MagnifyCardPanel->IsActiveSelf());
    EXPECT_FALSE(m_magnify.m_MagnifyCardPanelOverride->IsActiveSelf());
    // Its placeholder keeps its slot, so the hand does not close up.
    EXPECT_EQ(m_hand.GetChild(1)->GetName(), "[return] Card 2");

    ASSERT_TRUE(WaitForTheFlight());
    EXPECT_TRUE(m_card->IsMagnified());
    EXPECT_THAT(GetCenter(), test::IsNear(engine::Vector2{950, 475}));

    m_trace.clear();
    ASSERT_TRUE(m_card->Unmagnify(false, false));
    // On the way back the pause is already off when the callback runs, and the card has not yet
    // returned to the hand.
    EXPECT_THAT(m_trace, ElementsAre("unmagnify 2, paused false, moved true"));
    EXPECT_FALSE(m_card->IsMagnified());
    // The two flags are independent: during the return flight the card no longer counts as
    // magnified but is still magnifying.
    EXPECT_TRUE(m_card->IsMagnifying());
    EXPECT_EQ(m_magnify.GetMagnifiedCard(), nullptr);
    EXPECT_FALSE(m_magnify.m_MagnifyCardPanel->IsActiveSelf());

    ASSERT_TRUE(WaitForTheFlight());
    EXPECT_EQ(m_card->GetObject().GetParent(), &m_hand);
    // Index 1 again, so the card has taken over the slot its placeholder kept.
    EXPECT_EQ(m_card->GetObject().GetSiblingIndex(), 1);
    EXPECT_THAT(GetCenter(), test::IsNear(m_slot));
}

TEST_F(Magnify, UsesTheTutorialPanelAndLayerWhileTheOverrideIsOn) {
    m_magnify.SetUseOverrideLayer(true);
    ASSERT_TRUE(m_card->Magnify(false, true));
    EXPECT_TRUE(m_magnify.m_MagnifyCardPanelOverride->IsActiveSelf());
    EXPECT_FALSE(m_magnify.m_MagnifyCardPanel->IsActiveSelf());
    ASSERT_TRUE(WaitForTheFlight());

    ASSERT_TRUE(m_card->Unmagnify(true, false));
    // The way back runs in the tutorial's layer.
    EXPECT_EQ(m_card->GetObject().GetParent(), &m_magnify.m_MagnifyCardOverrideLayer->GetObject());
    EXPECT_FALSE(m_magnify.m_MagnifyCardPanelOverride->IsActiveSelf());

    // Unmagnify has already hidden the panel, so it is shown by hand to give ForceOverrideLayerOff
    // something to hide.
    m_magnify.m_MagnifyCardPanelOverride->SetActive(true);
    m_magnify.ForceOverrideLayerOff();
    EXPECT_FALSE(m_magnify.m_MagnifyCardPanelOverride->IsActiveSelf());
}

TEST_F(Magnify, CountsACardWithoutAPlaceToFlyToAsMagnifiedUntilItIsPutBack) {
    // With no locator there is no flight to wait for: the magnify still succeeds, pauses the game
    // side and logs one error. Putting the card back then works as usual, with a flight.
    m_magnify.m_MagnifyCardLocator = nullptr;
    ASSERT_TRUE(m_card->Magnify(false, false));
    EXPECT_TRUE(m_card->IsMagnified());
    EXPECT_FALSE(m_card->IsMagnifying());
    EXPECT_TRUE(m_magnify.PauseForMagnifyManager());
    EXPECT_EQ(GetErrors().size(), 1);

    ASSERT_TRUE(m_card->Unmagnify(false, false));
    EXPECT_FALSE(m_magnify.PauseForMagnifyManager());
    EXPECT_FALSE(m_magnify.m_MagnifyCardPanel->IsActiveSelf());
    ASSERT_TRUE(WaitForTheFlight());
    EXPECT_EQ(m_card->GetObject().GetParent(), &m_hand);
}

TEST_F(Magnify, PutsBackOnlyTheMagnifiedCard) {
    TestCard& other = *m_cards.GetCardFromInstanceID(3, false)->GetComponent<TestCard>();
    // Refused with nothing magnified, and again below while a different card is magnified.
    EXPECT_FALSE(m_magnify.RemoveMagnifiedCard(other));
    ASSERT_TRUE(m_card->Magnify(false, false));
    m_trace.clear();
    EXPECT_FALSE(m_magnify.RemoveMagnifiedCard(other));
    // A refused removal fires no callback and leaves the panel of the magnified card showing.
    EXPECT_THAT(m_trace, IsEmpty());
    EXPECT_TRUE(m_magnify.m_MagnifyCardPanel->IsActiveSelf());

    // The base refuses a magnify, and so does a card without its drag companion.
    auto& plain = m_hand.CreateChild("Plain").AddComponent<CardObject>();
    EXPECT_FALSE(plain.Magnify(false, false));
    EXPECT_FALSE(plain.IsMagnified());
}

TEST_F(Magnify, HidesThePanelAtTheFirstFrame) {
    // A separate manager is needed because the fixture's own has already had its first frame.
    auto& magnify = m_canvas.CreateChild("Another").AddComponent<MagnifyManager>();
    engine::SceneObject& panel = m_canvas.CreateChild("Shown panel");
    magnify.m_MagnifyCardPanel = panel;
    Step();
    EXPECT_FALSE(panel.IsActiveSelf());
}

} // namespace
} // namespace kestrovan

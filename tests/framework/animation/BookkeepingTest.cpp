/*
 * Follows the animation manager's records through starts, queued moves, arrivals, placements and
 * destroyed objects. While a move runs or is queued, the bit of its destination is set, and a wait
 * can be raised for one destination or for all moves; PauseForAnimationManager stays true as long
 * as a wait is up. A traveller is lifted into the layer while a placeholder holds its place at the
 * destination. The tests check that bits and waits fall again however a move ends, as a wait left
 * up would never be released.
 */
#include "tests/framework/animation/AnimationFixture.h"

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bookkeeping : public AnimationFixture {
protected:
    // Goes through the manager's own mapping, in which kinds 32 apart share a bit, so expected
    // values fold in the same way.
    static constexpr std::uint64_t Bits(std::initializer_list<std::int32_t> kinds) {
        std::uint64_t bits = 0;
        for (const std::int32_t kind : kinds)
            bits |= AnimationManager::GetDestinationBit(kind);
        return bits;
    }

    /// Locators 100 units apart on a line: each animation below takes five frames.
    AnimationLocator& m_hand = AddLocator(1, {100, 0, 0});
    AnimationLocator& m_tray = AddLocator(2, {200, 0, 0});
    AnimationLocator& m_discard = AddLocator(3, {0, 100, 0});
    AnimateObject& m_first = AddObject("A");
    AnimateObject& m_second = AddObject("B", {100, 0, 0});
};

// A flag that is left raised holds the library for good, so every step checks them all.
TEST_F(Bookkeeping, DestinationBitsWaitFlagsAndCallbacksFollowEveryStep) {
    // With nothing under way a wait is refused, since no arrival would come to lower it.
    EXPECT_FALSE(m_manager.AddWaitForAllAnimation());
    EXPECT_FALSE(m_manager.AddWaitForDestination(1));

    ASSERT_TRUE(Start(m_first, 1));
    ASSERT_TRUE(Start(m_second, 2, 0.09f));
    EXPECT_TRUE(m_manager.QueueAnimation(&m_first, 1, 0, 3, 0, 0, {}, 0, 0));
    // B reports its begin at once, although its delay has yet to run out.
    EXPECT_THAT(TakeLog(), ElementsAre("begin A 1", "begin B 2"));
    // The queued move to 3 counts as well, both in the bits and in the number of entries below.
    EXPECT_EQ(m_manager.GetAnimationDestinationFlags(), Bits({1, 2, 3}));
    EXPECT_EQ(m_manager.CountCurrentAnimationEntriesToDestination(3), 1);
    EXPECT_FALSE(m_manager.AddWaitForDestination(0));
    EXPECT_TRUE(m_manager.AddWaitForDestination(2));
    EXPECT_TRUE(m_manager.AddWaitForAllAnimation());
    EXPECT_TRUE(m_manager.PauseForAnimationManager());

    // A arrives at the hand, and its queued move to the discard takes over the placeholder.
    engine::SceneObject* placeholder = m_first.GetPlaceholder(false);
    Step(5);
    EXPECT_THAT(TakeLog(), ElementsAre("end A 1", "begin A 3"));
    EXPECT_EQ(m_first.GetPlaceholder(false), placeholder);
    EXPECT_EQ(placeholder->GetParent(), &m_discard.GetObject());
    EXPECT_EQ(m_manager.GetAnimationDestinationFlags(), Bits({2, 3}));
    EXPECT_EQ(m_manager.GetQueuedCount(), 0u);

    // B, five frames late, ends; its destination's wait falls, the wait for all stays.
    Step(5);
    EXPECT_THAT(TakeLog(), ElementsAre("end B 2"));
    EXPECT_EQ(m_manager.GetAnimationDestinationFlags(), Bits({3}));
    EXPECT_EQ(m_manager.GetWaitForDestinationFlags(), 0u);
    EXPECT_TRUE(m_manager.IsWaitingForAllAnimation());
    EXPECT_EQ(m_second.GetObject().GetParent(), &m_tray.GetObject());

    // A reaches the discard: nothing runs, nothing waits.
    EXPECT_TRUE(StepUntil([&] { return !m_first.IsAnimating(); }, 20));
    EXPECT_THAT(TakeLog(), ElementsAre("end A 3"));
    EXPECT_EQ(m_manager.GetAnimationDestinationFlags(), 0u);
    EXPECT_FALSE(m_manager.PauseForAnimationManager());

    // Started again, and placed at once before it arrives.
    ASSERT_TRUE(Start(m_first, 2));
    m_first.PlaceOnAnimationLocator(m_hand, true, true, -1);
    // Placing A on the hand ends its running move, and the report names kind 2, where it was
    // heading, not the hand's kind 1.
    EXPECT_THAT(TakeLog(), ElementsAre("begin A 2", "end A 2"));
    EXPECT_EQ(m_manager.GetAnimationDestinationFlags(), 0u);
    EXPECT_EQ(m_first.GetPlaceholder(false), nullptr);
}

TEST_F(Bookkeeping, QueuingWithNothingRunningStartsAtOnceWithoutDelayOrPause) {
    // The delay and pause of 5 are dropped: the move ends after the same five frames as one
    // without them.
    m_manager.QueueAnimation(&m_first, 0, 0, 1, 0, 0, {}, 5, 5);
    EXPECT_THAT(TakeLog(), ElementsAre("begin A 1"));
    Step(5);
    EXPECT_THAT(TakeLog(), ElementsAre("end A 1"));
}

TEST_F(Bookkeeping, TheLastRunningEntryLeavesTheWaitForAllRaisedWhileOthersAreQueued) {
    ASSERT_TRUE(Start(m_first, 1));
    ASSERT_TRUE(Start(m_second, 2, 1));
    m_manager.QueueAnimation(&m_second, 0, 0, 3, 0, 0, {}, 0, 0);
    m_manager.RemoveFromAnimationList(&m_first, true);
    m_manager.AddWaitForAllAnimation();
    // B's running entry goes but its queued one stays.
    EXPECT_TRUE(m_manager.RemoveFromAnimationList(&m_second, false));
    // Bit 2 goes with the running entry, but the queued move to 3 still counts as under way, so
    // the wait has to stay. Passing true below takes the queued entry too and lets it fall.
    EXPECT_TRUE(m_manager.IsWaitingForAllAnimation());
    EXPECT_EQ(m_manager.GetAnimationDestinationFlags(), Bits({3}));
    m_manager.RemoveFromAnimationList(&m_second, true);
    EXPECT_FALSE(m_manager.PauseForAnimationManager());
}

TEST_F(Bookkeeping, ADestroyedTravellerOrDestinationReleasesTheWait) {
    ASSERT_TRUE(Start(m_first, 1));
    ASSERT_TRUE(Start(m_second, 2));
    ASSERT_TRUE(m_manager.AddWaitForAllAnimation());
    TakeLog();

    m_first.GetObject().Destroy();
    Step();
    // The end of a destroyed traveller is still reported, which takes its entry off the list.
    EXPECT_THAT(TakeLog(), ElementsAre("end A 1"));
    // The board's rebuild takes the tray away, and B's placeholder with it.
    m_manager.RemoveAllAnimationLocators();
    EXPECT_EQ(m_tray.GetAnimationManager(), nullptr);
    m_tray.GetObject().DestroyNow();
    Step();
    // The end still names kind 2, although the locator is no longer registered and its object is
    // gone.
    EXPECT_THAT(TakeLog(), ElementsAre("end B 2"));
    EXPECT_FALSE(m_second.IsAnimating());
    EXPECT_FALSE(m_manager.PauseForAnimationManager());
}

TEST_F(Bookkeeping, ATravellerWhosePlaceholderAloneIsDestroyedArrivesAtItsLocator) {
    ASSERT_TRUE(Start(m_first, 1));
    Step(2);
    m_first.GetPlaceholder(false)->Destroy();
    Step(5);
    EXPECT_FALSE(m_first.IsAnimating());
    // The placeholder just marks the place. Without it the traveller falls back on the locator
    // itself and lands at its position.
    EXPECT_EQ(m_first.GetObject().GetParent(), &m_hand.GetObject());
    EXPECT_EQ(m_first.GetTransform().GetPosition(), (engine::Vector3{100, 0, 0}));
    EXPECT_THAT(TakeLog(), ElementsAre("begin A 1", "end A 1"));
}

TEST_F(Bookkeeping, AnAnimationStartedFromAnEndCallbackIsCancelledByThePlacement) {
    m_first.AddOnEndAnimationCallback([&](AnimateObject&, AnimationLocator*, AnimationLocator* locator) {
        // The check for the hand keeps the end of the second move from starting a third.
        if (locator == &m_hand)
            Start(m_first, 2);
    });
    ASSERT_TRUE(Start(m_first, 1));
    Step(5);
    // The callback runs in the middle of A's arrival. The placement that follows ends the new move
    // at once, so "end A 2" comes without A ever reaching the tray.
    EXPECT_THAT(TakeLog(), ElementsAre("begin A 1", "end A 1", "begin A 2", "end A 2"));
    // The second start had already lifted it into the layer.
    EXPECT_FALSE(m_first.IsAnimating());
    EXPECT_EQ(m_first.GetObject().GetParent(), &m_layer.GetObject());
}

TEST_F(Bookkeeping, ForceToStartJumpsAShownObjectToItsSource) {
    // The extra bits 0x0300 are there to show that the callback gets the flags unchanged.
    const std::uint32_t flags = AnimationManager::k_AnimationFlagForceToStart | 0x0300;
    std::uint32_t seen = 0;
    m_manager.AddOnBeginAnimationCallback([&](AnimateObject&, std::uint32_t begun, std::int32_t, std::int32_t,
                                              std::int32_t, std::int32_t) { seen = begun; });
    ASSERT_TRUE(m_manager.StartAnimation(&m_first, 3, 0, 1, 0, flags, {}, 1, 0, false));
    // Checked before any Step and with a delay of 1, so the jump to the discard happens in the
    // call itself.
    EXPECT_EQ(m_first.GetTransform().GetPosition(), (engine::Vector3{0, 100, 0}));
    EXPECT_EQ(seen, flags);

    // Without the flag a shown object starts from where it is; an unregistered destination refuses.
    ASSERT_TRUE(m_manager.StartAnimation(&m_second, 3, 0, 1, 0, 0, {}, 1, 0, false));
    EXPECT_EQ(m_second.GetTransform().GetPosition(), (engine::Vector3{100, 0, 0}));
    EXPECT_FALSE(m_manager.StartAnimation(&m_second, 0, 0, 9, 0, 0, {}, 0, 0, false));
    EXPECT_FALSE(m_manager.StartAnimation(nullptr, 0, 0, 1, 0, 0, {}, 0, 0, false));
}

TEST_F(Bookkeeping, KindsOutsideTheRegistryAreRefusedAndHighKindsShareLowBits) {
    EXPECT_FALSE(m_manager.SetAnimationLocator(64, 0, &m_hand));
    EXPECT_FALSE(m_manager.SetAnimationLocator(-1, 0, &m_hand));
    EXPECT_EQ(m_manager.GetAnimationLocator(64, 0), nullptr);
    // Kind 5 is in range but has no locator; 64 and -1 lie outside the 64 kinds.
    EXPECT_EQ(m_manager.GetAnimationLocator(5, 0), nullptr);
    EXPECT_TRUE(m_manager.SetAnimationLocator(33, 7, &m_tray));
    EXPECT_EQ(m_manager.GetAnimationLocator(33, 7), &m_tray);
    EXPECT_EQ(m_manager.GetAnimationLocator(33, 0), nullptr);

    ASSERT_TRUE(m_manager.StartAnimation(&m_first, 0, 0, 33, 7, 0, {}, 0, 0, false));
    EXPECT_EQ(m_manager.GetAnimationDestinationFlags(), Bits({1}));
    // True although nothing travels to kind 1: 33 - 32 = 1, so both kinds use the same bit. The
    // counts below compare the full kind and tell them apart.
    EXPECT_TRUE(m_manager.IsAnimationToDestination(1));
    EXPECT_TRUE(m_manager.IsAnimationToDestination(63) == m_manager.IsAnimationToDestination(31));
    EXPECT_EQ(m_manager.CountCurrentAnimationEntriesToDestination(1), 0);
    EXPECT_EQ(m_manager.CountCurrentAnimationEntriesToDestination(33), 1);
}

TEST_F(Bookkeeping, PlacingAnIdleObjectFiresItsEndAndLeavesTheManagerAlone) {
    std::vector<AnimationLocator*> ends;
    m_first.AddOnEndAnimationCallback([&](AnimateObject&, AnimationLocator* source, AnimationLocator* destination) {
        EXPECT_EQ(source, nullptr);
        ends.push_back(destination);
    });
    m_hand.PlaceAnimateObject(&m_first, true, false, false);
    EXPECT_THAT(ends, ElementsAre(&m_hand));
    // No move was registered for A, so its own callback fires but the manager's does not.
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(m_first.GetObject().GetParent(), &m_hand.GetObject());
    EXPECT_EQ(m_first.GetTransform().GetPosition(), (engine::Vector3{100, 0, 0}));
}

TEST_F(Bookkeeping, AnObjectPlacedWithinItsOwnLocatorTakesItsPlaceholdersSlot) {
    engine::SceneObject& hand = m_hand.GetObject();
    m_hand.PlaceAnimateObject(&m_first, false, false, false);
    hand.CreateChild("B");
    hand.CreateChild("C");
    // GetPlaceholder(true) creates the placeholder if there is none. It is added at the end, which
    // makes the order A, B, C, placeholder.
    m_hand.SetPlaceholderParent(m_first.GetPlaceholder(true));
    m_first.PlaceOnAnimationLocator(m_hand, false, false, -1);
    std::vector<std::string> order;
    for (const engine::Handle<engine::SceneObject>& child : hand.GetChildren())
        order.push_back(child->GetName());
    // With A out of slot 0 the placeholder sits at 2, and A goes in there. The index 3 from before
    // the removal would put A behind it.
    EXPECT_THAT(order, ElementsAre("B", "C", "A", "[placeholder] A"));
}

TEST_F(Bookkeeping, ACopyOfATravellerTakesItsLookButNotItsAnimation) {
    m_first.SetAnimateMovementRateXY(50);
    ASSERT_TRUE(Start(m_first, 1));
    m_first.SetTargetScale(2);
    engine::SceneObject& copy = m_canvas.AddChild(m_first.GetObject().Clone());
    auto& copied = *copy.GetComponent<AnimateObject>();
    EXPECT_FALSE(copied.IsAnimating());
    EXPECT_EQ(copied.GetPlaceholder(false), nullptr);
    EXPECT_EQ(copied.GetTargetScale(), 2);
    EXPECT_EQ(copied.GetAnimationManager(), &m_manager);

    copy.DestroyNow();
    // The copy shares the manager with A, so destroying it must not end A's move or take A's
    // placeholder away.
    EXPECT_NE(m_first.GetPlaceholder(false), nullptr);
    EXPECT_EQ(m_manager.GetRunningCount(), 1u);
    EXPECT_THAT(TakeLog(), ElementsAre("begin A 1"));
}

} // namespace
} // namespace kestrovan

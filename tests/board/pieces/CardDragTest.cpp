#include "board/animation/KestrovanAnimationLocator.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/banners/ActionBannerManager.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/animation/AnimationLocator.h"
#include "library/events/GameEvent.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

namespace kestrovan {
namespace {

using testing::Contains;
using testing::Not;

class CardDragTest : public BoardPiecesFixture {
protected:
    // Call this once per game. Anything else that loading must see, such as the local player's
    // faction, has to be answered before it.
    void StartWithHand() {
        for (const std::int16_t id : {101, 102})
            SetCard(id);
        // The ids must match the records set above. SetCard takes 100 off, so 101 and 102 are the
        // cards numbered 1 and 2.
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<std::int32_t>{101, 102}, IdList::Hand);
        Start();
    }

    // The result is dereferenced unchecked, so the id must be one that the card manager already
    // holds: 101 or 102 after StartWithHand.
    engine::SceneObject& GetCard(std::int32_t id) {
        return *m_game->GetRefs().m_CardManager->GetCardFromInstanceID(id, false);
    }

    /// Presses the card and drags it down, past the drag threshold, without letting it go.
    void PickUpAndDragDown(std::int32_t id) {
        // The centre is read once, before the press, so that later positions are measured from a
        // fixed point and not from a card that is being dragged.
        const engine::Vector2 from = test::InputDriver::CenterOf(GetCard(id));
        m_engine.Press(from);
        m_engine.Step();
        // Y grows downwards: the pointer goes to 60 and then 120 below the start, with a frame
        // after each move so that each position is handled on its own.
        m_engine.MovePointer(from + engine::Vector2{0, 60});
        m_engine.Step();
        m_engine.MovePointer(from + engine::Vector2{0, 120});
        m_engine.Step();
    }

    /// Drags the card through the pointer onto the banner of a zone, which its drag shows, and lets it go there.
    void DropOnBanner(std::int32_t id, std::size_t zone) {
        const engine::Vector2 from = test::InputDriver::CenterOf(GetCard(id));
        m_engine.Press(from);
        m_engine.Step();
        // Upwards this time, away from the hand. The banner can be looked up only after this move,
        // since the drag is what shows it.
        m_engine.MovePointer(from + engine::Vector2{0, -60});
        m_engine.Step();
        engine::SceneObject* banner = m_game->GetRefs().m_ActionBannerManager->GetActiveBanner(zone);
        // ASSERT_TRUE returns from the enclosing function, so this helper has to keep its void
        // return type.
        ASSERT_TRUE(banner && banner->IsActiveInHierarchy()) << "zone " << zone;
        m_engine.MovePointer(test::InputDriver::CenterOf(*banner));
        m_engine.Step();
        m_engine.Release();
        m_engine.Step();
    }
};

TEST_F(CardDragTest, APickUpChoosesTheCardsPickUpOptionAndNotItsFirst) {
    StartWithHand();
    // The event comes first in the list: a pick-up that took the card's first option would play it.
    m_standIn.OnUpdate(
        {.options = test::MakeOptions(
             {{SelectionHint::PlayEvent, 101}, {SelectionHint::PickUpCard, 101}, {SelectionHint::NoAction, 0}})});
    m_engine.Step(3);
    // Drops the calls made by start-up and by the offer, which could otherwise satisfy or spoil
    // the checks below.
    m_standIn.TakeCalls();
    PickUpAndDragDown(101);
    const std::vector<std::string> calls = m_standIn.TakeCalls();
    // The list holds PlayEvent at 0, PickUpCard at 1 and NoAction at 2, so a correct pick-up sends
    // 1.
    EXPECT_THAT(calls, Contains("SelectGameOption(1)"));
    EXPECT_THAT(calls, Not(Contains("SelectGameOption(0)")));
    EXPECT_THAT(calls, Contains("ForceUpdateStateMachineInput(null, 0)"));
    EXPECT_TRUE(GetCard(101).GetComponent<KestrovanCard>()->IsCurrentlyDragging());
    m_engine.Release();
    m_engine.Step();
}

TEST_F(CardDragTest, ACardPutBackTakesARunningTutorialBackAStep) {
    // Both passes share one game. The first runs without a tutorial and must leave an empty trace;
    // the second starts one and repeats the same gesture.
    for (const bool bTutorial : {false, true}) {
        SCOPED_TRACE(bTutorial ? "with a tutorial" : "without one");
        if (!m_game)
            StartWithHand();
        if (bTutorial)
            m_game->StartTutorial(std::make_unique<FakeTutorial>(m_trace));
        // Empties the trace after StartTutorial, so that the comparison at the end sees only the
        // calls that the drag brings.
        TakeTrace();
        m_standIn.OnUpdate({.options = test::MakeOptions({{SelectionHint::PickUpCard, 101}})});
        m_engine.Step(3);
        // Picked up, the card may only be put back; dropped where nothing takes it, it is. A tutorial hears of the
        // pick-up once, and steps back at the put-back to set that step up again.
        m_standIn.OnSelection({.options = test::MakeOptions({{SelectionHint::PutBackCard, 0}})});
        m_standIn.TakeCalls();
        PickUpAndDragDown(101);
        m_engine.Release();
        m_engine.Step();
        // Two choices, both at position 0 of their own list: the pick-up from the first list, then
        // the put-back from the list that answered it.
        EXPECT_THAT(m_standIn.TakeCalls(), Contains("SelectGameOption(0)").Times(2));
        // The whole trace is compared, order included. OnOptionSelected stands there once although
        // two options were chosen, so a put-back reported as a selection would fail here.
        const CallTrace expected =
            bTutorial ? CallTrace{"Tutorial.OnOptionSelected", "Tutorial.BackUp", "Tutorial.SetupStep 0"} : CallTrace{};
        EXPECT_EQ(TakeTrace(), expected);
    }
}

TEST_F(CardDragTest, ACardDroppedOnABannerGoesWhereTheLibraryMovesItAndBackToTheHandWhenItMovesItNowhere) {
    using GameEvent::OutputEventAnimationCard;
    constexpr std::int32_t k_discardLocator = KestrovanAnimationManager::k_animLocationDiscardedCards;
    struct Row {
        SelectionHint hint;
        std::size_t zone;
        std::int16_t card;
        bool bLibraryMovesIt;
    };
    // Holding the last card keeps it in the hand, so the library moves it nowhere; discarding it moves it.
    for (const Row& row :
         {Row{SelectionHint::DiscardLastCard, 17, 101, true}, Row{SelectionHint::HoldLastCard, 18, 102, false}}) {
        SCOPED_TRACE(fmt::format("{:#x}", static_cast<int>(row.hint)));
        // The game starts with the first row only, and the second row goes on in it. That row
        // therefore uses card 102, because 101 already lies in the discards.
        if (!m_game) {
            m_standIn.SetAnswer(EntryPoint::GetLocalPlayerFaction, EPlayer::US);
            StartWithHand();
        }
        m_standIn.OnUpdate({.options = test::MakeOptions({{row.hint, row.card}})});
        m_engine.Step(3);
        // The move is scripted as the answer to the selection, so it cannot arrive before the card
        // has been dropped.
        if (row.bLibraryMovesIt)
            m_standIn.OnSelection(
                {.events = test::FrameEvents(OutputEventAnimationCard{
                     row.card, BoardLocation::PlayerHand, k_localInstance, BoardLocation::DiscardedCards, 0, 0})});
        m_standIn.TakeCalls();
        DropOnBanner(row.card, row.zone);
        ASSERT_THAT(m_standIn.TakeCalls(), Contains("SelectGameOption(0)"));
        // The card's parent is final only when no animation runs any more. The wait gives up after
        // 600 steps and fails the test.
        ASSERT_TRUE(
            m_engine.StepUntil([&] { return m_game->GetRefs().m_AnimationManager->GetRunningCount() == 0; }, 600));
        m_engine.Step(2);
        // The expected parent is the discard locator at index 0 when the library moves the card,
        // and the local player's hand otherwise.
        const AnimationLocator* expected =
            row.bLibraryMovesIt ? m_game->GetRefs().m_AnimationManager->GetAnimationLocator(k_discardLocator, 0)
                                : m_game->GetRefs().m_LocatorLocalPlayerHand.Get();
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(GetCard(row.card).GetParent(), &expected->GetObject()) << PlaceOf(&GetCard(row.card));
    }
}

TEST_F(CardDragTest, ATutorialPanelOverTheBannersStepsAsideWhileACardIsHeldAndTheBannerTakesTheDrop) {
    m_standIn.SetAnswer(EntryPoint::GetLocalPlayerFaction, EPlayer::US);
    StartWithHand();
    // A step's panel in the middle of the screen, where the banner of the card's one operation shows.
    const TutorialPanelRefs& tutorial = m_game->GetRefs().m_Tutorial;
    // The panel is switched on directly, with no tutorial running, so only the drag can change how
    // it looks or takes clicks.
    tutorial.m_TutorialRoot->SetActive(true);
    m_standIn.OnUpdate({.options = test::MakeOptions({{SelectionHint::WarOfIdeas, 101}})});
    m_engine.Step(3);
    m_standIn.TakeCalls();
    const auto& canvases = m_engine.GetServices().Get<engine::CanvasSystem>();
    // A hit on any descendant counts as well, because the hit test may return a child of the panel
    // instead of the panel itself.
    const auto hitsPanel = [&](engine::Vector2 point) {
        const engine::SceneObject* hit = canvases.HitTest(point).object.Get();
        return hit && (hit == tutorial.m_TutorialPanel.Get() || hit->IsDescendantOf(*tutorial.m_TutorialPanel));
    };
    const engine::Vector2 middle = test::InputDriver::CenterOf(*tutorial.m_TutorialPanel);
    // Shows that the panel does take the pointer before the drag; without this, the check after
    // the release would prove nothing.
    ASSERT_TRUE(hitsPanel(middle));

    // The gesture is spelled out instead of calling DropOnBanner, because the panel has to be
    // examined while the card is still held.
    const engine::Vector2 from = test::InputDriver::CenterOf(GetCard(101));
    m_engine.Press(from);
    m_engine.Step();
    m_engine.MovePointer(from + engine::Vector2{0, -60});
    m_engine.Step();
    engine::SceneObject* banner = m_game->GetRefs().m_ActionBannerManager->GetActiveBanner(11);
    ASSERT_TRUE(banner && banner->IsActiveInHierarchy());
    const engine::Vector2 onBanner = test::InputDriver::CenterOf(*banner);
    // The banner's centre must lie inside the panel's bounds, or a hit on the banner would not
    // show that the panel gave way.
    ASSERT_TRUE(engine::RectTransform::Of(*tutorial.m_TutorialPanel).GetScreenBounds().Contains(onBanner))
        << "the panel lies over the banner";
    m_engine.MovePointer(onBanner);
    m_engine.Step();
    const engine::SceneObject* hit = canvases.HitTest(onBanner).object.Get();
    EXPECT_TRUE(hit && (hit == banner || hit->IsDescendantOf(*banner))) << (hit ? hit->GetPath() : "nothing");
    EXPECT_LT(engine::CanvasGroupState::Of(*tutorial.m_TutorialPanel).alpha, 0.5f) << "the banner shows through";
    m_engine.Release();
    m_engine.Step();
    EXPECT_THAT(m_standIn.TakeCalls(), Contains("SelectGameOption(0)"));

    // Let go, the card gives the panel back its look and its buttons their clicks.
    EXPECT_TRUE(hitsPanel(middle));
    // Exactly 1, the full alpha, and not merely above the 0.5 limit used during the drag.
    EXPECT_EQ(engine::CanvasGroupState::Of(*tutorial.m_TutorialPanel).alpha, 1);
}

TEST_F(CardDragTest, TheHandShowsItsCardsFaceUpAndTheDiscardTrayKeepsThemInNumberOrder) {
    StartWithHand();
    for (const std::int32_t id : {101, 102}) {
        const auto& card = *GetCard(id).GetComponent<KestrovanCard>();
        EXPECT_EQ(PlaceOf(&GetCard(id)), "Board Canvas/Hand") << id;
        EXPECT_FALSE(card.IsShowingCardBack()) << id;
    }
    // The answers change first and RebuildGame then reads them again, so both cards change place
    // without any event or animation.
    m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<std::int32_t>{}, IdList::Hand);
    m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<std::int32_t>{102, 101}, IdList::DiscardPile);
    m_game->RebuildGame();
    const engine::SceneObject& tray = m_game->GetRefs().m_DiscardedCardsTray->GetObject();
    ASSERT_EQ(tray.GetChildCount(), 2);
    // The library lists 102 before 101, yet child 0 is card number 1: the tray orders by card
    // number and not by the order of the list.
    EXPECT_EQ(tray.GetChild(0)->GetComponent<KestrovanCard>()->GetCardNumber(), 1);
    EXPECT_EQ(tray.GetChild(1)->GetComponent<KestrovanCard>()->GetCardNumber(), 2);
}

} // namespace
} // namespace kestrovan

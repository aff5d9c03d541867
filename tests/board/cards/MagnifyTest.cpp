#include "board/animation/KestrovanAnimationManager.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/cards/KestrovanMagnifyManager.h"
#include "board/cards/MagnifyBuilder.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimationManager.h"
#include "framework/localization/UILocalizedText.h"
#include "library/events/GameEvent.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using H = SelectionHint;

class MagnifyTest : public BoardPiecesFixture {
protected:
    // The ids of a hand run on from here, so k_first + 1 is the second card of the row and the
    // right neighbour of the first.
    static constexpr std::int16_t k_first = 101;

    /// A hand of `count` cards, each offered for its pick-up, with the event of the first card listed first: a
    /// pick-up that took a card's first option would play it.
    void StartWithHand(int count) {
        std::vector<std::int32_t> hand;
        for (int i = 0; i < count; ++i) {
            const auto id = static_cast<std::int16_t>(k_first + i);
            SetCard(id);
            hand.push_back(id);
        }
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, hand, IdList::Hand);
        Start();
        // The event takes position 0, which moves the pick-up of the card at index i to position i
        // + 1. With three cards: 0 plays 101, 1 picks up 101, 2 picks up 102, 3 picks up 103.
        std::vector<std::pair<H, std::uint16_t>> options{{H::PlayEvent, k_first}};
        for (const std::int32_t id : hand)
            options.emplace_back(H::PickUpCard, static_cast<std::uint16_t>(id));
        OfferOptions(options);
    }

    // Offers the options through an update of the library, not as the answer to a selection. The
    // calls made so far are taken at the end, so that a test's next look at them is about its own
    // action.
    void OfferOptions(const std::vector<std::pair<H, std::uint16_t>>& options) {
        standin::OptionList list{kestrovan::k_firstOfflinePlayerID, {}};
        for (const auto& [hint, id] : options)
            list.options.push_back({.selectionID = id, .selectionHint = hint});
        m_standIn.OnUpdate({.options = list});
        m_engine.Step(3);
        m_standIn.TakeCalls();
    }

    /// What the library offers once the card is picked up: its event, an operation, and putting it back.
    void OnPickUp(std::uint16_t id) {
        // The order matters to the tests: position 0 plays the event, 1 recruits and 2 puts the
        // card back, so a put-back is recognized as SelectGameOption(2).
        m_standIn.OnSelection(
            {.options = test::MakeOptions({{H::PlayEvent, id}, {H::Recruit, id}, {H::PutBackCard, id}})});
    }

    KestrovanMagnifyManager& GetMagnify() { return *m_game->GetMagnifyManager(); }
    // Dereferences what the manager finds, so the id must belong to a card that the game has.
    KestrovanCard& GetCard(std::int32_t id) {
        return *m_game->GetRefs().m_CardManager->GetCardFromInstanceID(id, false)->GetComponent<KestrovanCard>();
    }
    // The name is a path below the magnify canvas, so a nested object is given with its parent, as
    // in "Magnify Panel/Magnify Close".
    engine::SceneObject& Find(std::string_view name) {
        engine::SceneObject* object =
            m_engine.GetScenes().Find(fmt::format("{}/{}", MagnifyBuilder::k_canvasPath, name));
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // Asks for the state in the hierarchy: an object under a hidden panel counts as hidden even if
    // it is switched on itself.
    bool IsShown(std::string_view name) { return Find(name).IsActiveInHierarchy(); }

    /// Clicks the card and waits until it has reached the magnify place.
    void Magnify(std::int32_t id) {
        m_engine.Click(GetCard(id).GetObject());
        Settle(id);
    }
    // Serves both directions, the flight to the magnify place and the flight back to the row. A
    // flight that does not end in 600 frames fails the test, but the assertion returns only from
    // this helper and the calling test goes on.
    void Settle(std::int32_t id) {
        ASSERT_TRUE(m_engine.StepUntil([&] { return !GetCard(id).IsMagnifying(); }, 600)) << id << " is still flying";
        m_engine.Step();
    }
    std::string PlaceOf(std::int32_t id) { return BoardPiecesFixture::PlaceOf(&GetCard(id).GetObject()); }
    // Gives the text keys in button order, not the translated texts, so the expectations do not
    // depend on a language. Buttons that are not active are left out.
    std::vector<std::string> ShownActionTexts() {
        std::vector<std::string> texts;
        for (const auto& button : GetMagnify().m_MagnifiedCardActionButtons) {
            if (button->IsActiveInHierarchy())
                texts.push_back(button->FindChild("Label")->GetComponent<UILocalizedText>()->GetKeyText());
        }
        return texts;
    }
};

TEST_F(MagnifyTest, AClickPicksTheCardUpByItsPickUpOptionHoldsTheGameAndTheCloseButtonPutsItBack) {
    StartWithHand(3);
    OnPickUp(k_first);
    Magnify(k_first);
    const std::vector<std::string> calls = m_standIn.TakeCalls();
    // Position 1 is the pick-up of the first card. Position 0 is its event, and choosing that
    // would play the card instead of lifting it.
    EXPECT_THAT(calls, Contains("SelectGameOption(1)"));
    EXPECT_THAT(calls, Not(Contains("SelectGameOption(0)")));
    EXPECT_THAT(calls, Contains("ForceUpdateStateMachineInput(null, 0)"));
    EXPECT_EQ(PlaceOf(k_first), "Magnify Canvas/Magnify Place");
    EXPECT_TRUE(GetCard(k_first).IsMagnified());
    EXPECT_TRUE(IsShown("Magnify Panel"));
    EXPECT_TRUE(IsShown("Magnify Panel/Magnify Shadow"));
    const engine::SceneObject* text = GetCard(k_first).m_CardFrontFullCard->FindChild("Text");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsActiveInHierarchy()) << "the magnified card shows its event";
    // The actions of the picked-up card; putting it back has no button.
    EXPECT_THAT(ShownActionTexts(), ElementsAre("AB_PlayEvent", "AB_JH_Recruit"));

    // Empties the count first, so that the zero below speaks only of the five frames in which the
    // card is magnified.
    TakeUpdateCount();
    m_engine.Step(5);
    EXPECT_EQ(TakeUpdateCount(), 0) << "the library is pumped while a card is magnified";
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::Magnify);

    // The options set by OnPickUp are still on offer here, and their position 2 is the put-back.
    m_engine.Click(Find("Magnify Panel/Magnify Close"));
    EXPECT_THAT(m_standIn.TakeCalls(),
                testing::IsSupersetOf({"SelectGameOption(2)", "ForceUpdateStateMachineInput(null, 0)"}));
    // The card's state and the panels are checked before the wait: they must change at the close,
    // while the card may still be flying. Its place and its slot are checked only after Settle.
    EXPECT_FALSE(GetCard(k_first).IsMagnified());
    EXPECT_FALSE(IsShown("Magnify Panel"));
    EXPECT_FALSE(IsShown("Magnify Actions"));
    Settle(k_first);
    EXPECT_EQ(PlaceOf(k_first), "Board Canvas/Hand");
    EXPECT_EQ(GetCard(k_first).GetObject().GetSiblingIndex(), 0) << "the card is back in its own slot";
    m_engine.Step(3);
    EXPECT_GT(TakeUpdateCount(), 0);

    // A card that comes back from the magnify can be dragged again.
    OfferOptions({{H::PickUpCard, k_first}});
    const engine::Vector2 from = test::InputDriver::CenterOf(GetCard(k_first).GetObject());
    m_engine.Press(from);
    m_engine.Step();
    m_engine.MovePointer(from + engine::Vector2{0, 120});
    m_engine.Step();
    EXPECT_TRUE(GetCard(k_first).IsCurrentlyDragging());
    m_engine.Release();
    m_engine.Step();
}

TEST_F(MagnifyTest, AClickOnACardInFlightLeavesItOnItsWayAndItArrives) {
    StartWithHand(1);
    // Sends the card from the hand towards the discard pile. The lookup below makes sure that the
    // flight is really under way; without it the click could meet a card at rest and the test
    // would prove nothing.
    Deliver(GameEvent::OutputEventAnimationCard{k_first, BoardLocation::PlayerHand, k_localInstance,
                                                BoardLocation::DiscardedCards, 0, 0});
    ASSERT_NE(m_game->GetRefs().m_AnimationManager->GetCurrentAnimationEntry(
                  GetCard(k_first).GetObject().GetComponent<AnimateObject>()),
              nullptr);
    m_engine.Click(GetCard(k_first).GetObject());
    EXPECT_FALSE(GetCard(k_first).IsMagnified());
    // Waits for the animation manager to run empty and not for IsMagnifying, because this flight
    // is not a magnify.
    ASSERT_TRUE(m_engine.StepUntil([&] { return m_game->GetRefs().m_AnimationManager->GetRunningCount() == 0; }, 600));
    EXPECT_EQ(PlaceOf(k_first), "Board Canvas/Discard Pile");
}

TEST_F(MagnifyTest, AnActionButtonPlaysTheCardForItsHintAndSendsTheCardBack) {
    StartWithHand(2);
    OnPickUp(k_first);
    Magnify(k_first);
    // Takes away the calls of the pick-up. It was SelectGameOption(1) as well, and would satisfy
    // the check below without the button doing anything.
    m_standIn.TakeCalls();
    m_engine.Click(*GetMagnify().m_MagnifiedCardActionButtons[1]);
    // The recruit is the second option of the picked-up card's list.
    const std::vector<std::string> calls = m_standIn.TakeCalls();
    EXPECT_THAT(calls, Contains("SelectGameOption(1)"));
    EXPECT_THAT(calls, Not(Contains("SelectGameOption(2)"))) << "a played card is not put back";
    EXPECT_FALSE(GetCard(k_first).IsMagnified());
    EXPECT_EQ(GetMagnify().GetMagnifiedCard(), nullptr);
}

TEST_F(MagnifyTest, WhileAPopupIsUpTheCardIsNotPickedUpButItsActionsAreOffered) {
    StartWithHand(2);
    // The card's own actions are on offer from the start and there is no pick-up among them, so
    // the buttons must be filled from this list. Two of its three entries get one, as the put-back
    // has none.
    OfferOptions({{H::PlayEvent, k_first}, {H::DiscardCard, k_first}, {H::PutBackCard, k_first}});
    m_game->GetPopupManager()->SetPopup(EPopups::GAME_OVER);
    m_engine.Step();
    GetCard(k_first).Magnify(false, false);
    Settle(k_first);
    // Matches the start of the call and not one number, so a selection of any position fails the
    // test.
    EXPECT_THAT(m_standIn.TakeCalls(), Not(Contains(testing::StartsWith("SelectGameOption"))));
    EXPECT_THAT(ShownActionTexts(), ElementsAre("AB_PlayEvent", "AB_Discard"));
}

TEST_F(MagnifyTest, TheNeighbourButtonsAndTheSwipeShowTheNextCardOfTheRowOnlyOnceItHasSettled) {
    StartWithHand(3);
    OnPickUp(k_first);
    Magnify(k_first);
    // The first card of the row has no left neighbour.
    EXPECT_FALSE(IsShown("Magnify Previous"));
    EXPECT_TRUE(IsShown("Magnify Next"));
    EXPECT_EQ(GetMagnify().GetNeighborRight(), &GetCard(k_first + 1));

    // Going to the neighbour picks that card up in its turn, so its options must be set before the
    // button is clicked.
    OnPickUp(k_first + 1);
    m_engine.Click(Find("Magnify Next"));
    EXPECT_TRUE(GetCard(k_first + 1).IsMagnified());
    EXPECT_FALSE(GetCard(k_first).IsMagnified());
    // Pressed while the next card is still flying, a neighbour button does nothing.
    m_engine.Click(Find("Magnify Previous"));
    EXPECT_TRUE(GetCard(k_first + 1).IsMagnified());
    // Two flights are under way, the second card's to the magnify place and the first card's back
    // to the hand. Both must end before the neighbours are read.
    Settle(k_first + 1);
    Settle(k_first);
    EXPECT_EQ(GetMagnify().GetNeighborLeft(), &GetCard(k_first));
    EXPECT_EQ(GetMagnify().GetNeighborRight(), &GetCard(k_first + 2));

    // A swipe that is more vertical than horizontal only ends the drag; it does not click the card either.
    const engine::Vector2 middle = test::InputDriver::CenterOf(GetCard(k_first + 1).GetObject());
    // 30 across against 120 up: the vertical part is the larger one, so neither neighbour may be
    // shown.
    m_engine.Drag(middle, middle + engine::Vector2{30, 120});
    m_engine.Step();
    EXPECT_TRUE(GetCard(k_first + 1).IsMagnified());
    EXPECT_FALSE(GetCard(k_first + 1).IsMagnifying());

    // A swipe to the right shows the card on the left, as the pages of a book.
    OnPickUp(k_first);
    // 200 across against 20 up is clearly sideways. The start point from the earlier drag still
    // holds, because that drag left the card in its place.
    m_engine.Drag(middle, middle + engine::Vector2{200, 20});
    m_engine.Step();
    EXPECT_TRUE(GetCard(k_first).IsMagnified());
    EXPECT_FALSE(GetCard(k_first + 1).IsMagnified());
}

TEST_F(MagnifyTest, ADragOfAMagnifiedCardWithoutNeighboursLeavesItMagnified) {
    StartWithHand(1);
    OnPickUp(k_first);
    Magnify(k_first);
    EXPECT_FALSE(IsShown("Magnify Previous"));
    EXPECT_FALSE(IsShown("Magnify Next"));
    const engine::Vector2 middle = test::InputDriver::CenterOf(GetCard(k_first).GetObject());
    m_engine.Press(middle);
    m_engine.Step();
    // 300 across against 200 down: the sideways part is the larger one, so it is the lack of a
    // neighbour that must keep the card where it is.
    m_engine.MovePointer(middle + engine::Vector2{-300, -200});
    m_engine.Step();
    EXPECT_FALSE(GetCard(k_first).IsCurrentlyDragging());
    m_engine.Release();
    // Gives a flight that should not have begun the time to show itself before the place is
    // checked.
    m_engine.Step(30);
    EXPECT_TRUE(GetCard(k_first).IsMagnified());
    EXPECT_EQ(PlaceOf(k_first), "Magnify Canvas/Magnify Place");
}

TEST_F(MagnifyTest, ATutorialTextThatAsksForItMagnifiesAtTheTutorialsPlaceAndThePutBackStepsTheTutorialBack) {
    StartWithHand(2);
    auto tutorial = std::make_unique<FakeTutorial>(m_trace);
    // Keeps a way to the fake after its ownership has moved to the game below. The reference is
    // good only as long as the game holds the tutorial.
    FakeTutorial& steps = *tutorial;
    // The step names the second card, 102. The first card is magnified under the same step to show
    // that the flag alone does not send a card to the tutorial's place.
    steps.currentStep = TutorialRunner::CurrentStep{.type = TutorialRunner::StepType::TextPopup,
                                                    .flags = TutorialRunner::k_MagnifyUseTutorialLocator,
                                                    .selectionID = k_first + 1};
    m_game->StartTutorial(std::move(tutorial));

    // Another card goes to the ordinary place; a click beside it puts it back.
    Magnify(k_first);
    EXPECT_EQ(PlaceOf(k_first), "Magnify Canvas/Magnify Place");
    m_engine.Click(engine::Vector2{60, 540});
    EXPECT_FALSE(GetCard(k_first).IsMagnified());
    Settle(k_first);

    OfferOptions({{H::PickUpCard, k_first + 1}});
    OnPickUp(k_first + 1);
    // Empties the trace and notes both counters, so that the checks below measure this one
    // magnify.
    TakeTrace();
    const int optionUpdates = steps.gameOptionUpdates;
    const int updates = steps.updateCount;
    Magnify(k_first + 1);
    EXPECT_EQ(PlaceOf(k_first + 1), "Magnify Canvas/Tutorial Magnify Place");
    EXPECT_TRUE(IsShown("Tutorial Magnify Panel"));
    EXPECT_FALSE(IsShown("Magnify Panel"));
    EXPECT_GT(steps.gameOptionUpdates, optionUpdates) << "the tutorial restricts the picked-up card's options";
    EXPECT_GT(steps.updateCount, updates) << "the tutorial goes on while the card is magnified";
    // A click on the magnified card itself is the put-back here. The three trace entries may come
    // in any order and among others, since IsSupersetOf asks only that they are there.
    m_engine.Click(GetCard(k_first + 1).GetObject());
    EXPECT_THAT(TakeTrace(),
                testing::IsSupersetOf({"Tutorial.CardMagnified 102", "Tutorial.CardPutBack 102", "Tutorial.BackUp"}));
}

TEST_F(MagnifyTest, ATutorialsOwnMagnifyUsesItsLayerAndItsPanelGoesOnlyWhenForcedOff) {
    StartWithHand(1);
    KestrovanCard& card = GetCard(k_first);
    // Set before the magnify, because it decides the place and the panel. No tutorial is running
    // in this test.
    GetMagnify().SetUseOverrideLayer(true);
    ASSERT_TRUE(card.Magnify(true, true));
    Settle(k_first);
    EXPECT_EQ(PlaceOf(k_first), "Magnify Canvas/Tutorial Magnify Place");
    EXPECT_TRUE(IsShown("Tutorial Magnify Panel"));

    // The put-back of a tutorial step clears the layer first, so the put-back takes down the ordinary panel and the
    // tutorial's stays until it is forced off.
    GetMagnify().SetUseOverrideLayer(false);
    card.Unmagnify(true, true);
    EXPECT_TRUE(IsShown("Tutorial Magnify Panel"));
    GetMagnify().ForceOverrideLayerOff();
    EXPECT_FALSE(IsShown("Tutorial Magnify Panel"));
    EXPECT_FALSE(card.IsMagnified());
}

} // namespace
} // namespace kestrovan

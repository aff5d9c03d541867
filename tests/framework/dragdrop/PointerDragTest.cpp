/*
 * Drives drags of cards with a simulated pointer and checks the order of callbacks, the lighting
 * of drop zones and where the card ends up. The test plays the card's owner: its callbacks write
 * to a trace, and its end callback keeps a card that was dropped with a hint. PointerDrag offers
 * options for cards 1 and 2, which decide the zones that light when a drag begins. ScrollHandOver
 * reuses this setup with a scrolling tray, where a drag may go to the scroll view instead of the
 * card.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/animation/AnimationManager.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/dragdrop/DragTargetZone.h"
#include "tests/framework/dragdrop/OfferedOptions.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using enum SelectionHint;
using testing::ElementsAre;
using testing::IsEmpty;

// In a hand whose corner is at (100, 100) the first slot's centre is (150, 175) and the second's
// (250, 175); the expectations below use these points.
constexpr Vector2 k_cardSize{100, 150};

/// A hand of three cards, the drop zones 2 (play the event) and 3 (the opponent's event), and the card's owner played
/// by the test: it writes down what it hears and takes every drop with a hint.
class PointerDrag : public testing::Test, public test::UiTestEngine {
protected:
    PointerDrag() {
        m_hand.AddComponent<engine::LinearLayoutGroup>();
        for (std::uint16_t id = 1; id <= 3; ++id)
            m_cards.push_back(&AddCard(m_hand, id));
        m_dragManager.SetDraggingCardsLayer(&m_draggingLayer);
        m_dragManager.SetDragTargetZone(2, &AddZone("event", {800, 600, 200, 100}));
        m_dragManager.SetDragTargetZone(3, &AddZone("opponent", {1100, 600, 200, 100}));
        m_dragManager.AddOnEndDragCallback([this](DragObject&) { m_trace.push_back("manager end"); });
        // Only PlayEvent belongs to card 1 and has a zone, so dragging card 1 lights zone 2 alone.
        // Zone 3 would need card 2, and PutBackCard lights nothing.
        m_offered.Offer({{PlayEvent, 1}, {PlayOpponentEvent, 2}, {PutBackCard, 1}});
        // Lays the hand out, so that the card centres the tests press on are the real ones.
        Step();
    }

    DragObject& AddCard(SceneObject& parent, std::uint16_t id) {
        SceneObject& object = CreatePanel(parent, fmt::format("card {}", id), {0, 0, k_cardSize.x, k_cardSize.y});
        object.AddComponent<engine::LayoutElement>().SetPreferredSize(k_cardSize);
        auto& card = object.AddComponent<DragObject>();
        // This id picks the card's options out of the offered list; an id with no option lights no
        // zone.
        card.SetDragSelectionID(id);
        card.SetAnimationManager(&m_animationManager);
        card.SetDragManager(&m_dragManager);
        card.AddOnDragHintCallback(
            [this](DragObject& dragged, engine::PointerEvent*) { m_trace.push_back(Describe("hint", dragged)); });
        card.AddOnBeginDragCallback(
            [this](DragObject& dragged, engine::PointerEvent*) { m_trace.push_back(Describe("begin", dragged)); });
        card.AddOnEndDragCallback([this](DragObject& dragged, engine::PointerEvent* event) {
            // The event is null when the drag is cancelled rather than released, and the trace
            // entry says so.
            m_trace.push_back(Describe("end", dragged) + (event ? "" : " without event"));
            // A hint that is not 0 at this point means a lit zone took the drop. Clearing the
            // return keeps the card where it is; without it the card goes back to its slot, as it
            // does with hint 0.
            if (dragged.GetDragSelectionHint() != 0)
                dragged.ClearReturnToParent();
        });
        return card;
    }

    DragTargetZone& AddZone(std::string name, const engine::Rect& rect) {
        SceneObject& banner = CreatePanel(m_canvas, std::move(name), rect);
        auto& zone = banner.AddComponent<DragTargetZone>();
        // The glow must be the first child, because IsLit reads child 0. It starts hidden, so a
        // zone counts as lit only once something has shown it.
        SceneObject& glow = banner.CreateChild("glow");
        glow.SetActive(false);
        zone.SetTargetGlowObject(&glow);
        return zone;
    }

    static std::string Describe(std::string_view what, const DragObject& card) {
        // Hint entries leave out the card's id and print the hint in hex without a prefix: 0xA021
        // becomes "hint a021", and a cleared hint "hint 0".
        if (what == "hint")
            return fmt::format("hint {:x}", card.GetDragSelectionHint());
        return fmt::format("{} {} {:x}", what, card.GetDragSelectionID(), card.GetDragSelectionHint());
    }

    static bool IsLit(const DragTargetZone& zone) { return zone.GetObject().GetChild(0)->IsActiveSelf(); }

    // Empties the trace as it returns it, so each expectation covers only what happened since the
    // last one.
    std::vector<std::string> TakeTrace() { return std::exchange(m_trace, {}); }

    SceneObject& m_canvas = CreateCanvas();
    SceneObject& m_hand = CreateRect(m_canvas, "hand", {100, 100, 600, 150});
    SceneObject& m_draggingLayer = CreateRect(m_canvas, "dragging", {0, 0, 1920, 1080});
    DragManager& m_dragManager = CreateObject("drag").AddComponent<DragManager>();
    AnimationManager& m_animationManager = CreateObject("animation").AddComponent<AnimationManager>();
    // Declared here so that the option services are in place before the constructor body offers
    // options through them.
    OfferedOptions m_offered{*this};
    std::vector<DragObject*> m_cards;
    std::vector<std::string> m_trace;
};

TEST_F(PointerDrag, ADropOnALitZoneHandsItsHintToTheCardBeforeTheCardsEnd) {
    DragTargetZone& zone = *m_dragManager.GetDragTargetZone(2);
    Press(CenterOf(m_cards[0]->GetObject()));
    MovePointer({400, 400});
    EXPECT_TRUE(IsLit(zone));
    EXPECT_FALSE(IsLit(*m_dragManager.GetDragTargetZone(3)));
    // Starting a drag first resets the hint, which is heard before the begin callback.
    EXPECT_THAT(TakeTrace(), ElementsAre("hint 0", "begin 1 0"));

    MovePointer(CenterOf(zone.GetObject()));
    Release();
    // The hint is on the card before its end callback runs and is reset only after the manager's
    // end, so the owner can decide by it.
    EXPECT_THAT(TakeTrace(), ElementsAre("hint a021", "hint a021", "end 1 a021", "manager end", "hint 0"));
    EXPECT_FALSE(IsLit(zone));
    EXPECT_FALSE(m_dragManager.IsDraggingObject());

    // The drop was taken: the card stays where it was dropped and its slot closes.
    Step();
    EXPECT_EQ(m_cards[0]->GetObject().GetParent(), &m_draggingLayer);
    // The placeholder is gone along with the card, and card 2 moves up from x = 250 to x = 150.
    EXPECT_EQ(m_hand.GetChildCount(), 2);
    EXPECT_THAT(CenterOf(m_cards[1]->GetObject()), test::IsNear(Vector2{150, 175}));
}

TEST_F(PointerDrag, ADropOnAnUnlitZoneLeavesTheHintAndTheCardGoesBackToItsSlot) {
    DragTargetZone& unlit = *m_dragManager.GetDragTargetZone(3);
    // The zone is dark because its option was offered for card 2, not for card 1. The drop sets no
    // hint, so the end callback leaves the return in place.
    Drag(CenterOf(m_cards[0]->GetObject()), CenterOf(unlit.GetObject()));
    EXPECT_THAT(TakeTrace(), ElementsAre("hint 0", "begin 1 0", "end 1 0", "manager end", "hint 0"));

    EXPECT_TRUE(m_cards[0]->IsAnimating());
    EXPECT_TRUE(StepUntil([&] { return !m_cards[0]->IsAnimating(); }, 100));
    EXPECT_EQ(m_cards[0]->GetObject().GetParent(), &m_hand);
    EXPECT_EQ(m_cards[0]->GetObject().GetSiblingIndex(), 0);
    // Three children again: the card is back and its placeholder has been removed, not left beside
    // it.
    EXPECT_EQ(m_hand.GetChildCount(), 3);
    Step();
    EXPECT_THAT(CenterOf(m_cards[0]->GetObject()), test::IsNear(Vector2{150, 175}));
}

TEST_F(PointerDrag, TheGrabbedCardGlidesUnderThePointerAndItsSlotShrinksWithDistance) {
    // Grabbed off centre: card 2 has its centre at (250, 175), so the grab is at (280, 215). When
    // the offset has melted away the card sits at the pointer, (280, 235).
    const Vector2 grab = CenterOf(m_cards[1]->GetObject()) + Vector2{30, 40};
    Press(grab);
    MovePointer(grab + Vector2{0, 20});
    // The grab offset melts away over a quarter of a second.
    Step(13);
    EXPECT_THAT(m_cards[1]->GetTransform().GetPosition(), test::IsNear(Vector3::FromXY(grab + Vector2{0, 20})));

    // Full size over the slot, half at 0.6 diagonals, none from 1.2 diagonals on.
    SceneObject& slot = *m_cards[1]->GetReturnPlaceholder(false);
    // About 180.3 for a card of 100 by 150. At 0.6 diagonals the pointer is some 108 away and the
    // slot is 50 wide and 75 high; the size falls in a straight line to 0 at 1.2 and stays there.
    const float diagonal = k_cardSize.Length();
    const auto& layout = *m_cards[1]->GetReturnPlaceholder(false)->GetComponent<engine::LayoutElement>();
    for (const auto& [away, factor] : {std::pair{0.0f, 1.0f}, {0.6f, 0.5f}, {1.2f, 0.0f}, {2.0f, 0.0f}}) {
        SCOPED_TRACE(away);
        // The slot's centre is read anew on each turn, so the distance counts from where the slot
        // lies now.
        MovePointer(CenterOf(slot) + Vector2{0, away * diagonal});
        EXPECT_NEAR(*layout.GetPreferredWidth(), k_cardSize.x * factor, 0.01);
        EXPECT_NEAR(*layout.GetMinHeight(), k_cardSize.y * factor, 0.01);
    }
    Release();
}

TEST_F(PointerDrag, AFocusChangeCancelsTheDragAndItsLaterEndRunsNothing) {
    DragTargetZone& zone = *m_dragManager.GetDragTargetZone(2);
    Press(CenterOf(m_cards[0]->GetObject()));
    MovePointer(CenterOf(zone.GetObject()));
    // Drops the entries of the drag's beginning and of entering the zone; only the cancel is of
    // interest here.
    TakeTrace();

    SetApplicationFocus(false);
    // The hint is cleared before the end callback, so the owner does not take this as a drop
    // although the card is over a lit zone. The card therefore goes back.
    EXPECT_THAT(TakeTrace(), ElementsAre("hint 0", "end 1 0 without event", "manager end", "hint 0"));
    EXPECT_FALSE(IsLit(zone));
    MovePointer(CenterOf(zone.GetObject()) + Vector2{5, 5});
    // The pointer is still down after the cancel. Its later move and release must neither start a
    // new drag nor end the old one twice.
    Release();
    SetApplicationFocus(true);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_TRUE(StepUntil([&] { return !m_cards[0]->IsAnimating(); }, 100));
    EXPECT_EQ(m_cards[0]->GetObject().GetParent(), &m_hand);
    EXPECT_EQ(m_cards[0]->GetReturnPlaceholder(false), nullptr);
}

TEST_F(PointerDrag, ACardThatIsNotDraggableStaysWithNothingFired) {
    m_cards[2]->SetIsDraggable(false);
    Drag(CenterOf(m_cards[2]->GetObject()), {1000, 650});
    // Not even the hint reset that opens a drag is heard.
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_EQ(m_cards[2]->GetObject().GetParent(), &m_hand);
    EXPECT_FALSE(IsLit(*m_dragManager.GetDragTargetZone(2)));
}

TEST_F(PointerDrag, WithoutManagersTheCardKeepsItsGripAndGoesBackAtOnce) {
    DragObject& card = *m_cards[1];
    card.SetDragManager(nullptr);
    card.SetAnimationManager(nullptr);
    const Vector2 grab = CenterOf(card.GetObject()) + Vector2{30, 40};
    Press(grab);
    MovePointer(grab + Vector2{0, 20});
    // The drag began with the pointer at (280, 235) and the card at (250, 175), an offset of (30,
    // 60). With the pointer at (580, 415) the card must be at (550, 355), which is grab + (270,
    // 140).
    MovePointer(grab + Vector2{300, 200});
    Step(20);
    // Lifted to the hand's parent, and held where it was grabbed when the drag began: nothing eases it.
    EXPECT_EQ(card.GetObject().GetParent(), &m_canvas);
    EXPECT_THAT(card.GetTransform().GetPosition(), test::IsNear(Vector3::FromXY(grab + Vector2{270, 140})));
    EXPECT_FALSE(IsLit(*m_dragManager.GetDragTargetZone(2)));
    Release();
    // The "manager end" entry is missing because the card no longer has a drag manager to tell.
    EXPECT_THAT(TakeTrace(), ElementsAre("hint 0", "begin 2 0", "end 2 0", "hint 0"));
    // No frame passes between the release and these checks: without an animation manager the card
    // is back in its slot, and the placeholder gone, straight away.
    EXPECT_EQ(card.GetObject().GetParent(), &m_hand);
    EXPECT_EQ(card.GetObject().GetSiblingIndex(), 1);
    EXPECT_EQ(card.GetReturnPlaceholder(false), nullptr);
    Step();
    EXPECT_THAT(CenterOf(card.GetObject()), test::IsNear(Vector2{250, 175}));
}

TEST_F(PointerDrag, LeavingAZoneClearsOnlyItsOwnHint) {
    DragTargetZone& event = *m_dragManager.GetDragTargetZone(2);
    DragTargetZone& opponent = *m_dragManager.GetDragTargetZone(3);
    opponent.SetDragSelectionHint(0xA022, engine::Color::White(), 0);
    // The handlers are called directly with an event made by hand, so the hints are exactly those
    // set here and no real drag changes them.
    engine::PointerEvent pointer{.dragTarget = &m_cards[0]->GetObject(), .bDragging = true};
    m_cards[0]->SetDragSelectionHint(0xA021);
    // The card carries 0xA021 and this zone 0xA022, so leaving it changes nothing. Once the other
    // zone holds the same hint as the card, leaving that one resets the card to 0.
    opponent.OnHoverExit(pointer);
    EXPECT_EQ(m_cards[0]->GetDragSelectionHint(), 0xA021);
    event.SetDragSelectionHint(0xA021, engine::Color::White(), 0);
    event.OnHoverExit(pointer);
    EXPECT_EQ(m_cards[0]->GetDragSelectionHint(), 0);

    // A zone's override id goes to the object dropped on it.
    opponent.SetDragSelectionHint(0xA022, engine::Color::White(), 40);
    opponent.OnDropped(pointer);
    EXPECT_EQ(m_cards[0]->GetDragSelectionID(), 40);
    EXPECT_TRUE(pointer.bHandled);
}

/// Cards in a tray that scrolls sideways, with two cards that fit or five that overflow it.
class ScrollHandOver : public PointerDrag {
protected:
    // The tray is 300 wide and the cards 100 each: two need 200 and fit, five need 500 and
    // overflow. The ids from 10 on have no offered options, so these drags light no zone.
    DragObject& FillTray(int cards) {
        SceneObject& viewport = CreatePanel(m_canvas, "tray", {100, 500, 300, 150});
        SceneObject& content = viewport.CreateChild("content");
        auto& rect = engine::RectTransform::Of(content);
        rect.Place(engine::anchor::k_left, {0, 0}, {0, 150});
        rect.SetPivot({0, 0.5f});
        content.AddComponent<engine::LinearLayoutGroup>();
        // Only the width follows the cards. The height stays at 150, the same as the viewport's,
        // so there is nothing to scroll upright.
        content.AddComponent<engine::ContentSizeFitter>(engine::Fit::Preferred, engine::Fit::None);
        m_view = &viewport.AddComponent<engine::ScrollView>(rect, engine::ScrollDirections::Horizontal);
        DragObject* first = nullptr;
        for (int card = 0; card < cards; ++card) {
            DragObject& added = AddCard(content, static_cast<std::uint16_t>(10 + card));
            first = first ? first : &added;
        }
        // The content gets its width in this frame, and the overflow is known only after that.
        Step();
        return *first;
    }

    engine::ScrollView* m_view = nullptr;
};

TEST_F(ScrollHandOver, AMostlySidewaysDragScrollsATrayThatOverflows) {
    // The flags choose the directions a card may hand over, and the content must overflow as well.
    // A move of (-60, 55) is still wider than high but not sideways enough. With both flags on,
    // even the upright (-10, 60) goes to the view because the tray's width overflows.
    const struct {
        const char* label;
        bool bHorizontal;
        bool bVertical;
        Vector2 move;
        int cards;
        bool bScrolls;
    } cases[] = {
        {"sideways in an overflowing tray", true, false, {-60, 10}, 5, true},
        {"sideways in a tray that fits", true, false, {-60, 10}, 2, false},
        {"not sideways enough", true, false, {-60, 55}, 5, false},
        {"without the hand-over", false, false, {-60, 10}, 5, false},
        {"upright, where the height fits", false, true, {-10, 60}, 5, false},
        {"upright with both on: the width decides", true, true, {-10, 60}, 5, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        DragObject& card = FillTray(each.cards);
        card.SetSendHorizontalDragToParentScrollRect(each.bHorizontal);
        card.SetSendVerticalDragToParentScrollRect(each.bVertical);
        const Vector2 start = CenterOf(card.GetObject());
        // The view hears of the drag from its beginning, and scrolls with the second move.
        Press(start);
        MovePointer(start + each.move * 0.5f);
        MovePointer(start + each.move);
        // A drag goes to one side only: either the card follows the pointer or the view scrolls,
        // never both.
        EXPECT_EQ(card.IsDragging(), !each.bScrolls);
        EXPECT_EQ(m_view->GetPosition(engine::Axis::Horizontal) > 0, each.bScrolls);
        Release();
        m_view->GetObject().DestroyNow();
        // A dragged card has left the tray for the dragging layer, so destroying the tray does not
        // remove it. Left there, it would still be around in the next case.
        if (SceneObject* dragged = m_draggingLayer.GetChild(0))
            dragged->DestroyNow();
        Step();
        TakeTrace();
    }
}

} // namespace
} // namespace kestrovan

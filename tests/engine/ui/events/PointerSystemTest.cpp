/*
 * Drives the pointer system with simulated mouse and touch input and compares the trace of events
 * that the probes write. A card and a zone lie side by side on one canvas, and the tests press,
 * drag and click on them or on children added to them. Since both share one trace, the expected
 * lists fix the order between objects as well as the events of each. Tests with several stages
 * empty the trace in between, so that each list holds just the events of its own stage.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "tests/engine/ui/events/PointerProbe.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using test::PointerProbe;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The centres of the card and the zone, and a point outside both.
constexpr Vector2 k_onCard{50, 50};
constexpr Vector2 k_onZone{350, 50};
constexpr Vector2 k_onNothing{900, 900};

class PointerEvents : public testing::Test, public test::UiTestEngine {
protected:
    PointerProbe& AddProbe(SceneObject& parent, std::string name, const Rect& rect) {
        return CreatePanel(parent, std::move(name), rect).AddComponent<PointerProbe>(m_trace);
    }

    std::vector<std::string> TakeTrace() { return std::exchange(m_trace, {}); }

    void LetCardFollowThePointer() {
        // The card's position is its centre, so it stays under the pointer and covers whatever the
        // pointer reaches.
        m_card.When("move", [this](PointerEvent& event) {
            m_card.GetTransform().SetPosition(Vector3::FromXY(event.position));
        });
    }

    // Declared before the probes, whose initialisers below pass it on.
    std::vector<std::string> m_trace;
    SceneObject& m_canvas = CreateCanvas();
    PointerProbe& m_zone = AddProbe(m_canvas, "zone", {300, 0, 100, 100});
    // Created after the zone and so found first by the pointer where the two overlap, which the
    // test of drops through the card relies on.
    PointerProbe& m_card = AddProbe(m_canvas, "card", {0, 0, 100, 100});
};

TEST_F(PointerEvents, TheDropComesBeforeTheDragEnd) {
    Press(k_onCard);
    // Nine units from the press do not start a drag, but eleven do. The move that crosses the
    // threshold sends both "begin" and the first "move".
    MovePointer(k_onCard + Vector2{9, 0});
    MovePointer(k_onCard + Vector2{11, 0});
    MovePointer(k_onZone);
    // The release goes to the card that was pressed, although the pointer is over the zone by now.
    // The zone gets the drop.
    Release();
    EXPECT_THAT(m_trace, ElementsAre("card enter", "card press", "card begin", "card move", "card move", "card exit",
                                     "zone enter", "card release", "zone drop of card", "card end"));
}

TEST_F(PointerEvents, ADropReachesTheZoneOnlyThroughACardThatLetsRaysPass) {
    LetCardFollowThePointer();
    Drag(k_onCard, k_onZone);
    // The card travels with the pointer and blocks its rays, so the zone gets neither a hover nor
    // the drop.
    EXPECT_THAT(TakeTrace(), Not(Contains(HasSubstr("zone"))));

    // Back under the start of the next drag. The pointer goes from the card to the card, which is
    // why the second trace has no "card enter".
    m_card.GetTransform().SetPosition(Vector3::FromXY(k_onCard));
    m_card.When("begin",
                [this](PointerEvent&) { m_card.GetObject().AddComponent<CanvasGroup>().SetBlocksRays(false); });
    Drag(k_onCard, k_onZone, 1);
    EXPECT_THAT(m_trace, ElementsAre("card press", "card begin", "card move", "card exit", "zone enter", "card release",
                                     "zone drop of card", "card end"));
}

TEST_F(PointerEvents, TheEventTellsWhereTheDragCameFromAndWhatItIsOver) {
    std::vector<PointerEvent> events;
    m_card.When("move", [&](PointerEvent& event) { events.push_back(event); });
    Press(k_onCard);
    MovePointer({58, 50});
    MovePointer({60, 53});
    MovePointer(k_onZone);
    ASSERT_EQ(events.size(), 2);
    // The first delta is counted from the press at (50, 50), so it includes the way to (58, 50),
    // which was too short to start the drag. The second runs from (60, 53) to (350, 50).
    EXPECT_EQ(events[0].delta, Vector2(10, 3));
    EXPECT_EQ(events[1].delta, Vector2(290, -3));
    EXPECT_EQ(events[1].pressPosition, k_onCard);
    EXPECT_EQ(events[1].hit.object, m_zone.GetObject());
}

TEST_F(PointerEvents, ARefusedDragSendsNothingMoreAndCanStillBeAClick) {
    // Clearing the target during "begin" refuses the drag: no move or end follows, and the release
    // over the card still makes a click in spite of the 40 units in between.
    m_card.When("begin", [](PointerEvent& event) { event.dragTarget = nullptr; });
    Drag(k_onCard, k_onCard + Vector2{40, 0});
    EXPECT_THAT(m_trace, ElementsAre("card enter", "card press", "card begin", "card release", "card click 1"));
}

TEST_F(PointerEvents, NeitherADragNorAReleaseElsewhereIsAClick) {
    Drag(k_onCard, k_onCard + Vector2{40, 0});
    // Pressed on the card but released over the zone, so neither object is clicked.
    Press(k_onCard, PointerButton::Right);
    MovePointer(k_onZone);
    Release(PointerButton::Right);
    EXPECT_THAT(m_trace, Not(Contains(HasSubstr("click"))));
    EXPECT_THAT(m_trace, Contains("card begin").Times(1)) << "The right button does not drag.";
}

// The right click starts a count of its own and also breaks the left button's series, so the
// fourth click is a 1 again. After that the pause of 25 frames resets the count, and then the
// distance of about 64 units to (5, 5).
TEST_F(PointerEvents, ClicksCountUpOnlyWhileQuickCloseAndOfOneButton) {
    Click(k_onCard);
    Click(k_onCard);
    Click(k_onCard, PointerButton::Right);
    Click(k_onCard);
    Step(25);
    Click(k_onCard);
    Click({5, 5});
    std::erase_if(m_trace, [](const std::string& line) { return !line.starts_with("card click"); });
    EXPECT_THAT(m_trace, ElementsAre("card click 1", "card click 2", "card click 1", "card click 1", "card click 1",
                                     "card click 1"));
}

TEST_F(PointerEvents, AClickWithinOneFrameArrivesWhereItWasMade) {
    Post(MouseButtonEvent{k_onCard, PointerButton::Left, true});
    Post(MouseButtonEvent{k_onCard, PointerButton::Left, false});
    // The press and the release carry their own position, so they reach the card before this move
    // takes the pointer off it.
    MovePointer(k_onNothing);
    EXPECT_THAT(m_trace, ElementsAre("card enter", "card press", "card release", "card click 1", "card exit"));
}

TEST_F(PointerEvents, RisePastADisabledHandlerToTheNearestEnabledOne) {
    AddProbe(m_card.GetObject(), "icon", {40, 40, 20, 20}).SetEnabled(false);
    Click(k_onCard);
    EXPECT_THAT(m_trace, ElementsAre("card enter", "card press", "card release", "card click 1"));
}

TEST_F(PointerEvents, AnEventThatNoHandlerTakesGoesOnUpwardsToTheNextHandler) {
    // Child rectangles are relative to the parent, so the badge covers the card's centre and the
    // slot covers the zone's.
    AddProbe(m_card.GetObject(), "badge", {40, 40, 20, 20}).SetInert(true);
    AddProbe(m_zone.GetObject(), "slot", {40, 40, 20, 20}).SetInert(true);
    Click(k_onCard);
    LetCardFollowThePointer();
    m_card.When("begin",
                [this](PointerEvent&) { m_card.GetObject().AddComponent<CanvasGroup>().SetBlocksRays(false); });
    // Starts beside the badge, so the second press reaches the card alone. With its rays let
    // through, the drop arrives at the slot first and rises to the zone.
    Drag({20, 50}, k_onZone, 1);
    std::erase_if(m_trace, [](const std::string& line) { return line.ends_with("enter") || line.ends_with("exit"); });
    EXPECT_THAT(m_trace, ElementsAre("badge press", "card press", "badge release", "card release", "badge click 1",
                                     "card click 1", "card press", "card begin", "card move", "card release",
                                     "slot drop of card", "zone drop of card", "card end"));
}

TEST_F(PointerEvents, AnEventThatAHandlerTakesGoesNoFurther) {
    AddProbe(m_card.GetObject(), "badge", {40, 40, 20, 20});
    Click(k_onCard);
    // Hover is the exception: the card is entered along with its badge, although the badge takes
    // each event.
    EXPECT_THAT(m_trace, ElementsAre("card enter", "badge enter", "badge press", "badge release", "badge click 1"));
}

TEST_F(PointerEvents, HoverCoversAncestorsAndNoticesObjectsThatMove) {
    // The card's rectangle touches the origin, so a pointer assumed to be there would have entered
    // it.
    Step();
    EXPECT_THAT(m_trace, IsEmpty()) << "A mouse that was never seen is not at the origin.";
    AddProbe(m_card.GetObject(), "icon", {40, 40, 20, 20});
    MovePointer(k_onCard);
    MovePointer({10, 10});
    MovePointer(k_onCard);
    // Enters run from the outside in and exits from the inside out. Going from the icon to the
    // bare card leaves the icon alone, as the pointer is still within the card.
    EXPECT_THAT(TakeTrace(), ElementsAre("card enter", "icon enter", "icon exit", "icon enter"));

    m_card.GetTransform().SetPosition(Vector3::FromXY(k_onNothing));
    // The mouse stays where it was. Hover is worked out anew in this frame and finds the card
    // gone.
    Step();
    EXPECT_THAT(m_trace, ElementsAre("icon exit", "card exit"));
}

TEST_F(PointerEvents, AnObjectMayBeDestroyedInAnyOfItsEvents) {
    for (const char* fatal : {"enter", "press", "begin", "move", "exit", "release", "end"}) {
        SCOPED_TRACE(fatal);
        // A fresh token for each turn, since the last one is destroyed by its own event.
        PointerProbe& token = AddProbe(m_canvas, "token", {600, 0, 100, 100});
        token.When(fatal, [&token](PointerEvent&) { token.GetObject().DestroyNow(); });
        Drag({650, 50}, k_onZone);
        std::erase_if(m_trace, [](const std::string& line) { return !line.starts_with("token"); });
        // The fatal event has to be the token's last: nothing more may be sent to it, though the
        // drag goes on to its release.
        EXPECT_EQ(TakeTrace().back(), std::string("token ") + fatal);
    }
}

TEST_F(PointerEvents, APressEndsADragWhoseReleaseWasLost) {
    Press(k_onCard);
    MovePointer(k_onNothing);
    m_trace.clear();
    Press(k_onNothing);
    // The new press first closes the old drag. There is no drop, as nothing lies under the
    // pointer, and no click.
    EXPECT_THAT(m_trace, ElementsAre("card release", "card end"));
}

TEST_F(PointerEvents, EachFingerIsAPointerOfItsOwnButTwoDoNotDragOneObject) {
    Touch(1, TouchPhase::Began, k_onCard);
    Touch(1, TouchPhase::Moved, {70, 50});
    Touch(2, TouchPhase::Began, k_onZone);
    Touch(2, TouchPhase::Ended, k_onZone);
    EXPECT_THAT(TakeTrace(), ElementsAre("card enter", "card press", "card begin", "card move", "zone enter",
                                         "zone press", "zone release", "zone click 1", "zone exit"));

    // The first finger is still dragging the card. The second moves 30 units, far enough for a
    // drag, but gets neither a "begin" nor a click.
    Touch(2, TouchPhase::Began, k_onCard);
    Touch(2, TouchPhase::Moved, {20, 50});
    Touch(2, TouchPhase::Ended, {20, 50});
    EXPECT_THAT(m_trace, ElementsAre("card enter", "card press", "card release", "card exit"));
}

} // namespace
} // namespace engine

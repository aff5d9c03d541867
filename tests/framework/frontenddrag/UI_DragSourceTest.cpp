/*
 * Simulated presses, moves and releases run through UI_DragSource and UI_DropTarget to check who
 * gets a gesture: the row as an item drag, or the start and continue callbacks. The fixture puts a
 * list and a target on one canvas, and lambdas on both components add words to one shared trace,
 * so a test can compare the order of events across the two. Tests clear the trace where only what
 * follows counts. Moves are offsets from the row's centre, with y growing upwards.
 */
#include "framework/frontenddrag/UI_DragSource.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/frontenddrag/UI_DropTarget.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace kestrovan {
namespace {

using Restriction = UI_DragSource::Restriction;
using engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;

/// A list with one row on the left of the screen and a drop target on the right. Everything that the row's callbacks
/// and the target's lists announce goes into one trace.
class FrontEndDrag : public testing::Test {
protected:
    FrontEndDrag() {
        engine::SceneObject& canvas = m_engine.CreateCanvas();
        m_canvas = &canvas;
        engine::SceneObject& list = test::UiTestEngine::CreatePanel(canvas, "List", {100, 100, 400, 800});
        m_list = &list;
        test::UiTestEngine::CreatePanel(list, "Above", {0, 700, 400, 100});
        m_row = &test::UiTestEngine::CreatePanel(list, "Row", {0, 600, 400, 100});
        test::UiTestEngine::CreatePanel(list, "Below", {0, 500, 400, 100});
        // The test that drags the row itself reads this group to see whether the row blocks rays
        // during the drag and after it.
        m_row->AddComponent<engine::CanvasGroup>();
        m_source = &m_row->AddComponent<UI_DragSource>();
        m_source->AddDragStart([this](UI_DragSource&, engine::PointerEvent&) { m_trace.emplace_back("start"); });
        m_source->AddDragContinue([this](UI_DragSource&, engine::PointerEvent&) { m_trace.emplace_back("continue"); });
        m_source->AddDragEnd([this](UI_DragSource& source, engine::PointerEvent&) {
            // The callback asks the source itself, so an item drag must still count as running
            // while its end is announced. Clearing that state first would turn the word into a
            // plain "end".
            m_trace.push_back(source.IsDragging() ? "end of an item drag" : "end");
        });

        m_target =
            &test::UiTestEngine::CreatePanel(canvas, "Target", {1200, 400, 300, 300}).AddComponent<UI_DropTarget>();
        // Every colour but highlightColor is logged as "normal", so the trace tells only these two
        // states apart.
        m_target->m_OnColorChangeEvent.Add([this](UI_DropTarget&, engine::Color color) {
            m_trace.push_back(color == m_target->highlightColor ? "highlight" : "normal");
        });
        m_target->m_OnPointerEnterEvent.Add([this](UI_DropTarget&) { m_trace.emplace_back("enter"); });
        m_target->m_OnPointerExitEvent.Add([this](UI_DropTarget&) { m_trace.emplace_back("exit"); });
        m_target->m_OnDropEvent.Add([this](UI_DragSource& source, UI_DropTarget&) {
            m_trace.push_back("drop " + source.GetObject().GetName());
        });
        m_engine.Step();
        // The press point is a copy taken once, so a test that changes the layout afterwards has
        // to step and read it again.
        m_press = test::InputDriver::CenterOf(*m_row);
    }

    /// The pointer goes to each offset from the press in turn, one frame each.
    void MoveBy(std::initializer_list<Vector2> offsets) {
        for (const Vector2 offset : offsets)
            m_engine.MovePointer(m_press + offset);
    }

    test::UiTestEngine m_engine;
    engine::SceneObject* m_canvas = nullptr;
    engine::SceneObject* m_list = nullptr;
    engine::SceneObject* m_row = nullptr;
    UI_DragSource* m_source = nullptr;
    UI_DropTarget* m_target = nullptr;
    Vector2 m_press;
    std::vector<std::string> m_trace;
};

// One source goes through the cases in turn, so a release must also leave it ready for the next
// press. The 60 and 60 case shows that the choice is final: the last move brings the pointer to 79
// right and 60 down of the start, and still no item comes out.
TEST_F(FrontEndDrag, PullsTheItemOutOnlyWhereTheRestrictionLetsIt) {
    struct Case {
        std::string name;
        Restriction restriction;
        /// Held still after the press, in frames of 20 ms.
        int holdFrames;
        std::vector<Vector2> moves;
        bool bItemDrag;
        // Under a restriction the frame that begins the drag logs both "start" and "continue".
        // With 60 right and 20 up, the second move is 71 - 11 = 60 sideways against 20 upwards: it
        // still logs "continue" and pulls the item out, so the third move logs nothing. Without a
        // restriction the item comes out at once and only the end is logged.
        std::vector<std::string> trace;
    };
    // The drag begins at the first move past 10 pixels, and a restriction measures from there.
    const std::vector<Case> cases{
        {"no restriction", Restriction::None, 0, {{11, 0}, {60, 0}}, true, {"end of an item drag"}},
        {"sideways, 60 right and 20 up",
         Restriction::Horizontal,
         0,
         {{11, 0}, {71, 20}, {90, 20}},
         true,
         {"start", "continue", "continue", "end of an item drag"}},
        {"sideways, 20 right and 60 down, scrolls",
         Restriction::Horizontal,
         0,
         {{11, 0}, {31, -60}, {31, -120}},
         false,
         {"start", "continue", "continue", "continue", "end"}},
        {"sideways, 60 and 60, is let go",
         Restriction::Horizontal,
         0,
         {{11, 0}, {71, -60}, {90, -60}},
         false,
         {"start", "continue", "continue", "continue", "end"}},
        {"upwards, 20 right and 60 up",
         Restriction::Vertical,
         0,
         {{0, 11}, {20, 71}},
         true,
         {"start", "continue", "continue", "end of an item drag"}},
        {"held still for 1.2 seconds",
         Restriction::PressAndHold,
         60,
         {{20, 0}},
         true,
         {"start", "continue", "end of an item drag"}},
        {"moved 12 pixels before the second is up",
         Restriction::PressAndHold,
         0,
         {{12, 0}, {13, 0}},
         false,
         {"start", "continue", "continue", "end"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        m_source->restriction = each.restriction;
        m_trace.clear();
        m_engine.Press(m_press);
        m_engine.Step(each.holdFrames);
        bool bMoved = false;
        // The 60 frames after the first move take the 12 pixel case past one second too. Its next
        // move, to 13, therefore shows that early travel rules the item drag out however long the
        // pointer then stays down.
        for (const Vector2 move : each.moves) {
            m_engine.MovePointer(m_press + move);
            // After a second of holding, a move decides.
            if (each.restriction == Restriction::PressAndHold && !bMoved)
                m_engine.Step(60);
            bMoved = true;
        }
        EXPECT_EQ(m_source->IsDragging(), each.bItemDrag);
        // There is no dragged object when the gesture stayed with the list, so these checks apply
        // to the item cases alone.
        if (engine::SceneObject* moved = m_source->GetDraggingObject()) {
            // The copy follows the pointer, on the outermost canvas, in front of everything.
            EXPECT_NE(moved, m_row);
            EXPECT_EQ(moved->GetParent(), m_canvas);
            EXPECT_EQ(moved->GetSiblingIndex(), m_canvas->GetChildCount() - 1);
            EXPECT_EQ(engine::RectTransform::Of(*moved).GetScreenBounds().Center(), m_press + each.moves.back());
        }
        m_engine.Release();
        EXPECT_EQ(m_trace, each.trace);
        // The list and the target are the canvas's two children, so a third one would be a copy
        // left behind by the drag.
        EXPECT_EQ(m_canvas->GetChildCount(), 2);
        EXPECT_EQ(m_row->GetParent(), m_list);
        EXPECT_EQ(m_source->GetDraggingObject(), nullptr);
    }
}

TEST_F(FrontEndDrag, DropsAnItemOnTheTargetBeforeTheDragEnds) {
    const Vector2 target = test::InputDriver::CenterOf(m_target->GetObject());
    m_engine.Press(m_press);
    MoveBy({{11, 0}});
    m_engine.MovePointer(target);
    // The row's callbacks add no "start" or "continue" here, because the test sets no restriction
    // and the gesture is an item drag from its first move.
    EXPECT_THAT(m_trace, ElementsAre("highlight", "enter"));
    m_engine.Release();
    // The target takes its highlight back before it announces the drop, and the source's end comes
    // last, so a drop handler still runs within the drag.
    EXPECT_THAT(m_trace, ElementsAre("highlight", "enter", "normal", "exit", "drop Row", "end of an item drag"));

    m_trace.clear();
    // The pointer was still over the target after the drop. Leaving it announces "normal" and
    // "exit" a second time without an "enter" in between, which listeners have to tolerate.
    m_engine.MovePointer(m_press);
    EXPECT_THAT(m_trace, ElementsAre("normal", "exit"));
}

TEST_F(FrontEndDrag, GivesTheTargetNothingForAGestureThatStayedWithTheList) {
    m_source->restriction = Restriction::Vertical;
    const Vector2 target = test::InputDriver::CenterOf(m_target->GetObject());
    m_engine.Press(m_press);
    // From the drag's beginning at (0, 11) the pointer goes 200 sideways and 0 upwards, so the
    // vertical restriction leaves the gesture with the list.
    MoveBy({{0, 11}, {200, 11}});
    m_trace.clear();
    m_engine.MovePointer(target);
    m_engine.Release();
    // Neither "highlight" nor "enter" nor a drop appears, though the pointer was released over the
    // target. The reset to "normal" and the "exit" are still announced.
    EXPECT_THAT(m_trace, ElementsAre("continue", "normal", "exit", "end"));
}

TEST_F(FrontEndDrag, PutsADraggedRowBackInItsPlaceAndLetsItBeDraggedAgain) {
    // The row keeps where it was dropped, and the list's layout puts it back in its slot.
    m_list->AddComponent<engine::LinearLayoutGroup>(engine::LinearLayout{
        .axis = engine::Axis::Vertical, .widths = engine::ChildSizing::Expand, .heights = engine::ChildSizing::Expand});
    m_engine.Step();
    m_press = test::InputDriver::CenterOf(*m_row);
    // Without a copy the row itself is moved to the canvas, so its parent, sibling index and ray
    // blocking all have to be restored on release.
    m_source->cloneOnDrag = false;
    // The second round fails if the first one left anything of the row's state changed.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m_trace.clear();
        m_engine.Press(m_press);
        MoveBy({{11, 0}, {300, 0}});
        EXPECT_EQ(m_row->GetParent(), m_canvas);
        // While it is dragged the row lies under the pointer, and blocking rays there would hide a
        // drop target behind it.
        EXPECT_FALSE(m_row->GetComponent<engine::CanvasGroup>()->BlocksRays());
        EXPECT_EQ(engine::RectTransform::Of(*m_row).GetScreenBounds().Center(), (m_press + Vector2{300, 0}));
        m_engine.Release();
        EXPECT_THAT(m_trace, ElementsAre("end of an item drag"));
        EXPECT_EQ(m_row->GetParent(), m_list);
        // Index 1 is the slot between "Above" and "Below"; appending the row on its return would
        // give 2.
        EXPECT_EQ(m_row->GetSiblingIndex(), 1);
        EXPECT_EQ(test::InputDriver::CenterOf(*m_row), m_press);
        EXPECT_TRUE(m_row->GetComponent<engine::CanvasGroup>()->BlocksRays());
    }
}

TEST_F(FrontEndDrag, PlacesTheCopyOnTheRootCanvasAndGetsNothingWhileSwitchedOff) {
    // A list that scrolls is often a canvas of its own.
    m_list->AddComponent<engine::Canvas>();
    m_engine.Press(m_press);
    MoveBy({{11, 0}});
    ASSERT_NE(m_source->GetDraggingObject(), nullptr);
    // The nearest canvas above the row is now the list, so taking the first one found would put
    // the copy inside the list.
    EXPECT_EQ(m_source->GetDraggingObject()->GetParent(), m_canvas);
    m_engine.Release();

    m_source->SetEnabled(false);
    m_trace.clear();
    // A disabled source must neither call back nor leave a copy, even for a drag of 100 pixels
    // that would otherwise pull the row out.
    m_engine.Drag(m_press, m_press + Vector2{100, 0});
    EXPECT_THAT(m_trace, IsEmpty());
    EXPECT_EQ(m_canvas->GetChildCount(), 2);
}

// The search stops at the closest match, so the leaf finds the inner canvas and not the outer one.
// A null start and a chain without a match both give null.
TEST(UI_DragSourceFindInParents, FindsTheNearestOrNone) {
    test::UiTestEngine engine;
    engine::SceneObject& outer = engine.CreateCanvas();
    engine::SceneObject& inner = outer.CreateChild("Inner");
    inner.AddComponent<engine::Canvas>();
    engine::SceneObject& leaf = inner.CreateChild("Leaf");
    EXPECT_EQ(UI_DragSource::FindInParents<engine::Canvas>(&leaf), inner.GetComponent<engine::Canvas>());
    EXPECT_EQ(UI_DragSource::FindInParents<engine::Canvas>(nullptr), nullptr);
    EXPECT_EQ(UI_DragSource::FindInParents<engine::Canvas>(&engine.CreateObject("Alone")), nullptr);
}

} // namespace
} // namespace kestrovan

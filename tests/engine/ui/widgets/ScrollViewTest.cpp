/*
 * Drives a scroll view with a simulated pointer and wheel and checks where its content ends up.
 * The content is 500 high in a viewport of 200, which leaves 300 to scroll; position 1 is the top
 * and 0 the bottom. Layout runs in Step, so the tests step after changing rows unless they check
 * that the view catches up by itself.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/ui/canvas/Mask.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "tests/engine/ui/events/PointerProbe.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using test::IsNear;
using test::IsRect;
using testing::ElementsAre;

/// A list of five rows of 100 by 100, in a viewport that shows two of them.
class ScrollViews : public testing::Test, public test::UiTestEngine {
protected:
    ScrollViews() {
        m_viewport.AddComponent<Mask>();
        // Pinned to the top left with no size of its own; the fitter then grows it to fit the
        // rows.
        m_content.Place(anchor::k_topLeft, {}, {});
        m_list.AddComponent<LinearLayoutGroup>(
            LinearLayout{.axis = Axis::Vertical, .widths = ChildSizing::Keep, .heights = ChildSizing::Keep});
        m_list.AddComponent<ContentSizeFitter>(Fit::Preferred, Fit::Preferred);
        for (int i = 0; i < 5; ++i)
            AddRow();
        Step();
    }

    SceneObject& AddRow() { return CreatePanel(m_list, "row", {0, 0, 100, 100}); }

    SceneObject& m_viewport = CreatePanel(CreateCanvas(), "view", {0, 0, 100, 200});
    SceneObject& m_list = m_viewport.CreateChild("content");
    RectTransform& m_content = RectTransform::Of(m_list);
    ScrollView& m_view = m_viewport.AddComponent<ScrollView>(m_content, ScrollDirections::Vertical);
};

TEST_F(ScrollViews, ADragMovesTheContentAlongItsAxisAndStopsAtTheEnds) {
    std::vector<float> reported;
    m_view.GetPositionChanged().Add([&](Vector2 position) { reported.push_back(position.y); });
    Press({50, 50});
    MovePointer({90, 125});
    EXPECT_THAT(m_content.GetScreenBounds(), IsRect(0, -225, 100, 500));
    MovePointer({90, 900});
    MovePointer({90, 1000});
    MovePointer({90, 0});
    Step(3);
    // 75 up of 300 gives 1 - 0.25. The move to 1000 changes nothing at the end already reached, so
    // it is not reported.
    EXPECT_THAT(reported, ElementsAre(0.75f, 0, 1));
}

TEST_F(ScrollViews, ARowHandsItsDragOver) {
    std::vector<std::string> trace;
    auto& row = m_list.GetChild(1)->AddComponent<test::PointerProbe>(trace);
    row.When("begin", [this](PointerEvent& event) { m_view.TakeOverDrag(event); });
    Drag({50, 20}, {50, 80});
    // Once the drag belongs to the view, the row sees no more of it, but as it travels with the
    // pointer it still receives the drop, now with the view as what was dragged.
    EXPECT_THAT(trace, ElementsAre("row enter", "row press", "row begin", "row release", "row drop of view"));
    EXPECT_THAT(m_content.GetAnchoredPosition(), IsNear(Vector2{0, 60}));
}

TEST_F(ScrollViews, ScrollingByAButtonDoesNotClickIt) {
    int clicks = 0;
    m_list.GetChild(1)->AddComponent<Button>().GetClicked().Add([&] { ++clicks; });
    Drag({50, 20}, {50, 80});
    EXPECT_EQ(clicks, 0);
    // Five pixels are too short for a drag, so this counts as a click. The row has moved up by 60
    // and still lies under y = 80.
    Drag({50, 80}, {50, 85});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViews, TheBottomIncludesRowsThatWereJustAdded) {
    SceneObject& last = AddRow();
    m_view.SetPosition(Axis::Vertical, 0);
    // No Step comes before this: with the old height of 500 the new row would lie below the
    // viewport, from -100 to 0.
    EXPECT_THAT(RectTransform::Of(last).GetScreenBounds(), IsRect(0, 0, 100, 100));
}

TEST_F(ScrollViews, ShrinkingContentLeavesNoGapEvenForAFrame) {
    m_view.SetPosition(Axis::Vertical, 0);
    m_list.GetChild(4)->Destroy();
    Step();
    EXPECT_THAT(m_content.GetScreenBounds(), IsRect(0, 0, 100, 400));

    m_list.DestroyChildren();
    AddRow();
    Step();
    EXPECT_THAT(m_content.GetScreenBounds(), IsRect(0, 100, 100, 100));
    EXPECT_FALSE(m_view.Overflows(Axis::Vertical));
    // With nothing to scroll the position reads as the top.
    EXPECT_EQ(m_view.GetPosition(Axis::Vertical), 1);
}

TEST_F(ScrollViews, TheWheelScrollsDownAListAndAlongATray) {
    MovePointer({50, 50});
    TurnWheel(-1);
    EXPECT_THAT(m_content.GetAnchoredPosition(), IsNear(Vector2{0, ScrollView::k_distancePerNotch}));

    m_view.Destroy();
    m_viewport.AddComponent<ScrollView>(m_content, ScrollDirections::Horizontal);
    RectTransform::Of(*m_list.GetChild(0)).SetSize({400, 100});
    Step();
    TurnWheel(-1);
    // The new view leaves y where the old one had scrolled it and moves the content left instead.
    EXPECT_THAT(m_content.GetAnchoredPosition(), IsNear(Vector2{-1, 1} * ScrollView::k_distancePerNotch));
}

TEST_F(ScrollViews, ACloneScrollsItsOwnContent) {
    SceneObject& copy = m_viewport.GetParent()->AddChild(m_viewport.Clone());
    Drag({50, 20}, {50, 80});
    m_viewport.Destroy();
    // Destroy takes effect later, so the original can still be read here; the copy lies on top and
    // took the drag.
    EXPECT_THAT(m_content.GetAnchoredPosition(), IsNear(Vector2{}));
    Step();
    EXPECT_THAT(RectTransform::Of(*copy.GetChild(0)).GetAnchoredPosition(), IsNear(Vector2{0, 60}));
}

} // namespace
} // namespace engine

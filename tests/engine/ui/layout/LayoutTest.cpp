/*
 * Tests the layout groups, the size fitter and the measuring of preferred sizes by the rectangles
 * that objects have after a frame. A test builds a small tree, usually inside a box of 300 by 100,
 * runs a step so that pending layouts are done, and compares screen bounds. Further changes are
 * followed by another step, which has to bring the affected rectangles up to date. Coordinates
 * grow upwards, so the first child of a column has the largest y. Two helper contents make the
 * size depend on the width or measure another object in mid-layout.
 */
#include "engine/ui/canvas/Drawable.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using test::IsRect;

/// Content of a fixed area, whose height depends on its width as that of wrapped text does.
class Flowing final : public Drawable {
public:
    static constexpr float k_area = 6000;

    void Draw(DrawList&, float) override {}
    // The height is the area divided by the current width, so the width has to be assigned before
    // the height is asked for: 200 wide gives 30 high. The preferred width is the whole area, more
    // than any row here can give.
    float GetPreferredSize(Axis axis) override {
        ++m_timesMeasured;
        return axis == Axis::Horizontal ? k_area : k_area / RectTransform::Of(GetObject()).GetSize().x;
    }

    // Lets a test see whether a layout was done again.
    int m_timesMeasured = 0;
};

/// Content that measures another object whenever it is measured itself.
class Measuring final : public Drawable {
public:
    explicit Measuring(SceneObject& other) : m_other(&other) {}

    void Draw(DrawList&, float) override {}
    float GetPreferredSize(Axis) override {
        // Runs while the layout that asked for this size is still under way. The result is kept
        // for the test, and the 0 below adds no size of its own.
        m_measured = LayoutSystem::MeasurePreferredSize(*m_other);
        return 0;
    }

    Handle<SceneObject> m_other;
    Vector2 m_measured;
};

class Layout : public testing::Test, public test::UiTestEngine {
protected:
    /// An empty object, as a placeholder is: it has no rectangle until a group gives it one.
    static LayoutElement& AddItem(SceneObject& parent, Vector2 preferred) {
        LayoutElement& element = parent.CreateChild("item").AddComponent<LayoutElement>();
        element.SetPreferredSize(preferred);
        return element;
    }

    static Rect Bounds(const Component& component) {
        return RectTransform::Of(component.GetObject()).GetScreenBounds();
    }

    SceneObject& m_canvas = CreateCanvas();
    SceneObject& m_box = CreateRect(m_canvas, "box", {0, 0, 300, 100});
};

TEST_F(Layout, ARowSharesItsWidthFromMinimumThroughPreferredToFlexible) {
    m_box.AddComponent<LinearLayoutGroup>(LinearLayout{.padding = {.left = 5, .right = 15}, .spacing = 10});
    LayoutElement& first = AddItem(m_box, {100, 100});
    LayoutElement& second = AddItem(m_box, {60, 100});
    first.SetMinWidth(20);
    second.SetMinWidth(40);
    first.SetFlexibleWidth(1);
    second.SetFlexibleWidth(3);

    // Padding and spacing take 30 of the room. At 50 the 20 left are less than the minimums, which
    // are kept, so the row overflows. At 140 there are 110: the minimums take 60, and the other 50
    // cover half of what each lacks, 40 of 80 and 10 of 20. At 230 there are 40 beyond the
    // preferred sizes, shared 1 to 3.
    const struct {
        float room, first, second;
    } cases[] = {{50, 20, 40}, {90, 20, 40}, {140, 60, 50}, {190, 100, 60}, {230, 110, 90}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.room);
        RectTransform::Of(m_box).SetOffsets({}, {each.room, 100});
        Step();
        EXPECT_THAT(Bounds(first), IsRect(5, 0, each.first, 100));
        EXPECT_THAT(Bounds(second), IsRect(15 + each.first, 0, each.second, 100));
    }
}

TEST_F(Layout, AColumnAlignsAndSizesItsChildrenAsItIsTold) {
    auto& group = m_box.AddComponent<LinearLayoutGroup>();
    LayoutElement& first = AddItem(m_box, {40, 10});
    LayoutElement& second = AddItem(m_box, {500, 30});

    group.SetSettings({.axis = Axis::Vertical, .padding = {.top = 10}, .alignment = anchor::k_right});
    Step();
    // The padding leaves 90 of the height and the children need 40, so centring puts 25 above and
    // below them: 100 - 10 - 25 - 10 = 55. The second child wants a width of 500 but is held to
    // the box's 300.
    EXPECT_THAT(Bounds(first), IsRect(260, 55, 40, 10));
    EXPECT_THAT(Bounds(second), IsRect(0, 25, 300, 30));

    // With heights kept, this 17 counts and not the preferred 10. The second child keeps the 30
    // that the first layout gave it.
    RectTransform::Of(first.GetObject()).SetSize({40, 17});
    // The settings are replaced as a whole, so the padding and the alignment from before are gone
    // and the column starts at the top.
    group.SetSettings({.axis = Axis::Vertical, .widths = ChildSizing::Expand, .heights = ChildSizing::Keep});
    Step();
    EXPECT_THAT(Bounds(first), IsRect(0, 83, 300, 17));
    EXPECT_THAT(Bounds(second), IsRect(0, 53, 300, 30));
}

TEST_F(Layout, AGrowingPlaceholderOpensAGapFrameByFrame) {
    m_box.AddComponent<LinearLayoutGroup>(LinearLayout{.alignment = anchor::k_bottom});
    LayoutElement& left = AddItem(m_box, {60, 90});
    LayoutElement& right = AddItem(m_box, {60, 90});
    LayoutElement& placeholder = AddItem(m_box, {0, 90});
    // Moves the placeholder between the two items.
    placeholder.GetObject().SetSiblingIndex(1);

    for (float width = 0; width <= 60; width += 15) {
        SCOPED_TRACE(width);
        // The minimum outweighs the preferred width of 0. The row is 120 plus this width and stays
        // centred on x = 150, so each neighbour gives way by half of it.
        placeholder.SetMinWidth(width);
        Step();
        EXPECT_THAT(Bounds(left), IsRect(90 - width / 2, 0, 60, 90));
        EXPECT_THAT(Bounds(right), IsRect(150 + width / 2, 0, 60, 90));
        // Even at a width of 0 the placeholder has its place in the row, in the middle of the gap.
        EXPECT_THAT(placeholder.GetTransform().GetPosition(), test::IsNear(Vector3{150, 45, 0}));
    }
    placeholder.GetObject().Destroy();
    Step();
    EXPECT_THAT(Bounds(right), IsRect(150, 0, 60, 90));
}

TEST_F(Layout, EveryKindOfChangeToAChildIsNoticed) {
    // Each change frees the first 50 units of the row in its own way, by removing the first item,
    // putting it behind the second or leaving it without a width, so the second has to move to x =
    // 0.
    const std::pair<const char*, std::function<void(LayoutElement&)>> changes[] = {
        {"hidden", [](LayoutElement& item) { item.GetObject().SetActive(false); }},
        {"moved last", [](LayoutElement& item) { item.GetObject().SetAsLastSibling(); }},
        {"taken out", [this](LayoutElement& item) { item.GetObject().SetParent(&m_canvas); }},
        {"size unset", [](LayoutElement& item) { item.SetPreferredWidth(std::nullopt); }},
        {"element disabled", [](LayoutElement& item) { item.SetEnabled(false); }},
        {"element destroyed", [](LayoutElement& item) { item.Destroy(); }},
        {"ignoring layout", [](LayoutElement& item) { item.SetIgnoresLayout(true); }},
    };
    m_box.AddComponent<LinearLayoutGroup>();
    for (const auto& [name, change] : changes) {
        m_box.DestroyChildren();
        LayoutElement& first = AddItem(m_box, {50, 100});
        LayoutElement& second = AddItem(m_box, {50, 100});
        Step();
        // Makes sure that the layout is finished and at rest, so that the change alone can set off
        // the next one.
        ASSERT_THAT(Bounds(second), IsRect(50, 0, 50, 100));
        change(first);
        Step();
        EXPECT_THAT(Bounds(second), IsRect(0, 0, 50, 100)) << name;
    }
}

TEST_F(Layout, AGridWrapsAtItsWidthOrAtItsColumnCount) {
    auto& grid = m_box.AddComponent<GridLayoutGroup>(GridLayout{.cellSize = {90, 20}, .spacing = {15, 5}});
    for (int i = 0; i < 4; ++i)
        AddItem(m_box, {1, 1});
    const auto cell = [this](int index) { return RectTransform::Of(*m_box.GetChild(index)).GetScreenBounds(); };
    Step();
    // Three cells and two gaps make 3 * 90 + 2 * 15 = 300, which just fits the box, so the fourth
    // cell wraps. Its row lies 20 + 5 lower, at 80 - 25 = 55. The items' own preferred size plays
    // no part.
    EXPECT_THAT(cell(2), IsRect(210, 80, 90, 20));
    EXPECT_THAT(cell(3), IsRect(0, 55, 90, 20));

    grid.SetSettings({.cellSize = {90, 20}, .alignment = anchor::k_center, .columns = 2});
    Step();
    // Two columns without spacing make a block of 180 by 40, centred with its lower left corner at
    // (60, 30). The fourth cell is the right one of the lower row.
    EXPECT_THAT(cell(3), IsRect(150, 30, 90, 20));

    // A child that was moved by hand stays there until the group is switched off and on.
    m_box.GetChild(3)->GetTransform().SetPosition({});
    grid.SetEnabled(false);
    grid.SetEnabled(true);
    Step();
    EXPECT_THAT(cell(3), IsRect(150, 30, 90, 20));
}

TEST_F(Layout, AFittedListGrowsWithNestedContentWhoseHeightDependsOnItsWidth) {
    // Hangs from the canvas's top edge at 1080, so the list grows downwards as the fitter raises
    // its height from 0.
    RectTransform::Of(m_box).Place(anchor::k_topLeft, {}, {300, 0});
    auto& list = m_box.AddComponent<LinearLayoutGroup>(LinearLayout{.axis = Axis::Vertical, .spacing = 4});
    m_box.AddComponent<ContentSizeFitter>(Fit::None, Fit::Preferred);
    SceneObject& row = m_box.CreateChild("row");
    row.AddComponent<LinearLayoutGroup>();
    LayoutElement& icon = AddItem(row, {100, 10});
    icon.SetMinWidth(100);
    Flowing& text = row.CreateChild("text").AddComponent<Flowing>();
    m_box.AddChild(row.Clone());
    Step();
    // The icon's minimum leaves the text 200 of the 300, and so a height of 6000 / 200 = 30. Two
    // such rows and the spacing make 64, and 1080 - 64 = 1016.
    EXPECT_THAT(Bounds(text), IsRect(100, 1050, 200, 30));
    EXPECT_THAT(Bounds(list), IsRect(0, 1016, 300, 64));

    const int timesMeasured = text.m_timesMeasured;
    Step(3);
    EXPECT_EQ(text.m_timesMeasured, timesMeasured) << "A layout at rest is not done again.";

    // The text is squeezed to 100 and becomes 60 high. The cloned row has an icon of its own and
    // stays at 30, so the list needs 60 + 4 + 30 = 94.
    icon.SetMinWidth(200);
    Step();
    EXPECT_THAT(Bounds(list), IsRect(0, 986, 300, 94));
}

TEST_F(Layout, AGroupStretchedInsideAPlainChildFollowsInTheSameFrame) {
    SceneObject& panel = AddItem(m_box, {100, 100}).GetObject();
    RectTransform::Of(panel.CreateChild("inner")).Stretch();
    SceneObject& inner = *panel.GetChild(0);
    inner.AddComponent<LinearLayoutGroup>(LinearLayout{.alignment = anchor::k_right});
    LayoutElement& leaf = AddItem(inner, {10, 100});
    // The inner group is queued first, and has to be done again after the outer one.
    m_box.AddComponent<LinearLayoutGroup>(LinearLayout{.widths = ChildSizing::Expand});
    Step();
    // The outer group widens the panel to 300 and the inner object stretches with it, so the leaf,
    // aligned right, starts at 300 - 10.
    EXPECT_THAT(Bounds(leaf), IsRect(290, 0, 10, 100));
}

TEST_F(Layout, ChangesMadeWhileHiddenOrJustBeforeCloningAreNotLost) {
    m_box.AddComponent<LinearLayoutGroup>();
    LayoutElement& item = AddItem(m_box, {50, 100});
    // Cloned before any frame has run, while the box's layout is still due. The copy has to be
    // laid out as well.
    SceneObject& copy = m_canvas.AddChild(m_box.Clone());
    m_box.SetActive(false);
    Step();
    EXPECT_THAT(RectTransform::Of(*copy.GetChild(0)).GetScreenBounds(), IsRect(0, 0, 50, 100));

    // Set while the box is hidden, and due once it is shown again.
    item.SetPreferredWidth(70);
    m_box.SetActive(true);
    Step();
    EXPECT_THAT(Bounds(item), IsRect(0, 0, 70, 100));
}

TEST_F(Layout, APreferredSizeIsMeasuredOutsideAGroupAndInTheMiddleOfALayout) {
    SceneObject& unset = CreateRect(m_canvas, "unset", {0, 0, 40, 40});
    unset.AddComponent<LayoutElement>();
    // The size of 40 by 40 that the rectangle happens to have is not a preferred size.
    EXPECT_EQ(LayoutSystem::MeasurePreferredSize(unset), (Vector2{0, 0}));

    // What the element leaves unset comes from the content, here a row of two items.
    SceneObject& row = CreateRect(m_canvas, "row", {0, 0, 10, 10});
    row.AddComponent<LinearLayoutGroup>(LinearLayout{.spacing = 10});
    AddItem(row, {60, 30});
    AddItem(row, {50, 20});
    LayoutElement& element = row.AddComponent<LayoutElement>();
    // Widths add up to 60 + 10 + 50, while the height is that of the tallest item. No frame is
    // needed, and the row's own 10 by 10 does not matter.
    EXPECT_EQ(LayoutSystem::MeasurePreferredSize(row), (Vector2{120, 30}));
    // Overrides the height alone. The width still comes from the row's content.
    element.SetPreferredHeight(45);
    EXPECT_EQ(LayoutSystem::MeasurePreferredSize(row), (Vector2{120, 45}));

    // A measure from inside a layout leaves that layout's own tree alone.
    m_box.AddComponent<LinearLayoutGroup>();
    SceneObject& measuring = AddItem(m_box, {70, 100}).GetObject();
    measuring.AddComponent<Measuring>(row);
    Step();
    // The element's own 70 by 100 hold, although the content beside it reports 0 and measures
    // another tree on the way.
    EXPECT_THAT(Bounds(*measuring.GetComponent<LayoutElement>()), IsRect(0, 0, 70, 100));
    EXPECT_EQ(measuring.GetComponent<Measuring>()->m_measured, (Vector2{120, 45}));
}

} // namespace
} // namespace engine

/*
 * Checks how rectangles get their place from anchors, offsets and pivots, and how they keep it
 * when something around them changes. The fixture puts a panel on a full-screen canvas, and the
 * tests hang children under either, then resize, move, reparent or clone them. Expected values are
 * screen pixels, which equal world units on this canvas, with the origin at the bottom left.
 */
#include "engine/ui/canvas/RectTransform.h"

#include "engine/input/Input.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using test::IsNear;
using test::IsRect;

class Rectangles : public testing::Test, public test::UiTestEngine {
protected:
    static RectTransform& AddChild(SceneObject& parent) { return RectTransform::Of(parent.CreateChild("child")); }

    SceneObject& m_canvas = CreateCanvas();
    // Spans 100 to 500 across and 200 to 500 up; the numbers in the tests are worked out from
    // these edges.
    SceneObject& m_panel = CreateRect(m_canvas, "panel", {100, 200, 400, 300});
};

TEST_F(Rectangles, AnchorsAndOffsetsPlaceTheEdges) {
    RectTransform& child = AddChild(m_panel);
    child.SetPivot({0.25f, 1});
    // The anchors mark x from 300 to 500 and y from 200 to 500. The offsets move the lower left
    // corner to (310, 220) and the upper right one to (470, 460). The size delta is the difference
    // of the offsets, (-40, -60), and the pivot lies a quarter along the top edge, at 310 + 40 =
    // 350.
    child.SetAnchors({0.5f, 0}, {1, 1});
    child.SetOffsets({10, 20}, {-30, -40});
    EXPECT_THAT(child.GetScreenBounds(), IsRect(310, 220, 160, 240));
    EXPECT_THAT(child.GetSizeDelta(), IsNear(Vector2{-40, -60}));
    EXPECT_THAT(child.GetOffsetMin(), IsNear(Vector2{10, 20}));
    EXPECT_THAT(child.GetOffsetMax(), IsNear(Vector2{-30, -40}));
    EXPECT_THAT(child.GetTransform().GetPosition(), IsNear(Vector3{350, 460, 0}));
    EXPECT_THAT(child.GetWorldCorners()[1], IsNear(Vector3{310, 460, 0}));
}

TEST_F(Rectangles, FollowAResizedScreenThroughHiddenParents) {
    RectTransform& page = AddChild(m_canvas);
    page.Stretch(10);
    RectTransform& corner = AddChild(page.GetObject());
    // Places the child's own top right corner 5 inside the page's. On the 800 by 600 screen the
    // page ends at (790, 590), so the child ends at (785, 585) and starts at (735, 565), although
    // the page was inactive during the resize.
    corner.Place(anchor::k_topRight, {-5, -5}, {50, 20});
    page.GetObject().SetActive(false);

    GetServices().Get<Input>().SetScreenSize({800, 600});
    Step();
    EXPECT_THAT(corner.GetScreenBounds(), IsRect(735, 565, 50, 20));
}

TEST_F(Rectangles, AMoveThroughTheTransformIsAMoveFromTheAnchors) {
    RectTransform& child = AddChild(m_panel);
    child.Place(anchor::k_topRight, {}, {10, 10});
    // The anchor is the panel's corner (500, 500), so the new position is stored as (-50, -20).
    // When the panel's right edge then moves to 600, the child keeps that distance and lands at
    // 550.
    child.GetTransform().SetPosition({450, 480, 0});
    EXPECT_THAT(child.GetAnchoredPosition(), IsNear(Vector2{-50, -20}));

    RectTransform::Of(m_panel).SetOffsets({100, 200}, {600, 500});
    EXPECT_THAT(child.GetTransform().GetPosition(), IsNear(Vector3{550, 480, 0}));
}

TEST_F(Rectangles, ReparentingKeepsEitherTheWorldPlaceOrTheAnchoredOne) {
    RectTransform& child = AddChild(m_panel);
    child.Place(anchor::k_topLeft, {5, -5}, {10, 10});

    // The child's top left corner stays at (105, 495). Measured from the canvas's top left corner
    // at (0, 1080), that is (105, -585).
    child.GetObject().SetParent(&m_canvas, Keep::WorldPose);
    EXPECT_THAT(child.GetScreenBounds(), IsRect(105, 485, 10, 10));
    EXPECT_THAT(child.GetAnchoredPosition(), IsNear(Vector2{105, -585}));

    child.SetAnchoredPosition({5, -5});
    // Keeps the anchored numbers instead, so (5, -5) now counts from the panel's corner and the
    // child is back where it began.
    child.GetObject().SetParent(&m_panel, Keep::LocalValues);
    EXPECT_THAT(child.GetScreenBounds(), IsRect(105, 485, 10, 10));
}

TEST_F(Rectangles, ALooseTreeAndItsCloneTakeTheirPlacesWhenAdded) {
    auto loose = std::make_unique<SceneObject>(*this, "page");
    // The child is configured before its parent has a rectangle.
    AddChild(*loose).Place(anchor::k_bottomRight, {-10, 10}, {20, 20});
    RectTransform::Of(*loose).Stretch(50);

    SceneObject& page = m_panel.AddChild(std::move(loose));
    // The same anchors give different places under different parents. In the panel the page ends
    // at x = 450, so the child starts at 450 - 10 - 20 = 420; on the canvas the copy ends at 1870
    // and its child starts at 1840.
    SceneObject& copy = m_canvas.AddChild(page.Clone());
    EXPECT_THAT(RectTransform::Of(*page.GetChild(0)).GetScreenBounds(), IsRect(420, 260, 20, 20));
    EXPECT_THAT(RectTransform::Of(*copy.GetChild(0)).GetScreenBounds(), IsRect(1840, 60, 20, 20));
}

TEST_F(Rectangles, AScreenPointMissesAPlaneThatHasNoArea) {
    // A zero depth scale leaves the plane its area, so the point can still be converted: it is 20
    // right of the centre at (300, 350), which is 10 local units at scale 2. Zero width leaves no
    // plane to meet, and the result is empty.
    m_panel.GetTransform().SetLocalScale({2, 2, 0});
    EXPECT_THAT(RectTransform::Of(m_panel).ScreenToLocal({320, 350}), testing::Optional(IsNear(Vector2{10, 0})));
    m_panel.GetTransform().SetLocalScale({0, 1, 1});
    EXPECT_EQ(RectTransform::Of(m_panel).ScreenToWorld({320, 350}, nullptr), std::nullopt);
}

} // namespace
} // namespace engine

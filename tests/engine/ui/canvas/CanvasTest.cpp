/*
 * Checks the order in which canvases and their children are drawn, and that hit tests agree with
 * it from front to back. The fixture turns a frame's draw commands into a list of names, so a test
 * can compare the whole picture at once. Each test builds a small tree, draws it, changes one
 * property and looks again at the drawing, the hit or both. Masks, groups and one-sided images are
 * checked for their effect on each.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using test::IsRect;
using testing::ElementsAre;
using testing::IsEmpty;

class Canvases : public testing::Test, public test::UiTestEngine {
protected:
    static SceneObject& Add(SceneObject& parent, const std::string& name, const Rect& rect = {0, 0, 100, 100}) {
        return CreateNamedPanel(parent, name, rect);
    }

    // Runs a frame and lists its commands in order: a quad by the name of its bitmap, a clip push
    // as "[". Whatever else is drawn reads as "]", so a tree under test should yield only quads
    // and clips.
    std::vector<std::string> Draw() {
        Step();
        std::vector<std::string> names;
        for (const DrawCommand& command : GetDrawList().GetCommands()) {
            if (const auto* quad = std::get_if<Quad>(&command.shape))
                names.push_back(quad->bitmap->name);
            else
                names.push_back(std::holds_alternative<ClipPush>(command.shape) ? "[" : "]");
        }
        return names;
    }

    // Runs no frame of its own, so it sees the tree as the last calls left it. The default point
    // is the middle of the default rectangle of Add, where the panels overlap.
    std::string Hit(Vector2 point = {50, 50}) {
        const PointerHit hit = GetServices().Get<CanvasSystem>().HitTest(point);
        return hit.object ? hit.object->GetName() : "";
    }

    SceneObject& m_canvas = CreateCanvas();
};

TEST_F(Canvases, DrawInSiblingOrderAndAreHitInTheReverse) {
    SceneObject& first = Add(m_canvas, "first");
    SceneObject& inner = Add(first, "inner");
    Add(m_canvas, "second");
    EXPECT_THAT(Draw(), ElementsAre("first", "inner", "second"));
    EXPECT_EQ(Hit(), "second");

    first.SetAsLastSibling();
    EXPECT_THAT(Draw(), ElementsAre("second", "first", "inner"));
    EXPECT_EQ(Hit(), "inner");

    // An image that takes no rays is still drawn but lets the point through to what lies behind
    // it, here its parent.
    inner.GetComponent<Image>()->SetTakesRays(false);
    EXPECT_EQ(Hit(), "first");
    // Disabling the image removes only that quad and the child is still drawn; deactivating the
    // object below removes the child too.
    first.GetComponent<Image>()->SetEnabled(false);
    EXPECT_THAT(Draw(), ElementsAre("second", "inner"));
    EXPECT_EQ(Hit(), "second");
    first.SetActive(false);
    EXPECT_THAT(Draw(), ElementsAre("second"));
}

TEST_F(Canvases, AreSortedWithOverlaysInFront) {
    const auto addCanvas = [this](const std::string& name, CanvasSettings settings) -> Canvas& {
        Canvas& canvas = CreateObject(name).AddComponent<Canvas>(settings);
        Add(canvas.GetObject(), name);
        return canvas;
    };
    // The blocker is created before the menu, so only its sort order puts it in front. The map has
    // the highest order of all and is still drawn first, because overlays come after camera
    // canvases whatever their numbers.
    Canvas& blocker = addCanvas("blocker", {.sortOrder = 1});
    addCanvas("menu", {});
    addCanvas("map", {.mode = CanvasMode::ScreenSpaceCamera, .sortOrder = 5});
    EXPECT_THAT(Draw(), ElementsAre("map", "menu", "blocker"));
    EXPECT_EQ(Hit(), "blocker");

    blocker.SetTakesRays(false);
    EXPECT_EQ(Hit(), "menu");
    blocker.GetObject().Destroy();
    EXPECT_THAT(Draw(), ElementsAre("map", "menu"));
}

TEST_F(Canvases, ANestedOneIsDrawnOnceInItsPlaceAndKeepsItsSize) {
    SceneObject& popup = Add(m_canvas, "popup");
    // Inside another canvas, the mode and sort order given here have no effect: the popup is drawn
    // among its siblings, keeps its 100 by 100 rectangle and reports the mode of the outer canvas.
    Canvas& nested = popup.AddComponent<Canvas>(CanvasSettings{.mode = CanvasMode::ScreenSpaceCamera, .sortOrder = 9});
    Add(m_canvas, "after", {500, 0, 10, 10});
    EXPECT_THAT(Draw(), ElementsAre("popup", "after"));
    EXPECT_THAT(RectTransform::Of(popup).GetScreenBounds(), IsRect(0, 0, 100, 100));
    EXPECT_EQ(nested.GetSettings().mode, CanvasMode::Overlay);
    EXPECT_EQ(GetServices().Get<CanvasSystem>().HitTest({50, 50}).canvas.Get(), &nested);

    // Disabling the nested canvas hides the popup's own image as well; it does not pass to the
    // outer canvas.
    nested.SetEnabled(false);
    EXPECT_THAT(Draw(), ElementsAre("after"));
    EXPECT_EQ(Hit(), "");
}

TEST_F(Canvases, MasksNestAndHideWhatLiesOutside) {
    // On screen the outer mask spans 100 to 300 both ways, and the inner one 250 to 450 across and
    // 50 to 150 up. They share x from 250 to 300 and y from 100 to 150, which is the rectangle of
    // the second clip.
    SceneObject& outer = CreateRect(m_canvas, "outer", {100, 100, 200, 200});
    SceneObject& inner = CreateRect(outer, "inner", {150, -50, 200, 100});
    outer.AddComponent<Mask>();
    inner.AddComponent<Mask>();
    Add(inner, "partly", {0, 0, 200, 200});
    // Starts at 250 + 60 = 310, past the shared area, so no quad is recorded for it at all.
    Add(inner, "outside", {60, 0, 100, 100});
    Add(m_canvas, "free");

    EXPECT_THAT(Draw(), ElementsAre("[", "[", "partly", "]", "]", "free"));
    EXPECT_THAT(std::get<ClipPush>(GetDrawList().GetCommands()[1].shape).screenBounds, IsRect(250, 100, 50, 50));
    EXPECT_EQ(Hit({290, 140}), "partly");
    // The first point is above the inner mask and the second is right of the outer one, although
    // "partly" covers both.
    EXPECT_EQ(Hit({290, 160}), "");
    EXPECT_EQ(Hit({320, 140}), "");
}

TEST_F(Canvases, GroupsCombineUnlessOneIgnoresItsParents) {
    CanvasGroup& screen = CreateRect(m_canvas, "screen", {}).AddComponent<CanvasGroup>();
    CanvasGroup& popup = Add(screen.GetObject(), "popup").AddComponent<CanvasGroup>();
    // Opacities multiply down the tree: 0.5 * 0.5 = 0.25.
    screen.SetAlpha(0.5f);
    popup.SetAlpha(0.5f);
    Step();
    EXPECT_EQ(GetDrawnQuads().at(0).color.a, 0.25f);

    // Zero opacity drops the quads but not the hits; blocking rays is a separate switch, and a
    // parent group turns it off for its children as well.
    screen.SetAlpha(0);
    EXPECT_THAT(Draw(), IsEmpty());
    EXPECT_EQ(Hit(), "popup");
    screen.SetBlocksRays(false);
    EXPECT_EQ(Hit(), "");

    // Cut off from its parents, the popup has only its own 0.5 and takes rays again, though the
    // screen group is still at 0.
    popup.SetIgnoresParentGroups(true);
    Step();
    EXPECT_EQ(GetDrawnQuads().at(0).color.a, 0.5f);
    EXPECT_EQ(Hit(), "popup");
}

TEST_F(Canvases, AFlippedCardShowsItsOtherSide) {
    SceneObject& card = CreateRect(m_canvas, "card", {0, 0, 100, 100});
    Add(card, "face").GetComponent<Image>()->SetOneSided(true);
    SceneObject& back = Add(card, "back");
    back.GetComponent<Image>()->SetOneSided(true);
    back.GetTransform().SetLocalRotation(Quaternion::FromEuler({0, 180, 0}));
    EXPECT_THAT(Draw(), ElementsAre("face"));
    EXPECT_EQ(Hit(), "face");

    // Half turns about y and z together equal one about x, so the card is turned over top to
    // bottom. The face now points away, and the back, which already had a half turn, points to the
    // viewer.
    card.GetTransform().SetLocalRotation(Quaternion::FromEuler({0, 180, 180}));
    EXPECT_THAT(Draw(), ElementsAre("back"));
    EXPECT_EQ(Hit(), "back");
}

} // namespace
} // namespace engine

/*
 * Runs each camera test twice, once orthographic and once perspective, on a 1920 by 1080 screen.
 * The fixture gives both modes the same view of the plane z = 0, so expectations differ only for
 * points off that plane. The tests take points from world to screen and back, then compare what a
 * canvas draws with what a hit test or a ray finds at the same pixels.
 */
#include "engine/ui/canvas/Camera.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/Collider.h"
#include "engine/ui/canvas/RectTransform.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using test::IsNear;
using test::IsRect;

/// The camera stands 10 units before the origin and sees 10 units up and down there, in either of its modes.
class Cameras : public testing::TestWithParam<bool>, public test::UiTestEngine {
protected:
    Cameras() {
        // Half of 90 degrees has a tangent of 1, so at distance 10 the perspective view also
        // reaches 10 up and down. Both modes thus show 540 / 10 = 54 pixels per unit at z = 0, and
        // changing one of these numbers alone would split them.
        m_camera.SetOrthographic(GetParam());
        m_camera.SetOrthographicSize(10);
        m_camera.SetFieldOfView(90);
        m_camera.GetTransform().SetPosition({0, 0, -10});
    }

    SceneObject& CreateCollider(float depth) {
        SceneObject& object = CreateObject("collider");
        object.AddComponent<Collider>();
        object.GetTransform().SetPosition({0, 0, depth});
        RectTransform::Of(object).SetSize({8, 8});
        return object;
    }

    SceneObject* HitTest(Vector2 point) { return GetServices().Get<CanvasSystem>().HitTest(point).object.Get(); }

    // The base classes are constructed first, so the engine can already create objects in this
    // initializer, and the constructor body finds the camera ready.
    Camera& m_camera = CreateObject("camera").AddComponent<Camera>();
};

INSTANTIATE_TEST_SUITE_P(, Cameras, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Orthographic" : "Perspective"; });

TEST_P(Cameras, ProjectAndUnproject) {
    EXPECT_THAT(m_camera.WorldToScreen({5, 10, 0}), IsNear(Vector3{1230, 1080, 10}));
    // At z = 10 the distance has doubled to 20. Perspective halves the scale to 27 pixels per
    // unit, giving 540 + 270 = 810, while the orthographic result stays at 1080. The third
    // component is the distance in front of the camera.
    EXPECT_THAT(m_camera.WorldToScreen({0, 10, 10}), IsNear(Vector3{960, GetParam() ? 1080.0f : 810.0f, 20}));

    m_camera.GetTransform().SetRotation(Quaternion::FromEuler({20, -30, 45}));
    const Vector3 point{-3, 2, 4};
    const Vector3 onScreen = m_camera.WorldToScreen(point);
    EXPECT_THAT(m_camera.ScreenToWorld(onScreen), IsNear(point));
    const Ray ray = m_camera.ScreenToRay(onScreen.XY());
    // The length is measured from the ray's own origin, since parallel orthographic rays cannot
    // all start at one point.
    EXPECT_THAT(ray.GetPoint((point - ray.origin).Length()), IsNear(point));
}

TEST_P(Cameras, AScreenSpaceCanvasFillsTheViewWhereverTheCameraGoes) {
    SceneObject& canvas = CreateObject("canvas");
    // The screen is 2.4 times the reference width and 2 times its height. The expected scale is
    // the smaller, 2, which makes the canvas 960 by 540 units and turns the panel {10, 20, 30, 40}
    // into the pixels {20, 40, 60, 80}.
    canvas.AddComponent<Canvas>(CanvasSettings{.mode = CanvasMode::ScreenSpaceCamera,
                                               .camera = m_camera,
                                               .planeDistance = 30,
                                               .referenceResolution = Vector2{800, 540}});
    SceneObject& panel = CreatePanel(canvas, "panel", {10, 20, 30, 40});
    m_camera.GetTransform().SetPosition({4, 5, 6});
    m_camera.GetTransform().SetRotation(Quaternion::FromEuler({10, 60, 5}));
    Step();

    EXPECT_THAT(RectTransform::Of(canvas).GetSize(), IsNear(Vector2{960, 540}));
    EXPECT_NEAR(m_camera.WorldToScreen(panel.GetTransform().GetPosition()).z, 30, 1e-3);
    const auto corners = GetDrawnQuads().at(0).corners;
    EXPECT_THAT(Rect::FromMinMax(corners[0], corners[2]), IsRect(20, 40, 60, 80));
    // The panel's right edge is at pixel 80 and its top at 120, so one pixel either side of 80
    // decides the hit.
    EXPECT_EQ(HitTest({79, 119}), &panel);
    EXPECT_EQ(HitTest({81, 119}), nullptr);
}

TEST_P(Cameras, ATiltedCardIsHitExactlyWhereItIsDrawn) {
    SceneObject& canvas = CreateObject("canvas");
    canvas.AddComponent<Canvas>(CanvasSettings{.mode = CanvasMode::World, .camera = m_camera});
    SceneObject& card = CreatePanel(canvas, "card", {46, 46, 8, 8});
    card.GetTransform().SetLocalRotation(Quaternion::FromEuler({0, 60, 0}));
    Step();

    // The right edge has come towards the camera, and only a perspective makes it longer for that.
    const auto corners = GetDrawnQuads().at(0).corners;
    // Turned by 60 degrees, the half width of 4 becomes 2 across and 2 * sqrt(3) towards the
    // camera. The edge is then about 6.54 away, which gives about 82.6 pixels per unit instead of
    // 54.
    const float pixelsPerUnit = GetParam() ? 54 : 540 / (10 - 2 * std::sqrt(3.0f));
    EXPECT_THAT(corners[2], IsNear(Vector2{960, 540} + Vector2{2, 4} * pixelsPerUnit));
    // One pixel left of the corner is still on the card and one pixel right is past its edge. The
    // 3 pixels down keep both points clear of the top edge, which slopes in perspective.
    EXPECT_EQ(HitTest(corners[2] - Vector2{1, 3}), &card);
    EXPECT_EQ(HitTest(corners[2] + Vector2{1, -3}), nullptr);
}

TEST_P(Cameras, ARayMeetsTheNearestActiveColliderInFront) {
    const Colliders& colliders = GetServices().Get<Colliders>();
    // This one lies behind the camera at z = -10. The far collider is created before the near one,
    // so order of creation cannot pass for order of distance.
    CreateCollider(-15);
    SceneObject& far = CreateCollider(2);
    SceneObject& near = CreateCollider(0);
    const Ray ray = m_camera.ScreenToRay({960 + 54, 540});

    const std::optional<RayHit> hit = colliders.CastRay(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.Get(), &near);
    EXPECT_THAT(hit->worldPoint, IsNear(Vector3{1, 0, 0}));

    // No step follows, so a destroyed collider has to drop out of the very next cast.
    near.Destroy();
    EXPECT_EQ(colliders.CastRay(ray).value().object.Get(), &far);
    // The ray through the screen corner is more than 17 units to the side at z = 0, while the
    // colliders reach only 4.
    EXPECT_FALSE(colliders.CastRay(m_camera.ScreenToRay({0, 0})));
}

} // namespace
} // namespace engine

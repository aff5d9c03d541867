/*
 * Drives a TransformMap on a bare canvas with keys, drags and touches, and checks its zoom, its
 * place and the region it is marked as being at. The fixture sets the sizes and times, so the
 * expected numbers follow from them: the map is 2400 x 1200 at scale 1 on a screen of 1920 x 1080.
 * Input takes effect over the frames stepped after it, so most checks follow a Step. The last test
 * turns to PinchZoomMap, which applies the same two-finger gesture to a camera's size.
 */
#include "board/mapview/TransformMap.h"
#include "board/mapview/PinchZoomMap.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/input/KeybindManager.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using engine::Vector2;
using engine::Vector3;

/// A map of 2400 x 1200 pixels at scale 1 on a full HD screen, which is its visible area.
class TransformMapTest : public testing::Test {
protected:
    TransformMapTest() {
        m_engine.GetServices().Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
        KeybindManager::Build(m_engine.GetScenes().GetActiveScene());
        engine::SceneObject& canvas = m_engine.CreateCanvas();
        // The map is centred at the start: it overhangs the screen by (2400 - 1920) / 2 = 240 at
        // each side and by (1200 - 1080) / 2 = 60 above and below.
        engine::SceneObject& map = test::UiTestEngine::CreatePanel(canvas, "Map", {-240, -60, 2400, 1200});
        m_map = &map.AddComponent<TransformMap>();
        m_map->m_VisibleAreaRect = engine::RectTransform::Of(canvas);
        m_map->m_fullZoomTime = 1;
        m_map->m_autoAnimateTime = 0.5f;
        m_map->m_autoAnimateRegions = {{.position = {300, 100, 0}, .zoom = 0.8f}};
        m_engine.Step();
    }

    Vector3 GetPosition() const { return m_map->GetObject().GetTransform().GetLocalPosition(); }
    engine::Rect GetBounds() const { return engine::RectTransform::Of(m_map->GetObject()).GetScreenBounds(); }

    // Declared before the engine, so that it is destroyed after it and the settings file's folder
    // outlasts the store that uses it.
    test::TemporaryFolder m_folder;
    test::UiTestEngine m_engine;
    TransformMap* m_map = nullptr;
};

TEST_F(TransformMapTest, TheZoomKeysStepToTheLimitAndThenChangeNothing) {
    m_engine.MovePointer({960, 540});
    for (int press = 1; press <= 6; ++press) {
        m_engine.TapKey(engine::KeyCode::KeypadMinus);
        m_engine.Step();
        EXPECT_NEAR(m_map->GetZoom(), 1.0f - 0.1f * static_cast<float>(press), 1e-4f) << press;
    }
    // Six steps of 0.1 lead from 1.0 to the limit of 0.4. The seventh press must leave the place
    // alone too, not just the zoom.
    const Vector3 position = GetPosition();
    m_engine.TapKey(engine::KeyCode::KeypadMinus);
    m_engine.Step();
    EXPECT_NEAR(m_map->GetZoom(), 0.4f, 1e-4f);
    EXPECT_EQ(GetPosition(), position);
}

TEST_F(TransformMapTest, ZoomingKeepsThePointUnderThePointerStill) {
    // Leaves room to zoom in from the starting scale of 1.
    m_map->m_maxZoom = 2;
    // Before any drag has measured the screen, and after one.
    for (const Vector2 pointer : {Vector2{700, 400}, Vector2{1300, 700}}) {
        if (pointer.x > 1000) {
            m_engine.Drag({900, 500}, {700, 400});
            m_engine.Step();
        }
        m_engine.MovePointer(pointer);
        m_engine.Step();
        // The map's own point under the pointer is the measure: if the map scales about the
        // pointer, this point stays the same while the zoom changes.
        const auto before = engine::RectTransform::Of(m_map->GetObject()).ScreenToLocal(pointer);
        ASSERT_TRUE(before);
        for (const auto key :
             {engine::KeyCode::KeypadPlus, engine::KeyCode::KeypadPlus, engine::KeyCode::KeypadMinus}) {
            m_engine.TapKey(key);
            m_engine.Step();
            const auto after = engine::RectTransform::Of(m_map->GetObject()).ScreenToLocal(pointer);
            ASSERT_TRUE(after);
            EXPECT_NEAR(after->x, before->x, 0.5f) << m_map->GetZoom();
            EXPECT_NEAR(after->y, before->y, 0.5f) << m_map->GetZoom();
        }
    }
}

TEST_F(TransformMapTest, TheMapAlwaysCoversTheScreenAndIsCentredWhereItIsSmaller) {
    // A drag that would pull the map's left edge into the screen is pushed back.
    m_engine.Drag({900, 500}, {1500, 500});
    m_engine.Step();
    // The drag of 600 would bring the left edge from -240 to 360, and the map is held at 0
    // instead.
    EXPECT_NEAR(GetBounds().x, 0, 0.5f);
    EXPECT_FALSE(m_map->IsIgnoringXScroll());

    // At 0.4 the map is 960 wide: centred, and horizontal drags are ignored.
    for (int press = 0; press < 6; ++press) {
        m_engine.TapKey(engine::KeyCode::KeypadMinus);
        m_engine.Step();
    }
    EXPECT_TRUE(m_map->IsIgnoringXScroll());
    EXPECT_NEAR(GetBounds().x + GetBounds().width / 2, 960, 0.5f);
    m_engine.Drag({900, 500}, {1200, 500});
    m_engine.Step();
    EXPECT_NEAR(GetBounds().x + GetBounds().width / 2, 960, 0.5f);
}

TEST_F(TransformMapTest, ARegionButtonGoesThereAndAsecondPressZoomsOutAndPanningClearsTheMark) {
    m_map->AutoAnimateToRegion(0, true);
    // The mark changes with the call itself, before a frame has moved the map.
    EXPECT_EQ(m_map->GetMapAtAutoPosition(), 0);
    // Forty frames outlast the region move's half second, and the 80 used below outlast the full
    // zoom's one second.
    m_engine.Step(40);
    EXPECT_NEAR(m_map->GetZoom(), 0.8f, 1e-4f);
    m_map->AutoAnimateToRegion(0, true);
    EXPECT_EQ(m_map->GetMapAtAutoPosition(), -1);
    m_engine.Step(40);
    EXPECT_NEAR(m_map->GetZoom(), 0.4f, 1e-4f);
    m_map->AutoAnimateToRegion(0, true);
    EXPECT_EQ(m_map->GetMapAtAutoPosition(), 0);
    // A new move replaces the one under way: the double click's zoom-out wins over the region.
    m_map->AutoAnimateToZoomOut();
    m_engine.Step(80);
    EXPECT_NEAR(m_map->GetZoom(), 0.4f, 1e-4f);
    m_map->AutoAnimateToRegion(0, true);
    m_engine.Step(40);
    // The mark goes with the drag, so no frame is stepped before the check.
    m_engine.Drag({900, 500}, {950, 520});
    EXPECT_EQ(m_map->GetMapAtAutoPosition(), -1);
}

TEST_F(TransformMapTest, TwoFingersMovingApartZoomInAndTogetherZoomOut) {
    // Starts the pinch from the least zoom, 0.4, which the expected values build on.
    m_map->AutoAnimateToZoomOut();
    m_engine.Step(80);
    const struct {
        float spread;
        // Each pixel that the fingers move apart since the last frame adds 0.01: from 100 to 150
        // gives 0.4 + 0.5 = 0.9, and back to 120 gives 0.9 - 0.3 = 0.6. The repeated row shows
        // that resting fingers change nothing.
        float zoom;
    } steps[] = {{100, 0.4f}, {150, 0.9f}, {120, 0.6f}, {120, 0.6f}};
    m_engine.Touch(1, engine::TouchPhase::Began, {960 - 50, 540});
    m_engine.Touch(2, engine::TouchPhase::Began, {960 + 50, 540});
    m_engine.Step();
    for (const auto& each : steps) {
        SCOPED_TRACE(each.spread);
        m_engine.Touch(1, engine::TouchPhase::Moved, {960 - each.spread / 2, 540});
        m_engine.Touch(2, engine::TouchPhase::Moved, {960 + each.spread / 2, 540});
        m_engine.Step();
        EXPECT_NEAR(m_map->GetZoom(), each.zoom, 1e-3f);
    }
    m_engine.Touch(1, engine::TouchPhase::Ended, {910, 540});
    m_engine.Touch(2, engine::TouchPhase::Ended, {1010, 540});
    m_engine.Step();
}

TEST_F(TransformMapTest, APinchOfTheCameraKeepsItsSizeWithinTheLimits) {
    auto& camera = m_engine.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(2);
    auto& pinch = m_engine.CreateObject("Pinch").AddComponent<PinchZoomMap>();
    pinch.m_mapCamera = camera;
    m_engine.Step();
    // Fingers 100 apart that close to 40 grow the size by 0.6; a further close stops at the largest size.
    const struct {
        float spread;
        // The camera's size runs against the spread, as a smaller size shows less of the map. From
        // 100 to 0 it grows by 1.0 to 3.0, and from 0 to 400 it would fall by 4.0 but stops at
        // 1.0.
        float size;
    } steps[] = {{100, 2}, {40, 2.6f}, {100, 2.0f}, {100, 2.0f}, {0, 3.0f}, {400, 1.0f}};
    bool bFirst = true;
    for (const auto& each : steps) {
        SCOPED_TRACE(each.spread);
        // The first row puts the fingers down and sets the distance that the next row is measured
        // against, so the size is still 2 after it.
        const auto phase = bFirst ? engine::TouchPhase::Began : engine::TouchPhase::Moved;
        bFirst = false;
        m_engine.Touch(1, phase, {960 - each.spread / 2, 540});
        m_engine.Touch(2, phase, {960 + each.spread / 2, 540});
        m_engine.Step();
        EXPECT_NEAR(camera.GetOrthographicSize(), each.size, 1e-3f);
    }

    // Without a camera the component reports an error and disables itself by its first frame.
    auto& blind = m_engine.CreateObject("Blind").AddComponent<PinchZoomMap>();
    m_engine.Step();
    EXPECT_FALSE(blind.IsEnabled());
    EXPECT_THAT(m_engine.GetErrors(), testing::Contains(testing::HasSubstr("No Camera attached to PinchZoomMap!")));
}

} // namespace
} // namespace kestrovan

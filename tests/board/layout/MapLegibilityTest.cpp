/*
 * Opens a game, steps it until counters lie on the map, and checks what the drawn board lets a
 * player read. Screen rectangles are read back from the live scene into plain records, and a
 * separate pass turns those into a list of written faults, so a legible map is an empty list.
 * Other tests set the map's scale and position directly, then check the size of the names and the
 * clipping at the top. Each test opens the game first, and frames must be stepped after a change
 * before a rectangle is read.
 */
#include "board/countries/KestrovanCountry.h"
#include "board/layout/BoardPiecesBuilder.h"
#include "board/mapview/TransformMap.h"
#include "board/tokens/KestrovanToken.h"
#include "engine/backend/Backend.h"
#include "engine/device/Screen.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "tests/board/support/InGameSceneFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using engine::Rect;
using engine::SceneObject;

/// The height of a capital of DejaVu Sans, as a share of its size.
constexpr float k_capHeight = 0.729f;

// The bounds are in screen pixels, and namePixels is the font size as drawn, not as set on the
// label. The counters are those that were active when the scene was read.
struct Box {
    std::string name;
    Rect bounds;
    float namePixels = 0;
    std::vector<std::pair<std::string, Rect>> counters;
};

void CollectCounters(SceneObject& object, Box& box) {
    for (const auto& child : object.GetChildren()) {
        if (!child->IsActiveInHierarchy())
            continue;
        // A token is recorded whole and not searched further, while another active object is only
        // a container to look inside. An inactive child was passed over above with all that lies
        // beneath it, so a hidden counter raises no fault.
        if (child->GetComponent<KestrovanToken>())
            box.counters.emplace_back(child->GetName(), engine::RectTransform::Of(*child).GetScreenBounds());
        else
            CollectCounters(*child, box);
    }
}

/// Every country box as the screen shows it, read back from the built scene.
std::vector<Box> ReadBoxes(engine::Engine& engine) {
    std::vector<Box> boxes;
    SceneObject* canvas = engine.GetScenes().GetActiveScene().Find(BoardPiecesBuilder::k_mapCanvasPath);
    // A missing canvas gives an empty list, which has no faults to find; the count of boxes in
    // ExpectLegible is what fails then.
    if (!canvas)
        return boxes;
    SceneObject* countries = canvas->FindChild("Map View/Map/Countries");
    if (!countries)
        return boxes;
    for (const auto& object : countries->GetChildren()) {
        const auto* country = object->GetComponent<KestrovanCountry>();
        SceneObject* name = object->FindChild("Name");
        if (!country || !name)
            continue;
        Box box{.name = country->GetCountryName(), .bounds = engine::RectTransform::Of(*object).GetScreenBounds()};
        // The label's size is in the units of its own rectangle; the screen draws that rectangle this much larger.
        const auto& label = *name->GetComponent<engine::PlainLabel>();
        const auto& rect = engine::RectTransform::Of(*name);
        // A font size of 10 in a rectangle 20 units high that covers 30 pixels on the screen gives
        // 15.
        box.namePixels = label.GetFontSize() * rect.GetScreenBounds().height / rect.GetRect().height;
        CollectCounters(*object, box);
        boxes.push_back(std::move(box));
    }
    return boxes;
}

bool Inside(const Rect& inner, const Rect& outer) {
    // Half a pixel of slack on each side absorbs rounding: against an outer left edge of 100, an
    // inner edge at 99.6 counts as inside and one at 99.4 does not.
    constexpr float k_rounding = 0.5f;
    return inner.x >= outer.x - k_rounding && inner.y >= outer.y - k_rounding &&
           inner.x + inner.width <= outer.x + outer.width + k_rounding &&
           inner.y + inner.height <= outer.y + outer.height + k_rounding;
}

/// What a player cannot read at the view the map shows: each fault names the box and what is wrong with it.
std::vector<std::string> FindFaults(const std::vector<Box>& boxes, const Rect& visible, float leastNamePixels) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        if (box.namePixels < leastNamePixels || box.namePixels * k_capHeight < leastNamePixels * 2 / 3)
            faults.push_back(fmt::format("{}: name {:.1f} px", box.name, box.namePixels));
        if (!Inside(box.bounds, visible))
            faults.push_back(fmt::format("{}: outside the map's view", box.name));
        // Starting past i compares each pair once and never a box with itself, so an overlap is
        // reported under the earlier box alone.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            // Boxes that merely share an edge have an overlap of no width or no height, which is
            // not a fault.
            const Rect overlap = box.bounds.Intersection(boxes[j].bounds);
            if (overlap.width > 0 && overlap.height > 0)
                faults.push_back(fmt::format("{}: overlaps {}", box.name, boxes[j].name));
        }
        for (const auto& [counter, bounds] : box.counters) {
            if (bounds.width < 16 || bounds.height < 16)
                faults.push_back(fmt::format("{}: {} is {:.1f} px", box.name, counter, bounds.width));
            if (!Inside(bounds, box.bounds))
                faults.push_back(fmt::format("{}: {} lies outside the box", box.name, counter));
        }
    }
    return faults;
}

class MapLegibilityTest : public InGameSceneFixture {
protected:
    MapLegibilityTest() : InGameSceneFixture(standin::TestMode::Game, engine::Vector2{1280, 720}) {}

    // A failed assertion here leaves only this helper and not the test that called it, which is
    // why the tests check m_game themselves before going on.
    void Open() {
        OpenGame();
        ASSERT_TRUE(m_engine.StepUntil([&] { return GetLoadingScreen().m_bLoadSequenceComplete; }, 40));
        // Long enough for the opening moves to have laid their counters in the boxes.
        m_engine.Step(200);
    }

    // Two frames run before the caller reads a rectangle, so that the readings follow the new
    // screen size.
    void Resize(int width, int height) {
        m_engine.GetServices().Get<engine::Screen>().SetMode({width, height});
        m_engine.Step(2);
    }

    // Needs a game with its map root in place, so call it only once Open has succeeded.
    TransformMap& GetMap() { return *m_game->GetRefs().m_MapRoot; }

    Rect GetVisibleArea() { return GetMap().m_VisibleAreaRect->GetScreenBounds(); }

    // The size only labels the failure messages. Both checks are expectations, so a wrong count
    // still lets the faults be listed, all of them in one message.
    void ExpectLegible(std::string_view size, float leastNamePixels = 12) {
        const std::vector<Box> boxes = ReadBoxes(m_engine);
        EXPECT_EQ(boxes.size(), 38u) << size;
        EXPECT_THAT(FindFaults(boxes, GetVisibleArea(), leastNamePixels), testing::IsEmpty()) << size;
    }

    /// For review only: compared with nothing.
    void SaveScreenshot(std::string_view size) {
        const auto file = std::filesystem::current_path() / "screenshots" / fmt::format("map-default-{}.png", size);
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(m_engine.GetServices().Get<engine::Backend>().SaveScreenshot(file)) << file;
    }
};

TEST_F(MapLegibilityTest, EveryBoxReadsAtTheDefaultViewOfBothSizesAndAfterAResize) {
    Open();
    ASSERT_NE(m_game, nullptr);
    ASSERT_TRUE(m_game->GetRefs().m_MapRoot);
    ExpectLegible("1280x720");
    SaveScreenshot("1280x720");

    Resize(1920, 1080);
    ExpectLegible("1920x1080");
    SaveScreenshot("1920x1080");

    // Going back to the first size shows whether the larger screen left a scale or a position
    // behind.
    Resize(1280, 720);
    ExpectLegible("1280x720 again");
}

TEST_F(MapLegibilityTest, TheClosestZoomShowsNamesTwiceAsLarge) {
    Open();
    ASSERT_NE(m_game, nullptr);
    TransformMap& map = GetMap();
    map.GetTransform().SetLocalScale({map.m_maxZoom, map.m_maxZoom, 1});
    m_engine.Step();
    // 24 pixels is twice the least that ExpectLegible accepts by default.
    for (const Box& box : ReadBoxes(m_engine))
        EXPECT_GE(box.namePixels, 24) << box.name;
}

TEST_F(MapLegibilityTest, TheMapIsClippedBelowTheStatusBarAtEveryZoom) {
    Open();
    ASSERT_NE(m_game, nullptr);
    TransformMap& map = GetMap();
    SceneObject* clip = map.GetObject().GetParent();
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->GetComponent<engine::Mask>(), nullptr);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        Resize(width, height);
        // The status bar and the prompt under it take the top 92 pixels of 720.
        const Rect visible = GetVisibleArea();
        // Screen y grows upwards, so y plus height is the top edge. The limit grows with the
        // screen: a height of 720 gives 628, and 1080 gives 942, which leaves 138 pixels above.
        EXPECT_LE(visible.y + visible.height, static_cast<float>(height) * (1 - 92.0f / 720)) << width;
        EXPECT_EQ(engine::RectTransform::Of(*clip).GetScreenBounds(), visible) << width;
        for (const float zoom : {map.m_minZoom, map.m_maxZoom}) {
            map.GetTransform().SetLocalScale({zoom, zoom, 1});
            // Dragged as far down as the player can: the bounds bring its top edge back to the view's.
            map.GetTransform().SetLocalPosition({0, -100000, 0});
            // The position was written straight to the transform, so frames must run for the
            // bounds to pull the map back before its rectangle is read.
            m_engine.Step(2);
            const Rect drawn = engine::RectTransform::Of(map.GetObject()).GetScreenBounds();
            EXPECT_LE(drawn.y + drawn.height, visible.y + visible.height + 1) << width << " at " << zoom;
            // At the closest zoom the top edge must meet the view's to within a pixel either way;
            // at m_minZoom it may also lie lower.
            if (zoom == map.m_maxZoom) {
                EXPECT_NEAR(drawn.y + drawn.height, visible.y + visible.height, 1) << width;
            }
        }
    }
}

} // namespace
} // namespace kestrovan

/*
 * Clicks the region buttons of the in-game scene and checks where the map goes, which button is
 * lit and whether the region's countries can be seen. The buttons are reached through their "On"
 * children, and a press runs enough frames for the move to end before anything is measured. The
 * main test is one continuous run: each step starts from the region that the step before left the
 * map in.
 */
#include "board/mapview/AutoAnimateRegions.h"
#include "board/mapview/MapViewBuilder.h"
#include "board/mapview/TransformMap.h"
#include "engine/ui/canvas/RectTransform.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

namespace kestrovan {
namespace {

/// The region buttons of the in-game scene, pressed through the pointer.
class RegionButtonsTest : public BoardPiecesFixture {
protected:
    TransformMap& GetMap() { return *m_game->GetRefs().m_MapRoot; }

    // The region component holds the "On" objects and not the buttons, so the button is the parent
    // of the state at that index. The index must lie below k_regionCount, since at() throws beyond
    // it.
    engine::SceneObject& GetButton(int region) {
        engine::SceneObject* canvas = m_engine.GetScenes().Find(MapViewBuilder::k_regionCanvasPath);
        return *canvas->GetComponent<AutoAnimateRegions>()
                    ->m_OnStates.at(static_cast<std::size_t>(region))
                    ->GetParent();
    }

    bool IsOn(int region) { return GetButton(region).FindChild("On")->IsActiveSelf(); }

    /// Clicks the button and lets the map's move end.
    void Press(int region) {
        m_engine.Click(GetButton(region));
        // The move's time is counted at 60 frames a second with 5 frames to spare, so a time of
        // 0.5 would give 35 frames.
        m_engine.Step(static_cast<int>(GetMap().m_autoAnimateTime * 60) + 5);
    }

    /// Whether the box's middle is shown on the map, clear of the region buttons.
    bool IsShown(const std::string& country) {
        // A name such as "Kenya/Tanzania" is no path.
        engine::SceneObject* box = nullptr;
        for (const auto& child : GetMap().GetObject().FindChild("Countries")->GetChildren()) {
            if (child->GetName() == "Country " + country)
                box = child.Get();
        }
        // A missing box counts as not shown, so the test fails with the country's name instead of
        // following a null pointer.
        if (!box)
            return false;
        const engine::Vector2 middle = engine::RectTransform::Of(*box).GetScreenBounds().Center();
        const engine::Rect screen = engine::RectTransform::Of(*GetMap().GetObject().GetParent()).GetScreenBounds();
        const engine::Rect first = engine::RectTransform::Of(GetButton(0)).GetScreenBounds();
        const engine::Rect last =
            engine::RectTransform::Of(GetButton(AutoAnimateRegions::k_regionCount - 1)).GetScreenBounds();
        // The buttons form a column with the first on top and y growing upward, so the covered
        // strip runs from the bottom of the last button to the top of the first.
        const bool bUnderButtons = middle.x >= first.x && middle.x <= first.x + first.width && middle.y >= last.y &&
                                   middle.y <= first.y + first.height;
        return screen.Contains(middle) && !bUnderButtons;
    }
};

TEST_F(RegionButtonsTest, EachButtonBringsItsCountriesCloseAndASecondPressZoomsOut) {
    Start();
    ASSERT_EQ(GetMap().m_autoAnimateRegions.size(), std::size_t{AutoAnimateRegions::k_regionCount});
    const std::vector<std::string> regions[] = {
        {"United States", "Canada"},
        {"United Kingdom", "Germany", "Italy", "Spain"},
        {"Morocco", "Egypt", "Somalia", "Kenya/Tanzania"},
        {"Turkey", "Iraq", "Iran", "Yemen"},
        {"Central Asia", "Pakistan", "India"},
        {"China", "Thailand", "Philippines", "Indonesia/Malaysia"},
    };
    // The map goes from region to region without zooming out between them, so each round also
    // checks that the button before it went dark. The expected countries stand in the order of the
    // buttons.
    for (int region = 0; region < AutoAnimateRegions::k_regionCount; ++region) {
        SCOPED_TRACE(region);
        Press(region);
        EXPECT_GT(GetMap().GetZoom(), GetMap().m_minZoom) << "the map comes closer";
        EXPECT_EQ(GetMap().GetMapAtAutoPosition(), region);
        for (int other = 0; other < AutoAnimateRegions::k_regionCount; ++other)
            EXPECT_EQ(IsOn(other), other == region) << "button " << other;
        for (const std::string& country : regions[region])
            EXPECT_TRUE(IsShown(country)) << country;
    }
    const int last = AutoAnimateRegions::k_regionCount - 1;
    // The loop left the map at the last region, which makes this the second press on that button.
    Press(last);
    EXPECT_FLOAT_EQ(GetMap().GetZoom(), GetMap().m_minZoom) << "the second press zooms fully out";
    EXPECT_FALSE(IsOn(last));
    Press(last);
    EXPECT_TRUE(IsOn(last)) << "and a third goes to the region again";

    const engine::Vector2 sea{700, 600};
    // The mark has to be lit before this drag, which the third press saw to, or its going out
    // would prove nothing.
    m_engine.Drag(sea, sea + engine::Vector2{60, 0});
    m_engine.Step();
    EXPECT_FALSE(IsOn(last)) << "a pan leaves the region";
}

} // namespace
} // namespace kestrovan

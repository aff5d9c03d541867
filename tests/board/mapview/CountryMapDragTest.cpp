#include "board/mapview/TransformMap.h"
#include "engine/ui/canvas/RectTransform.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

namespace kestrovan {
namespace {

using engine::Vector2;

/// A press on a country box, moved and let go through the pointer system, on a map zoomed in far enough to pan.
class CountryMapDragTest : public BoardPiecesFixture {
protected:
    static constexpr Vector2 k_atlantic{700, 600};

    void SetUpWorld() {
        Start();
        m_engine.MovePointer(k_atlantic);
        m_engine.Step();
        for (int press = 0; press < 3; ++press) {
            m_engine.TapKey(engine::KeyCode::KeypadPlus);
            m_engine.Step();
        }
        ASSERT_GT(GetMap().GetZoom(), GetMap().m_minZoom) << "a map at its full view does not pan";
    }

    TransformMap& GetMap() { return *m_game->GetRefs().m_MapRoot; }
    Vector2 GetMapOnScreen() {
        const engine::Rect bounds = engine::RectTransform::Of(GetMap().GetObject()).GetScreenBounds();
        return {bounds.x, bounds.y};
    }
    KestrovanCountry& GetIraq() { return *FindCountry(k_iraq); }

    /// Presses Iraq's box on its name, clear of the counters in it, moves the pointer by the offset in a few steps and
    /// lets go there.
    void PressMoveRelease(Vector2 offset) {
        const Vector2 from = test::InputDriver::CenterOf(*GetIraq().GetObject().FindChild("Name"));
        m_engine.Press(from);
        m_engine.Step();
        for (int step = 1; step <= 3; ++step) {
            m_engine.MovePointer(from + offset * (static_cast<float>(step) / 3));
            m_engine.Step();
        }
        m_engine.Release();
        m_engine.Step();
    }
};

struct PressCase {
    const char* what;
    bool bSelectable;
    Vector2 offset;
    bool bSelects;
    bool bPans;
};

TEST_F(CountryMapDragTest, ADragPansTheMapOnlyFromACountryThatCannotBeChosenAndAShakyPressStillChooses) {
    SetUpWorld();
    const PressCase cases[] = {
        {"a long drag on a country that cannot be chosen", false, {80, 40}, false, true},
        {"a press that hardly moves on a country that cannot be chosen", false, {4, 0}, false, false},
        // Past the pointer's drag threshold, yet still on the box.
        {"a shaky press on a lit country", true, {14, 0}, true, false},
        {"a long drag off a lit country", true, {160, 0}, false, false},
    };
    for (const PressCase& row : cases) {
        SCOPED_TRACE(row.what);
        m_standIn.OnUpdate({.options = row.bSelectable ? test::MakeOptions({{SelectionHint::RecruitCountry, k_iraq},
                                                                            {SelectionHint::NoAction, 0}})
                                                       : test::MakeOptions({{SelectionHint::NoAction, 0}})});
        m_engine.Step(3);
        m_standIn.TakeCalls();
        const Vector2 before = GetMapOnScreen();

        PressMoveRelease(row.offset);

        const std::vector<std::string> calls = m_standIn.TakeCalls();
        EXPECT_EQ(std::ranges::count(calls, "SelectGameOption(0)"), row.bSelects ? 1 : 0);
        const Vector2 moved = GetMapOnScreen() - before;
        if (row.bPans) {
            EXPECT_NEAR(moved.x, row.offset.x, 1) << "the map follows the pointer";
            EXPECT_NEAR(moved.y, row.offset.y, 1);
        } else {
            EXPECT_EQ(moved, Vector2{}) << "the map stays put";
        }
        EXPECT_FALSE(GetIraq().IsDraggingMap()) << "the release ends the map's drag";
        // Two presses in a row on one spot would make a double click, which zooms.
        m_engine.Step(30);
    }
}

} // namespace
} // namespace kestrovan

#include "board/mapview/TransformMap.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

namespace kestrovan {
namespace {

using engine::Vector2;

/// The pan and the zoom of the whole in-game scene, through the pointer and the keys, over the open sea, where no
/// piece of the board lies over the map.
class MapReachTest : public BoardPiecesFixture {
protected:
    /// The middle of the Atlantic, from the bottom-left corner of a full HD screen.
    static constexpr Vector2 k_atlantic{700, 600};

    TransformMap& GetMap() { return *m_game->GetRefs().m_MapRoot; }
    engine::Vector3 GetPosition() { return GetMap().GetObject().GetTransform().GetLocalPosition(); }
};

TEST_F(MapReachTest, TheWheelAndTheZoomKeysZoomAndADragPansOnceTheMapIsLargerThanTheScreen) {
    Start();
    const float fullView = GetMap().GetZoom();
    m_engine.MovePointer(k_atlantic);
    m_engine.Step();
    m_engine.TurnWheel(1);
    m_engine.Step();
    const float wheeled = GetMap().GetZoom();
    EXPECT_GT(wheeled, fullView) << "the wheel over the map zooms in";
    m_engine.TapKey(engine::KeyCode::KeypadPlus);
    m_engine.Step();
    EXPECT_GT(GetMap().GetZoom(), wheeled) << "the zoom-in key";

    const engine::Vector3 before = GetPosition();
    m_engine.Drag(k_atlantic, k_atlantic + Vector2{120, 60});
    m_engine.Step();
    EXPECT_GT(GetPosition().x, before.x) << "a drag on the map pans it";
    EXPECT_GT(GetPosition().y, before.y);

    m_engine.TapKey(engine::KeyCode::KeypadMinus);
    m_engine.Step();
    m_engine.TapKey(engine::KeyCode::KeypadMinus);
    m_engine.Step();
    EXPECT_NEAR(GetMap().GetZoom(), fullView, 1e-4f) << "the zoom-out key back to the full view";
}

} // namespace
} // namespace kestrovan

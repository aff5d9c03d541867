#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/draw/DrawList.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestEngine.h"

#include <vector>

namespace test {

/// A quad of the draw list as it lands on the screen.
struct DrawnQuad {
    std::array<engine::Vector2, 4> corners;
    engine::Color color;
};

/// A test engine with the UI installed on a full HD screen, and with a user who does what the test says.
class UiTestEngine : public TestEngine, public InputDriver {
public:
    UiTestEngine();

    /// An overlay whose units are screen pixels.
    engine::SceneObject& CreateCanvas(std::string name = "Canvas");
    /// A child with a rectangle, given from the bottom-left corner of its parent. Its pivot is in the middle.
    static engine::SceneObject& CreateRect(engine::SceneObject& parent, std::string name, const engine::Rect& rect);
    /// The same with a white image, so that it is drawn and takes the pointer.
    static engine::SceneObject& CreatePanel(engine::SceneObject& parent, std::string name, const engine::Rect& rect);
    /// A panel whose sprite carries its name, so that the draw list tells it from the others.
    static engine::SceneObject& CreateNamedPanel(engine::SceneObject& parent, const std::string& name,
                                                 const engine::Rect& rect = {0, 0, 100, 100});

    const engine::DrawList& GetDrawList() { return GetServices().Get<engine::DrawList>(); }
    /// Those of the last frame, from back to front.
    std::vector<DrawnQuad> GetDrawnQuads();
};

} // namespace test

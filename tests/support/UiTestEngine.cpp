/*
 * Joins an engine with the UI installed to the input driver, and builds small scenes of canvases,
 * rectangles and image panels for it. Each builder rests on the simpler one before it. The draw
 * list can then be read back as quads in screen coordinates.
 */
#include "tests/support/UiTestEngine.h"

#include "engine/ui/InstallUi.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Image.h"

#include <memory>

namespace test {

using namespace engine;

UiTestEngine::UiTestEngine() : InputDriver(static_cast<Engine&>(*this)) {
    InstallUi(*this);
}

SceneObject& UiTestEngine::CreateCanvas(std::string name) {
    return CreateObject(std::move(name)).AddComponent<Canvas>().GetObject();
}

SceneObject& UiTestEngine::CreateRect(SceneObject& parent, std::string name, const Rect& rect) {
    RectTransform& child = RectTransform::Of(parent.CreateChild(std::move(name)));
    // With both anchors in the parent's bottom left corner, the offsets are plain distances from
    // it: a rectangle at (10, 20) that is 30 by 40 gets the offsets (10, 20) and (40, 60).
    child.SetAnchors(anchor::k_bottomLeft, anchor::k_bottomLeft);
    child.SetOffsets(rect.Min(), rect.Max());
    return child.GetObject();
}

SceneObject& UiTestEngine::CreatePanel(SceneObject& parent, std::string name, const Rect& rect) {
    return CreateRect(parent, std::move(name), rect).AddComponent<Image>().GetObject();
}

SceneObject& UiTestEngine::CreateNamedPanel(SceneObject& parent, const std::string& name, const Rect& rect) {
    SceneObject& panel = CreatePanel(parent, name, rect);
    // The bitmap is given just a name, by which this panel's sprite can be told from others.
    panel.GetComponent<Image>()->SetSprite({std::make_shared<Bitmap>(Bitmap{.name = name})});
    return panel;
}

std::vector<DrawnQuad> UiTestEngine::GetDrawnQuads() {
    const DrawList& list = GetDrawList();
    std::vector<DrawnQuad> quads;
    for (const DrawCommand& command : list.GetCommands()) {
        // Commands with other shapes are skipped, so an index into the result need not match one
        // into the command list.
        if (const auto* quad = std::get_if<Quad>(&command.shape)) {
            DrawnQuad& drawn = quads.emplace_back(DrawnQuad{.color = quad->color});
            std::ranges::transform(quad->corners, drawn.corners.begin(),
                                   [&](Vector2 corner) { return list.ToScreen(command, corner).XY(); });
        }
    }
    return quads;
}

} // namespace test

#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class Canvas;
class DrawList;
class Engine;
class SceneObject;
class TreeWalks;

/// What lies under a screen point. Both handles are empty where there is nothing.
struct PointerHit {
    Handle<SceneObject> object;
    /// The object's nearest canvas.
    Handle<Canvas> canvas;
};

/// The service that keeps the canvases fitted to the screen, draws them, and finds what lies under a screen point.
///
/// Drawing is the draw walk and a hit test the hit walk of engine/core/TreeWalks.h.
class CanvasSystem {
public:
    CanvasSystem(Engine& engine, DrawList& drawList);
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    /// The frontmost object that takes rays there.
    PointerHit HitTest(Vector2 screenPoint) const;

private:
    friend class Canvas;

    /// The outermost canvases, from back to front.
    std::vector<const Canvas*> GetDrawOrder() const;
    void FitCanvases();
    void Draw();

    TreeWalks& m_walks;
    DrawList& m_drawList;
    /// In the order in which they became active.
    std::vector<Canvas*> m_active;
};

} // namespace engine

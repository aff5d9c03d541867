#pragma once

#include "engine/core/Component.h"
#include "engine/ui/draw/Projection.h"

#include <optional>

namespace engine {

class Camera;

enum class CanvasMode {
    /// Fills the screen in front of all other canvases. World units are screen pixels.
    Overlay,
    /// Fills the view of a camera, at the plane distance in front of it.
    ScreenSpaceCamera,
    /// Stays where its Transform and its RectTransform put it, and is seen through a camera.
    World,
};

/// How an outermost canvas is shown.
struct CanvasSettings {
    CanvasMode mode = CanvasMode::Overlay;
    /// Without one, the canvas is seen as an overlay is.
    Handle<Camera> camera;
    float planeDistance = 100;
    /// A higher one is in front. Among equals, the canvas that became active last is.
    int sortOrder = 0;
    /// For the two modes that fill the screen: the canvas is scaled so that a rectangle of this size just fits.
    /// Without it, one unit is one pixel.
    std::optional<Vector2> referenceResolution;
};

/// The top of a tree that is drawn and that takes pointer events. Disabling it hides the tree.
///
/// A canvas inside another is drawn in its place among its siblings, and answers with the settings of the outermost.
class Canvas final : public Component {
public:
    explicit Canvas(CanvasSettings settings = {}) : m_settings(std::move(settings)) {}

    /// How the object's canvas is seen; for an object outside every canvas, as an overlay.
    static Projection GetProjectionOf(const SceneObject& object);

    const CanvasSettings& GetSettings() const { return GetOutermost().m_settings; }
    void SetSettings(CanvasSettings settings);
    /// Null for an overlay.
    Camera* GetCamera() const;
    Projection GetProjection() const;

    /// With this off, the pointer passes through everything on the canvas.
    bool TakesRays() const { return m_bTakesRays; }
    void SetTakesRays(bool bTakesRays) { m_bTakesRays = bTakesRays; }

    /// The nearest canvas above this one.
    Canvas* FindEnclosing() const;
    Canvas& GetOutermost();
    const Canvas& GetOutermost() const;

private:
    friend class CanvasSystem;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void FitToScreen();

    CanvasSettings m_settings;
    bool m_bTakesRays = true;
};

} // namespace engine

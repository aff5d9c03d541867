#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace engine {
class Camera;
}

namespace kestrovan {

/// Zooms a camera, not the map: a two-finger pinch and the wheel change an orthographic camera's size or a perspective
/// camera's field of view, within their limits. It is independent of `TransformMap`.
class PinchZoomMap final : public engine::Component, public engine::HoverHandler {
public:
    void OnHoverEnter(engine::PointerEvent& event) override;
    void OnHoverExit(engine::PointerEvent& event) override;

    // Scene data.
    engine::Handle<engine::Camera> m_mapCamera;
    float perspectiveZoomSpeed_touch = 0.5f;
    float perspectiveZoomSpeed_scrollwheel = 5;
    float minPerspectiveFOV = 10;
    float maxPerspectiveFOV = 66;
    float orthoZoomSpeed_touch = 0.01f;
    float orthoZoomSpeed_scrollwheel = 0.1f;
    float minOrthoSize = 1;
    float maxOrthoSize = 4.279998f;

private:
    void OnFirstFrame() override;
    void FrameStep() override;

    /// Changes the camera by the amount, in the units of its kind, and keeps it within the limits.
    void Zoom(float perspectiveChange, float orthographicChange);

    bool m_bMouseOver = false;
};

} // namespace kestrovan

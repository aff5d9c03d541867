/*
 * Turns a two-finger pinch, or the wheel while the pointer is over the object, into a new
 * orthographic size or field of view for the camera. The hover handlers only keep a flag, which
 * FrameStep reads beside the touches and the wheel before it passes an amount for each kind of
 * camera to Zoom. Without a camera the first frame logs an error and switches the component off.
 */
#include "board/mapview/PinchZoomMap.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Camera.h"

#include <algorithm>

namespace kestrovan {

void PinchZoomMap::OnHoverEnter(engine::PointerEvent&) {
    m_bMouseOver = true;
}

void PinchZoomMap::OnHoverExit(engine::PointerEvent&) {
    m_bMouseOver = false;
}

void PinchZoomMap::OnFirstFrame() {
    if (m_mapCamera)
        return;
    GetEngine().GetLog().Error("No Camera attached to PinchZoomMap!");
    SetEnabled(false);
}

void PinchZoomMap::FrameStep() {
    if (!m_mapCamera)
        return;
    const auto& input = GetEngine().GetServices().Get<engine::Input>();
    const auto touches = input.GetTouches();
    if (touches.size() == 2) {
        // Position minus delta is where each finger was before. Fingers closing from 200 to 150
        // pixels give a change of 50, which adds 0.5 to the orthographic size at 0.01 and so shows
        // more.
        const float previous =
            ((touches[0].position - touches[0].delta) - (touches[1].position - touches[1].delta)).Length();
        const float change = previous - (touches[0].position - touches[1].position).Length();
        Zoom(change * perspectiveZoomSpeed_touch, change * orthoZoomSpeed_touch);
    } else if (m_bMouseOver && input.GetWheel().y < 0) {
        Zoom(perspectiveZoomSpeed_scrollwheel, orthoZoomSpeed_scrollwheel);
    } else if (m_bMouseOver && input.GetWheel().y > 0) {
        Zoom(-perspectiveZoomSpeed_scrollwheel, -orthoZoomSpeed_scrollwheel);
    }
}

void PinchZoomMap::Zoom(float perspectiveChange, float orthographicChange) {
    engine::Camera& camera = *m_mapCamera;
    if (camera.IsOrthographic()) {
        camera.SetOrthographicSize(
            std::min(std::max(camera.GetOrthographicSize() + orthographicChange, minOrthoSize), maxOrthoSize));
    } else {
        camera.SetFieldOfView(
            std::clamp(camera.GetFieldOfView() + perspectiveChange, minPerspectiveFOV, maxPerspectiveFOV));
    }
}

} // namespace kestrovan

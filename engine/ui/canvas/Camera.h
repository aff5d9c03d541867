#pragma once

#include "engine/core/Component.h"
#include "engine/ui/draw/Projection.h"

namespace engine {

/// A view of the world that fills the screen. It looks along its object's z axis.
class Camera final : public Component {
public:
    bool IsOrthographic() const { return m_bOrthographic; }
    void SetOrthographic(bool bOrthographic) { m_bOrthographic = bOrthographic; }
    /// Half the height of an orthographic view, in world units.
    float GetOrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// The vertical angle of a perspective view, in degrees.
    float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }

    /// The view as it is now. Keep it for a run of conversions.
    Projection GetProjection() const;

    // The z of a screen point is its depth in front of the camera, in world units.
    Vector3 WorldToScreen(Vector3 worldPoint) const { return GetProjection().WorldToScreen(worldPoint); }
    Vector3 ScreenToWorld(Vector3 screenPoint) const { return GetProjection().ScreenToWorld(screenPoint); }
    Ray ScreenToRay(Vector2 screenPoint) const { return GetProjection().ScreenToRay(screenPoint); }

private:
    bool m_bOrthographic = false;
    float m_orthographicSize = 5;
    float m_fieldOfView = 60;
};

} // namespace engine

#pragma once

#include "engine/ui/draw/DrawList.h"

namespace engine {

/// Takes the points of one draw command to SDL's pixels, whose rows run downwards.
class Placement {
public:
    Placement(const DrawList& list, const DrawCommand& command, float screenHeight)
        : m_projection(list.GetProjection(command)), m_transform(command.transform), m_screenHeight(screenHeight) {}

    /// The z of the result is the point's depth.
    Vector3 ToPixels(Vector2 point) const {
        const Vector3 onScreen = m_projection.WorldToScreen(m_transform.TransformPoint(Vector3::FromXY(point)));
        return {onScreen.x, m_screenHeight - onScreen.y, onScreen.z};
    }

    bool IsPerspective() const { return m_projection.IsPerspective(); }
    bool IsInFront(Vector3 pixel) const { return m_projection.IsDepthVisible(pixel.z); }

private:
    const Projection& m_projection;
    const Matrix& m_transform;
    float m_screenHeight;
};

} // namespace engine

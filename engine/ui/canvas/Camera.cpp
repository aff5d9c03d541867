/*
 * Builds a projection from the object's current position and rotation and the Input's screen size.
 * Nothing is cached, so a later move or resize shows up in the next call.
 */
#include "engine/ui/canvas/Camera.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

Projection Camera::GetProjection() const {
    const Vector2 screenSize = GetEngine().GetServices().Get<Input>().GetScreenSize();
    const Vector3 position = GetTransform().GetPosition();
    const Quaternion rotation = GetTransform().GetRotation();
    return m_bOrthographic ? Projection::Orthographic(position, rotation, m_orthographicSize, screenSize)
                           : Projection::Perspective(position, rotation, m_fieldOfView, screenSize);
}

} // namespace engine

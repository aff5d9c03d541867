#include "engine/ui/canvas/ScaledMeshGraphic.h"

#include "engine/ui/draw/DrawList.h"
#include "engine/ui/draw/Mesh.h"

#include <cmath>

namespace engine {

void ScaledMeshGraphic::Paint(DrawList& list, const Matrix& transform, Color color) {
    const Rect& rect = GetRectTransform().GetRect();
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const float pixelsPerUnit = list.GetCurrentProjection().GetScreenBounds(rect, transform).width / rect.width;
    // A zoom moves the scale a little each frame; a change under a hundredth keeps the mesh.
    if (!m_mesh || m_meshRect != rect || std::abs(pixelsPerUnit - m_meshPixelsPerUnit) > m_meshPixelsPerUnit * 0.01f) {
        m_mesh = BuildMesh(rect, pixelsPerUnit);
        m_meshRect = rect;
        m_meshPixelsPerUnit = pixelsPerUnit;
    }
    if (m_mesh)
        list.AddMesh(transform, m_mesh, color);
}

} // namespace engine

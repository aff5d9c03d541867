#pragma once

#include "engine/ui/canvas/Graphic.h"

#include <memory>

namespace engine {

class Mesh;

/// A graphic drawn from a mesh that depends on how large it shows on the screen, such as a mark that keeps a least
/// width in pixels at any zoom. The mesh is built again only when the rectangle or the scale on the screen changes.
class ScaledMeshGraphic : public Graphic {
protected:
    /// The mesh for this rectangle, shown at that many screen pixels a unit of the graphic; it is drawn tinted.
    virtual std::shared_ptr<const Mesh> BuildMesh(const Rect& rect, float pixelsPerUnit) = 0;

private:
    void Paint(DrawList& list, const Matrix& transform, Color color) final;

    std::shared_ptr<const Mesh> m_mesh;
    Rect m_meshRect;
    float m_meshPixelsPerUnit = 0;
};

} // namespace engine

#pragma once

#include "engine/backend/sdl/render/Placement.h"
#include "engine/backend/sdl/render/TriangleBatch.h"

namespace engine {

/// Where the points of a mesh's plane land in pixels. Without a perspective that is one affine map, which is much
/// cheaper per point than the full projection.
class MeshPlacement {
public:
    explicit MeshPlacement(const Placement& placement);
    /// The affine map `origin + axisX * x + axisY * y`.
    MeshPlacement(Vector2 origin, Vector2 axisX, Vector2 axisY) : m_origin(origin), m_axisX(axisX), m_axisY(axisY) {}

    bool IsAffine() const { return m_placement == nullptr; }
    Vector2 GetOrigin() const { return m_origin; }
    Vector2 GetAxisX() const { return m_axisX; }
    Vector2 GetAxisY() const { return m_axisY; }

    /// Empty for a point behind the viewer.
    std::optional<Vector2> ToPixels(Vector2 point) const {
        if (!m_placement)
            return m_origin + m_axisX * point.x + m_axisY * point.y;
        const Vector3 pixel = m_placement->ToPixels(point);
        return m_placement->IsInFront(pixel) ? std::optional(pixel.XY()) : std::nullopt;
    }

    /// Empty when a corner lies behind the viewer.
    std::optional<Rect> ToPixels(const Rect& box) const;

private:
    /// Null when the map is affine.
    const Placement* m_placement = nullptr;
    Vector2 m_origin;
    Vector2 m_axisX;
    Vector2 m_axisY;
};

/// As a colour is handed to SDL, in bytes.
SDL_Color ToBytes(Color color);

/// A part that lies wholly outside the clip costs one box, and one wholly inside goes to SDL without being cut.
/// With a target for the batch, an opaque part of a mesh without a perspective is filled straight into its pixels, as
/// SDL's software renderer would fill its triangles but for those that the clip cuts.
void PaintMesh(const MeshRun& run, const MeshPlacement& placement, TriangleBatch& batch);

} // namespace engine

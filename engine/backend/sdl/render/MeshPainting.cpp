#include "engine/backend/sdl/render/MeshPainting.h"

#include <algorithm>

namespace engine {
namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

} // namespace

MeshPlacement::MeshPlacement(const Placement& placement) {
    if (placement.IsPerspective()) {
        m_placement = &placement;
        return;
    }
    m_origin = placement.ToPixels({0, 0}).XY();
    m_axisX = placement.ToPixels({1, 0}).XY() - m_origin;
    m_axisY = placement.ToPixels({0, 1}).XY() - m_origin;
}

std::optional<Rect> MeshPlacement::ToPixels(const Rect& box) const {
    std::optional<Vector2> min;
    std::optional<Vector2> max;
    for (const Vector2 corner : box.Corners()) {
        const std::optional<Vector2> pixel = ToPixels(corner);
        if (!pixel)
            return std::nullopt;
        min = Vector2{std::min(min.value_or(*pixel).x, pixel->x), std::min(min.value_or(*pixel).y, pixel->y)};
        max = Vector2{std::max(max.value_or(*pixel).x, pixel->x), std::max(max.value_or(*pixel).y, pixel->y)};
    }
    return Rect::FromMinMax(*min, *max);
}

void PaintMesh(const MeshRun& run, const MeshPlacement& onScreen, TriangleBatch& batch) {
    if (run.color.a <= 0)
        return;
    const std::span<const Mesh::Triangle> triangles = run.mesh->GetTriangles();
    for (const Mesh::Part& part : run.mesh->GetParts()) {
        const std::optional<Rect> box = onScreen.ToPixels(part.bounds);
        if (box && !box->Overlaps(batch.GetClip()))
            continue;
        const bool bInside = box && Encloses(batch.GetClip(), *box);
        batch.SetPaint({}, part.color * run.color);
        for (const Mesh::Triangle& triangle : triangles.subspan(part.first, part.count)) {
            std::array<Vector2, 3> pixels;
            bool bInFront = true;
            for (std::size_t i = 0; i < pixels.size() && bInFront; ++i) {
                const std::optional<Vector2> pixel = onScreen.ToPixels(triangle[i]);
                bInFront = pixel.has_value();
                pixels[i] = pixel.value_or(Vector2{});
            }
            if (bInFront)
                batch.AddTriangle(pixels, bInside);
        }
    }
}

} // namespace engine

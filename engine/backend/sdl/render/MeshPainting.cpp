/*
 * Maps points of a mesh's plane to pixels and paints a mesh part by part. A placement without a
 * perspective is first reduced to an origin and two axes. PaintMesh then sends a part straight
 * into the target's pixels or, when it is translucent or no such target is at hand, through the
 * batch as triangles. Parts must land in their order, so what the batch holds is flushed before
 * pixels are written directly.
 */
#include "engine/backend/sdl/render/MeshPainting.h"

#include "engine/backend/sdl/render/SoftwareTriangle.h"

#include <algorithm>

namespace engine {
namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

} // namespace

// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128, and 1.7 gives 255.
// The test `channel > 0` also sends a NaN to 0, which the cast could not take.
SDL_Color ToBytes(Color color) {
    const auto toByte = [](float channel) {
        return channel > 0 ? static_cast<Uint8>(std::min(channel, 1.0f) * UINT8_MAX + 0.5f) : Uint8{0};
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

MeshPlacement::MeshPlacement(const Placement& placement) {
    if (placement.IsPerspective()) {
        // Only the address is kept, so the placement must outlive this object. The axes stay unset
        // on this path, which is why callers ask IsAffine before reading them.
        m_placement = &placement;
        return;
    }
    m_origin = placement.ToPixels({0, 0}).XY();
    // An affine map is fixed by where (0, 0), (1, 0) and (0, 1) land; taking the origin off leaves
    // the step in pixels per unit along each axis.
    m_axisX = placement.ToPixels({1, 0}).XY() - m_origin;
    m_axisY = placement.ToPixels({0, 1}).XY() - m_origin;
}

std::optional<Rect> MeshPlacement::ToPixels(const Rect& box) const {
    std::optional<Vector2> min;
    std::optional<Vector2> max;
    // All four corners count, since a turned box may have its extremes at any of them. The first
    // corner seeds both min and max through value_or.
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
    const std::optional<PixelTarget>& target = onScreen.IsAffine() ? batch.GetTarget() : std::nullopt;
    const Rect& clip = batch.GetClip();
    const PixelRect pixelClip{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.width),
                              static_cast<int>(clip.height)};
    for (const Mesh::Part& part : run.mesh->GetParts()) {
        const std::optional<Rect> box = onScreen.ToPixels(part.bounds);
        // A box that is empty because a corner lies behind the viewer proves nothing, so that part
        // goes on and its triangles are tested one by one.
        if (box && !box->Overlaps(clip))
            continue;
        const Color color = part.color * run.color;
        const SDL_Color bytes = ToBytes(color);
        if (target && bytes.a == SDL_ALPHA_OPAQUE) {
            // SDL would test every pixel of each triangle's box, and cut those across the clip, which moves their
            // edges; this fills the same pixels row by row.
            batch.FlushToPixels();
            const auto word = static_cast<std::uint32_t>(bytes.r << 16 | bytes.g << 8 | bytes.b);
            for (const Mesh::Triangle& triangle : triangles.subspan(part.first, part.count)) {
                // These may be read unchecked: a target is taken only for an affine placement, for
                // which ToPixels gives a value for every point.
                const std::array<PixelPoint, 3> corners{ToWholePixel(*onScreen.ToPixels(triangle[0])),
                                                        ToWholePixel(*onScreen.ToPixels(triangle[1])),
                                                        ToWholePixel(*onScreen.ToPixels(triangle[2]))};
                FillSoftwareTriangle(*target, pixelClip, corners[0], corners[1], corners[2], word);
            }
            continue;
        }
        const bool bInside = box && Encloses(clip, *box);
        batch.SetPaint({}, color);
        for (const Mesh::Triangle& triangle : triangles.subspan(part.first, part.count)) {
            std::array<Vector2, 3> pixels;
            bool bInFront = true;
            // One corner behind the viewer drops the whole triangle; it is not cut at the viewer's
            // plane.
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
